#pragma once
// Setting the exact page box of a PDF file written by a painter whose page
// sizes are whole points. The painter draws at its exact scale from the top
// left corner of its (rounded) page; the page box is written anew, in the
// same number of bytes so that no offset in the file moves, with the exact
// width and height and with the top edge where the painter put it.
#include <string>

// Rewrites every "/MediaBox [0 0 W H]" of the file to a box of the given
// size in points (1/72 inch), keeping its top edge at H. Returns false, and
// leaves the bytes as they were, when the file has no such box or a new box
// would not fit in the bytes of the old one.
bool SetPdfPageBox(std::string& pdf, double widthPt, double heightPt);
