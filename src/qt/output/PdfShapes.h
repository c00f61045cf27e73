#pragma once
// Point markers in a PDF as uses of one shape each. The painter writes a
// path of markers as lines from corner to corner and across, four points a
// marker; here each such path of the page's content becomes, in its place,
// one use of a form (a shape drawn once) per marker, moved to the marker's
// corner. The form strokes with the pen the painter set for the path, so the
// page looks the same, in a fraction of the bytes.
#include <string>

// The file with the markers as uses: the page's content and resources
// replaced, the forms added, the cross-reference table written anew. Returns
// the file unchanged when it has no such paths or is not laid out as the
// painter writes it.
std::string UsePdfShapes(const std::string& pdf);
