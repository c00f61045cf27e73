#pragma once
// The editors of the element kinds, each with its panel in a file of its
// own: the space, a coordinate system, a function (or regression line), a
// point set and a label.
#include "qt/editing/Ceditor.h"
#include "qt/editing/FunkcijaEditor.h"
#include "qt/editing/KoordinatniSEditor.h"
#include "qt/editing/NapisEditor.h"
#include "qt/editing/ProstorEditor.h"
#include "qt/editing/TockeEditor.h"
