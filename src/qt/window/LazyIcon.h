#pragma once
// An icon whose pictures are read when it is first drawn or asked about:
// reading them at start (a decoder for each file, and Qt's image plugins
// looked over for the format) costs the start-up for an icon that may never
// be shown, or not before the first page is on the screen.
#include <QIcon>
#include <functional>

// The icon that `make` returns, made on the first question put to it other
// than whether it is null: `make` must return an icon with pictures.
QIcon LazyIcon(std::function<QIcon()> make);
