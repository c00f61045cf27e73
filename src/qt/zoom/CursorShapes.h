#pragma once
// The Qt cursor that each of the program's cursor identifiers stands for.
#include <Qt>

#include "platform/Cursors.h"

// The Qt shape of an identifier; an unknown one is the arrow.
Qt::CursorShape CursorShape(TCursor cursor);
