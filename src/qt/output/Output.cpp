#include "qt/output/Output.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

#include "model/Prostor.h"
#include "model/Slika.h"
#include "platform/Exceptions.h"
#include "platform/Settings.h"
#include "platform/Stream.h"
#include "qt/output/PainterFormats.h"
#include "qt/output/PdfShapes.h"
#include "qt/output/VectorFiles.h"
#include "qt/print/PrintSupport.h"
#include "qt/zoom/ZoomCanvas.h"
#include "view/Export.h"
#include "view/OutputFormats.h"
#include "view/PdfPageBox.h"
#include "view/WmfFile.h"

namespace {

constexpr double kPointsPerUnit = 72.0 / 254.0;
// Vector outputs are drawn at ten device units a page unit: the mapping is
// then exact (no truncated window), and texts and lines are placed to a
// hundredth of a millimetre.
constexpr int kVectorDpi = 2540;
constexpr double kVectorUnitPixels = 10;
// A PNG larger than this many pixels would need gigabytes of memory.
constexpr double kMaxImagePixels = 400e6;

// Draws the picture's exporting pass onto a painter whose device has
// unitPixels device pixels per page unit, with the box's lower-left corner
// at the device's lower-left corner.
void Render(TSlika& picture, QPainter& painter, const TOutputBox& box, double unitPixels, bool antialiasing) {
  TZoomCanvas canvas;
  TZoomMapping& mapping = canvas.Mapping();
  mapping.SetResolution(unitPixels * 254, unitPixels * 254);
  mapping.SetViewSize(static_cast<int>(std::ceil(box.width * unitPixels - 1e-9)),
                      static_cast<int>(std::ceil(box.height * unitPixels - 1e-9)));
  mapping.SetOrigin({box.left, box.bottom});
  canvas.Antialiasing = antialiasing;
  canvas.Begin(painter);
  try {
    picture.PaintAll(canvas, true);
  } catch (...) {
    canvas.End();
    throw;
  }
  canvas.End();
}

void WriteBytes(const std::string& path, const QByteArray& bytes) {
  WriteFileAtomically(path, [&](TStream& s) { s.Write(bytes.constData(), static_cast<std::size_t>(bytes.size())); });
}

// A message of the output in the user's language; the callers mark it.
std::string Text(const char* text) { return QCoreApplication::translate("Output", text).toStdString(); }

// A file's title is the document's file name: its folders are nobody's
// business where the file is sent.
QString Title(const TSlika& picture) {
  return picture.FileName.empty() ? QStringLiteral("Vezla")
                                  : QFileInfo(QString::fromStdString(picture.FileName)).fileName();
}

}  // namespace

TOutputBox OutputBoxOf(TSlika& picture) {
  const TProstor* space = picture.Prostor();
  if (!space) throw Exception(Text(QT_TRANSLATE_NOOP("Output", "Nepravilen format datoteke")));
  const int b = RunSettings().ExportBorder;
  TOutputBox box{-b, -b, space->Width() + 2 * b, space->Height() + 2 * b};
  if (box.width > kMaxExportExtent || box.height > kMaxExportExtent) throw EExportTooLarge(box.width, box.height);
  if (box.width <= 0 || box.height <= 0) throw EInvalidGraphic(Text(QT_TRANSLATE_NOOP("Output", "Slika nima velikosti.")));
  return box;
}

namespace {
// The picture's exporting pass kept as the shapes of the vector files.
void RecordVector(TSlika& picture, TVectorPicture& shapes) {
  picture.PaintAll(shapes, true);
  shapes.Finish();
}
}  // namespace

QByteArray PdfBytes(TSlika& picture) {
  const TOutputBox box = OutputBoxOf(picture);
  TMeasuredVectorPicture shapes;
  RecordVector(picture, shapes);
  const double widthPt = box.width * kPointsPerUnit, heightPt = box.height * kPointsPerUnit;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Vezla"));
    writer.setTitle(Title(picture));
    writer.setResolution(kVectorDpi);
    // The writer keeps whole points; a page rounded up holds the whole
    // drawing, and the exact box is written over it below.
    writer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(std::ceil(widthPt), std::ceil(heightPt)), QPageSize::Point, QString(),
                  QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    // Device y grows down from the page's top edge; the drawing's top edge
    // goes there, which is where the exact box keeps it.
    PaintVectorPicture(shapes, box, painter, kVectorUnitPixels, false);
    painter.end();
  }
  std::string bytes = buffer.data().toStdString();
  if (!SetPdfPageBox(bytes, widthPt, heightPt)) throw Exception(Text(QT_TRANSLATE_NOOP("Output", "Strani datoteke PDF ni mogoče nastaviti.")));
  return QByteArray::fromStdString(UsePdfShapes(bytes));
}

QByteArray SvgBytes(TSlika& picture) {
  const TOutputBox box = OutputBoxOf(picture);
  TMeasuredVectorPicture shapes;
  RecordVector(picture, shapes);
  return SvgDocument(shapes, box, Title(picture), QStringLiteral("Vezla"));
}

QImage PictureImage(TSlika& picture, int dpi) { return PictureImage(picture, dpi, Qt::transparent); }

QSize ImagePixelSize(const TOutputBox& box, int dpi) {
  if (dpi < 1) throw Exception(Text(QT_TRANSLATE_NOOP("Output", "Nepravilna vrednost!")));
  const double unitPixels = dpi / 254.0;
  const double w = std::ceil(box.width * unitPixels - 1e-9), h = std::ceil(box.height * unitPixels - 1e-9);
  if (w * h > kMaxImagePixels)
    throw Exception(QCoreApplication::translate("Output", "Slika pri %1 dpi meri %2 x %3 točk; to je preveč za sliko PNG.")
                        .arg(dpi)
                        .arg(static_cast<long>(w))
                        .arg(static_cast<long>(h))
                        .toStdString());
  return {static_cast<int>(w), static_cast<int>(h)};
}

QImage PictureImage(TSlika& picture, int dpi, const QColor& rim) {
  const TOutputBox box = OutputBoxOf(picture);
  const QSize pixels = ImagePixelSize(box, dpi);
  const double unitPixels = dpi / 254.0;
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw Exception(Text(QT_TRANSLATE_NOOP("Output", "Za sliko ni dovolj pomnilnika.")));
  image.fill(rim);
  const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  TMeasuredVectorPicture shapes;
  RecordVector(picture, shapes);
  QPainter painter(&image);
  PaintVectorPicture(shapes, box, painter, unitPixels, true);
  painter.end();
  return image;
}

QByteArray PngBytes(TSlika& picture, int dpi) {
  const QImage image = PictureImage(picture, dpi);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw Exception(Text(QT_TRANSLATE_NOOP("Output", "Slike PNG ni mogoče zapisati.")));
  return buffer.data();
}

void ExportPdf(TSlika& picture, const std::string& path) { WriteBytes(path, PdfBytes(picture)); }
void ExportSvg(TSlika& picture, const std::string& path) { WriteBytes(path, SvgBytes(picture)); }
void ExportPng(TSlika& picture, const std::string& path, int dpi) { WriteBytes(path, PngBytes(picture, dpi)); }

std::string PrintPicture(TSlika& picture, QPrinter& printer) {
  TPrintSupport* const printing = PrintSupport();
  if (!printing) return Text(QT_TRANSLATE_NOOP("Output", "Tiskanje ni uspelo."));
  const TOutputBox box = OutputBoxOf(picture);
  const TPaper sheet = printing->FullPaper(printer);
  const QRectF paper = sheet.pixels;
  const double devicePerUnit = sheet.resolution / 254.0;
  const double w = box.width * devicePerUnit, h = box.height * devicePerUnit;
  // Half a device pixel of play, so that a page exactly as large as the
  // paper (an A4 picture on A4 paper) still prints.
  if (w > paper.width() + 0.5 || h > paper.height() + 0.5) {
    const QSizeF mm = sheet.millimetres;
    return QCoreApplication::translate("Output",
                                       "Slika meri %1 x %2 mm in je večja od papirja (%3 x %4 mm). Izberi večji "
                                       "papir ali ležečo postavitev ali pomanjšaj stran.")
        .arg(QString::number(box.WidthMm(), 'f', 1), QString::number(box.HeightMm(), 'f', 1),
             QString::number(mm.width(), 'f', 1), QString::number(mm.height(), 'f', 1))
        .toStdString();
  }
  QPainter painter(&printer);
  // A printer that cannot start (a file that cannot be written, a queue
  // that is gone) has printed nothing.
  if (!painter.isActive()) return Text(QT_TRANSLATE_NOOP("Output", "Tiskanje ni uspelo."));
  // Centred on the paper, at true size: the drawing is made at ten device
  // units a page unit and scaled to the printer's resolution.
  painter.translate((paper.width() - w) / 2, (paper.height() - h) / 2);
  painter.scale(devicePerUnit / kVectorUnitPixels, devicePerUnit / kVectorUnitPixels);
  Render(picture, painter, box, kVectorUnitPixels, true);
  painter.end();
  return {};
}

QMimeData* PictureMimeData(TSlika& picture) {
  EnsurePainterFormats();
  auto* data = new QMimeData;
  // Each format of the table that the clipboard offers, under its types.
  for (const TOutputFormat& format : OutputFormats()) {
    if (!format.bytes || format.clipboardTypes.empty()) continue;
    const std::vector<std::uint8_t> bytes = format.bytes(picture);
    const QByteArray array(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    for (const std::string& type : format.clipboardTypes) data->setData(QString::fromStdString(type), array);
  }
  // Qt makes BMP and JPEG copies of the image by itself, and those have no
  // transparency: the border around the page is white, as on paper.
  data->setImageData(PictureImage(picture, kDefaultPngDpi, Qt::white));
  return data;
}
