#pragma once
// The rows of the table of output formats (view/OutputFormats.h) that Qt's
// painter draws: PDF, SVG and PNG, with their export dialog filters and what
// the clipboard offers of them.
#include <functional>

// Registers the three formats; prepare runs before each of them writes (the
// command line makes its application object there). Registering again
// replaces the rows.
void RegisterPainterFormats(std::function<void()> prepare = {});
// Registers them unless they are already in the table.
void EnsurePainterFormats();
