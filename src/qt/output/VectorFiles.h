#pragma once
// The picture's shapes (TVectorPicture) written as an SVG document, or drawn
// with a painter whose device is a PDF page. Both place one page unit at
// 0.1 mm: the SVG's user unit is the page unit (its width and height are in
// millimetres), the painter draws ten device units a page unit.
#include <QByteArray>
#include <QFont>
#include <QString>
#include <string>

#include "qt/output/VectorPicture.h"

class QPainter;
struct TOutputBox;

// The width a hairline (pen width 0) is given in the vector files, page
// units: thinner than the thinnest pen a user can choose (one unit), so the
// millimetre lines stay lighter than the half-centimetre ones at any zoom.
constexpr double kHairlineUnits = 0.5;

// The generic family that stands in for a face a reader does not have:
// "serif", "sans-serif" or "monospace", as the face is.
const char* GenericFamily(const std::string& face);

// A vector picture that measures its texts with Qt's fonts.
class TMeasuredVectorPicture : public TVectorPicture {
 public:
  TMeasuredVectorPicture();
  TTextExtent MeasureText(const std::string& text) const override;
};

QByteArray SvgDocument(const TVectorPicture& picture, const TOutputBox& box, const QString& title,
                       const QString& description);

// Draws the shapes on a painter of unitPixels device units a page unit, with
// the box's top-left corner at the device's origin: antialiased on pixels
// for an image (raster), else as paths for a vector page.
void PaintVectorPicture(const TVectorPicture& picture, const TOutputBox& box, QPainter& painter, double unitPixels,
                        bool raster);
