#pragma once
// The picture on paper and in other programs, at true size: PDF, SVG and PNG
// files, printing with its preview, and the picture on the clipboard. Each
// draws the same pass as the metafile export (the exporting flag on, the page
// plus the export border of the run settings) through the view's painter
// surface at a scale that makes one page unit exactly 0.1 mm.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <string>

#include "platform/PageGeometry.h"

class QMimeData;
class QPrinter;
class QWidget;
class TSlika;

// The bordered page of an export in page units: (-b, -b) to (w + b, h + b).
struct TOutputBox {
  int left = 0, bottom = 0, width = 0, height = 0;
  double WidthMm() const { return static_cast<double>(PageToMm(width)); }
  double HeightMm() const { return static_cast<double>(PageToMm(height)); }
};
// Raises EInvalidGraphic for a bordered page of no size, and EExportTooLarge
// for one beyond 16-bit page units, as the metafile export does.
TOutputBox OutputBoxOf(TSlika& picture);

// The pixels of the box's image at dpi dots per inch; raises for a resolution
// below 1 and for an image of more pixels than a PNG export makes.
QSize ImagePixelSize(const TOutputBox& box, int dpi);

// Default resolution of a PNG export, dots per inch.
constexpr int kDefaultPngDpi = 300;

// The files' bytes. The PDF's page box is the bordered page to a hundred
// thousandth of a point; the SVG's width and height are in millimetres with a
// view box in page units; the PNG records its resolution.
QByteArray PdfBytes(TSlika& picture);
QByteArray SvgBytes(TSlika& picture);
QImage PictureImage(TSlika& picture, int dpi);
// The same on a background of the given colour (the export border and, with
// transparent export, the page).
QImage PictureImage(TSlika& picture, int dpi, const QColor& rim);
QByteArray PngBytes(TSlika& picture, int dpi);

// Writes the file whole or not at all (an older file stays as it was);
// raises with the system's message on failure.
void ExportPdf(TSlika& picture, const std::string& path);
void ExportSvg(TSlika& picture, const std::string& path);
void ExportPng(TSlika& picture, const std::string& path, int dpi = kDefaultPngDpi);

// Prints the picture at true size, centred on the printer's paper. A page
// larger than the paper is refused: returns the message to show, and prints
// nothing; so does a printer that cannot start, and a program without its
// print module. An empty string means it was printed.
std::string PrintPicture(TSlika& picture, QPrinter& printer);

// The picture as clipboard data: SVG, an image (at 300 dpi, with a white
// border, which Qt also offers as PNG, BMP and JPEG) and the placeable
// metafile, for office programs and image editors.
QMimeData* PictureMimeData(TSlika& picture);



