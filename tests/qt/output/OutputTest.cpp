// PDF, SVG, PNG and printing at true size: the page box is the page plus the
// export border, and ten centimetres of the page measure ten centimetres in
// the file, read back with the outside tools a user has (pdfinfo, pdftoppm,
// Inkscape) where they are installed.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Exceptions.h"
#include "platform/Settings.h"
#include "qt/output/Output.h"
#include "qt/OutsideTools.h"
#include "support/CommaLocale.h"
#include "support/TempDir.h"
#include "view/Export.h"

namespace {

constexpr double kMmPerPoint = 25.4 / 72;

// A page of the given size in page units with only its grid: every millimetre
// line is drawn, so the columns of dark pixels are the x grid lines.
std::unique_ptr<TSlika> GridPage(int width, int height) {
  auto p = std::make_unique<TSlika>(nullptr, nullptr);
  p->Prostor()->SetSize(width, height);
  p->Prostor()->SetVezlaVidna(true);
  return p;
}

// The centres of the runs of dark pixels along one row of the image.
std::vector<double> DarkColumnsAt(const QImage& image, const QImage& gray, int y) {
  std::vector<double> centres;
  int start = -1;
  for (int x = 0; x <= gray.width(); ++x) {
    const bool dark = x < gray.width() && qGray(gray.pixel(x, y)) < 160 && qAlpha(image.pixel(x, y)) > 128;
    if (dark && start < 0) start = x;
    if (!dark && start >= 0) {
      centres.push_back((start + x - 1) / 2.0);
      start = -1;
    }
  }
  return centres;
}

// The runs along the row near the middle that crosses the most of them: a
// row between two horizontal grid lines.
std::vector<double> DarkColumns(const QImage& image) {
  const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  std::vector<double> best;
  for (int y = gray.height() / 2; y < gray.height() / 2 + 12 && y < gray.height(); ++y) {
    std::vector<double> c = DarkColumnsAt(image, gray, y);
    if (c.size() > best.size()) best = std::move(c);
  }
  return best;
}

// At 254 dots per inch a millimetre is ten pixels: the grid of a page w
// millimetres wide lies at left + 10·k for k = 0 … w, to a pixel.
void ExpectMillimetreGrid(const QImage& image, double left, int widthMm, const std::string& what) {
  const std::vector<double> c = DarkColumns(image);
  ASSERT_EQ(c.size(), static_cast<std::size_t>(widthMm + 1)) << what;
  for (int k = 0; k <= widthMm; ++k) EXPECT_NEAR(c[k], left + 10 * k, 1.0) << what << ", line " << k;
  EXPECT_NEAR(c.back() - c.front(), 10.0 * widthMm, 1.0) << what << ": " << widthMm << " mm";
}

// The first page of a PDF file as pdftoppm draws it at 254 dots per inch,
// ten pixels a millimetre.
QImage PdfPageAt254Dpi(const QString& pdf) {
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), pdf, pdf});
  return QImage(pdf + QStringLiteral(".png"));
}

struct BoxCase {
  int width, height, border;  // page units
};

class OutputBox : public testing::TestWithParam<BoxCase> {};

TEST_P(OutputBox, IsThePagePlusTheBorderInEveryFormat) {
  const BoxCase c = GetParam();
  TSettingsScope settings;
  RunSettings().ExportBorder = static_cast<std::int16_t>(c.border);
  auto picture = GridPage(c.width, c.height);
  const double wMm = (c.width + 2 * c.border) / 10.0, hMm = (c.height + 2 * c.border) / 10.0;

  const QString svg = QString::fromUtf8(SvgBytes(*picture));
  EXPECT_TRUE(svg.contains(QStringLiteral("width=\"%1mm\" height=\"%2mm\"").arg(wMm).arg(hMm))) << svg.left(200).toStdString();
  EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(c.width + 2 * c.border).arg(c.height + 2 * c.border)));

  for (int dpi : {96, 300}) {
    const QImage png = QImage::fromData(PngBytes(*picture, dpi), "PNG");
    EXPECT_EQ(png.width(), static_cast<int>(std::ceil(wMm / 25.4 * dpi - 1e-9))) << dpi;
    EXPECT_EQ(png.height(), static_cast<int>(std::ceil(hMm / 25.4 * dpi - 1e-9))) << dpi;
    // The file keeps whole dots per metre.
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, dpi, 0.02);
    EXPECT_NEAR(png.dotsPerMeterY() * 0.0254, dpi, 0.02);
  }

  if (!Have("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed";
  TempDir dir("vezla-pdf");
  const std::string pdf = (dir / "page.pdf").string();
  ExportPdf(*picture, pdf);
  const QString info = RunTool(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
  ASSERT_TRUE(m.hasMatch()) << info.toStdString();
  EXPECT_NEAR(m.captured(1).toDouble() * kMmPerPoint, wMm, 0.01);
  EXPECT_NEAR(m.captured(2).toDouble() * kMmPerPoint, hMm, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Pages, OutputBox,
                         testing::Values(BoxCase{1000, 1000, 20}, BoxCase{1234, 567, 0}, BoxCase{2970, 2100, 55},
                                         BoxCase{1, 1, 0}));

TEST(OutputScale, TenCentimetresMeasureTenCentimetresInPngAndPdf) {
  TSettingsScope settings;
  RunSettings().ExportBorder = 20;
  auto picture = GridPage(1000, 300);
  const QImage png = PictureImage(*picture, 254);
  ExpectMillimetreGrid(png, 20, 100, "PNG");
  // Turned a quarter, the rows are columns: 30 mm of page height, 30 mm tall.
  ExpectMillimetreGrid(png.transformed(QTransform().rotate(90)), 20 - 1, 30, "PNG, y");

  if (!Have("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  TempDir dir("vezla-pdf");
  const QString pdf = QString::fromStdString((dir / "grid.pdf").string());
  ExportPdf(*picture, pdf.toStdString());
  const QImage page = PdfPageAt254Dpi(pdf);
  ASSERT_FALSE(page.isNull());
  EXPECT_NEAR(page.width(), 1040, 1);
  ExpectMillimetreGrid(page, 20, 100, "PDF");
  ExpectMillimetreGrid(page.transformed(QTransform().rotate(90)), page.height() - 321, 30, "PDF, y");
}

TEST(OutputScale, TenCentimetresMeasureTenCentimetresInSvgReadByInkscape) {
  if (!Have("inkscape")) GTEST_SKIP() << "Inkscape is not installed";
  TSettingsScope settings;
  RunSettings().ExportBorder = 20;
  auto picture = GridPage(1000, 300);
  TempDir dir("vezla-svg");
  const QString svg = QString::fromStdString((dir / "grid.svg").string());
  ExportSvg(*picture, svg.toStdString());
  RunTool(QStringLiteral("inkscape"), {svg, QStringLiteral("--export-type=png"), QStringLiteral("--export-dpi=254"),
                                   QStringLiteral("--export-background=white"),
                                   QStringLiteral("--export-filename=") + svg + QStringLiteral(".png")});
  const QImage page(svg + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.width(), 1040);
  ExpectMillimetreGrid(page, 20, 100, "SVG");
}

// How dark the vertical grid lines of a render are, by level: the mean
// darkness (255 − grey, summed across the line) of the millimetre, the
// half-centimetre and the centimetre lines, measured between the
// horizontal lines. The page is 2 mm from the render's left and top edges.
struct LevelDarkness {
  double mm = 0, halfCm = 0, cm = 0;
};

LevelDarkness DarknessOfLevels(const QImage& render, double dpi, int widthMm, int heightMm) {
  const QImage gray = render.convertToFormat(QImage::Format_Grayscale8);
  const double px = dpi / 25.4;  // pixels a millimetre
  double sum[3] = {0, 0, 0};
  int count[3] = {0, 0, 0};
  for (int k = 0; k <= widthMm; ++k) {
    const int level = k % 10 == 0 ? 2 : k % 5 == 0 ? 1 : 0;
    const double centre = (2 + k) * px;
    double d = 0;
    for (int j = 0; j < heightMm; ++j) {
      const int y = static_cast<int>((2 + j + 0.5) * px);
      for (int x = static_cast<int>(std::floor(centre - 0.4 * px)); x <= static_cast<int>(std::ceil(centre + 0.4 * px)); ++x)
        if (x >= 0 && x < gray.width() && y < gray.height()) d += 255 - qGray(gray.pixel(x, y));
    }
    sum[level] += d / heightMm;
    ++count[level];
  }
  return {sum[0] / count[0], sum[1] / count[1], sum[2] / count[2]};
}

TEST(OutputGridLevels, MillimetreLinesAreLighterThanHalfCentimetreOnesAndTheseThanCentimetreOnes) {
  TSettingsScope settings;
  RunSettings().ExportBorder = 20;
  auto picture = GridPage(400, 300);  // the default pens: 0, 0.1 mm and 0.2 mm
  TempDir dir("vezla-levels");
  const QString svg = QString::fromStdString((dir / "grid.svg").string());
  const QString pdf = QString::fromStdString((dir / "grid.pdf").string());
  ExportSvg(*picture, svg.toStdString());
  ExportPdf(*picture, pdf.toStdString());
  std::vector<std::pair<std::string, QImage>> renders;
  for (const int dpi : {96, 192}) {
    renders.emplace_back("PNG at " + std::to_string(dpi), PictureImage(*picture, dpi, Qt::white));
    const QString out = QString::fromStdString((dir / ("r" + std::to_string(dpi))).string());
    if (Have("inkscape")) {
      RunTool(QStringLiteral("inkscape"), {svg, QStringLiteral("--export-type=png"),
                                           QStringLiteral("--export-dpi=%1").arg(dpi),
                                           QStringLiteral("--export-background=white"),
                                           QStringLiteral("--export-filename=") + out + QStringLiteral("-svg.png")});
      renders.emplace_back("SVG in Inkscape at " + std::to_string(dpi), QImage(out + QStringLiteral("-svg.png")));
    }
    if (Have("pdftoppm")) {
      RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), pdf, out + QStringLiteral("-pdf")});
      renders.emplace_back("PDF in poppler at " + std::to_string(dpi), QImage(out + QStringLiteral("-pdf.png")));
    }
    for (const auto& [what, image] : renders) {
      if (what.find(std::to_string(dpi)) == std::string::npos) continue;
      ASSERT_FALSE(image.isNull()) << what;
      const LevelDarkness d = DarknessOfLevels(image, dpi, 40, 30);
      EXPECT_GT(d.mm, 0) << what;
      EXPECT_LT(d.mm * 1.2, d.halfCm) << what << ": mm " << d.mm << ", half-cm " << d.halfCm;
      EXPECT_LT(d.halfCm * 1.2, d.cm) << what << ": half-cm " << d.halfCm << ", cm " << d.cm;
    }
  }
}

TEST(OutputPrint, PrintsAtTrueSizeCentredOnThePaper) {
  if (!Have("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  TSettingsScope settings;
  RunSettings().ExportBorder = 0;
  auto picture = GridPage(1000, 300);
  TempDir dir("vezla-print");
  const QString pdf = QString::fromStdString((dir / "printed.pdf").string());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  EXPECT_EQ(PrintPicture(*picture, printer), "");
  const QImage page = PdfPageAt254Dpi(pdf);
  ASSERT_FALSE(page.isNull());
  EXPECT_NEAR(page.width(), 2100, 1);  // A4 at 254 dpi
  // 100 mm centred on 210 mm: the first line 55 mm from the paper's edge.
  ExpectMillimetreGrid(page, 550, 100, "print");
}

TEST(OutputPrint, PageLargerThanThePaperIsRefusedAndNothingPrinted) {
  TSettingsScope settings;
  auto picture = GridPage(4000, 3000);
  TempDir dir("vezla-print");
  const QString pdf = QString::fromStdString((dir / "refused.pdf").string());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  const std::string message = PrintPicture(*picture, printer);
  EXPECT_NE(message.find("večja od papirja"), std::string::npos) << message;
  EXPECT_NE(message.find("404.0 x 304.0 mm"), std::string::npos) << message;
  EXPECT_FALSE(QFile::exists(pdf));
}

// A page with something of every kind: the grid, axes whose numbers have
// decimals, a graph, measured points with their line.
std::unique_ptr<TSlika> EveryKindPage() {
  auto p = GridPage(1200, 800);
  auto* ks = TKoordinatniS::Create(p.get(), {600.5, 400.25});
  ks->X()->SetMerilo(0.25);
  ks->Y()->SetMerilo(1.5);
  TFunkcija::Create(p.get(), ks)->SetFunkcija("sin(x*4)/x");
  auto* points = TTocke::Create(p.get(), ks);
  points->ReplacePoints({{0.1, 0.5}, {0.35, 1.25}, {0.6, 2.75}, {-0.45, -1.5}});
  points->SetDrawRegresija(true);
  return p;
}

// The bytes of every export of the picture. The PDF's creation date is the
// moment of the export, kept as a reader shows it; it is blanked here.
std::vector<QByteArray> AllExports(TSlika& picture) {
  const std::vector<std::uint8_t> wmf = ExportPictureBytes(picture), vez = SaveDocumentBytes(picture);
  QByteArray pdf = PdfBytes(picture);
  const qsizetype date = pdf.indexOf("/CreationDate (");
  if (date >= 0) pdf.remove(date, pdf.indexOf(')', date) - date);
  return {QByteArray(reinterpret_cast<const char*>(wmf.data()), static_cast<qsizetype>(wmf.size())),
          QByteArray(reinterpret_cast<const char*>(vez.data()), static_cast<qsizetype>(vez.size())), pdf,
          SvgBytes(picture), PngBytes(picture, 96)};
}

TEST(OutputLocale, EveryExportIsTheSameBytesUnderADecimalComma) {
  auto picture = EveryKindPage();
  const std::vector<QByteArray> plain = AllExports(*picture);
  const CommaLocale comma;
  ASSERT_TRUE(comma.Active()) << "no locale with a decimal comma: generate sl_SI.UTF-8";
  const std::vector<QByteArray> withComma = AllExports(*picture);
  const char* names[] = {"WMF", "VEZ", "PDF", "SVG", "PNG"};
  ASSERT_EQ(withComma.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_FALSE(plain[i].isEmpty()) << names[i];
    EXPECT_TRUE(withComma[i] == plain[i]) << names[i] << " differs under a decimal comma";
  }
}

TEST(OutputSvg, AGraphIsOnePathAMarkerAUseAndAFaceHasItsGenericFamily) {
  auto picture = EveryKindPage();
  for (int i = 0; i < picture->Count(); ++i)
    if (auto* f = dynamic_cast<TFunkcija*>(picture->Element(i)); f && !dynamic_cast<TRegresija*>(f)) {
      f->SetFunkcija("sin(x*4)*2");
      f->SetBarva(0x0000FF);
    }
  const QString svg = QString::fromUtf8(SvgBytes(*picture));
  // The graph's red pen: one run from end to end.
  const QRegularExpressionMatch graph =
      QRegularExpression(QStringLiteral("stroke=\"#ff0000\"[^>]*>\n<path d=\"([^\"]*)\"")).match(svg);
  ASSERT_TRUE(graph.hasMatch()) << svg.left(3000).toStdString();
  EXPECT_EQ(graph.captured(1).count(u'M'), 1) << graph.captured(1).toStdString();
  // Four points: four uses of the one cross.
  EXPECT_EQ(svg.count(QStringLiteral("<path id=\"m")), 1);
  EXPECT_EQ(svg.count(QStringLiteral("<use xlink:href=\"#m0\"")), 4);
  // The millimetre lines are thinner than the thinnest pen, and scale.
  EXPECT_TRUE(svg.contains(QStringLiteral("stroke-width=\"0.5\"")));
  EXPECT_FALSE(svg.contains(QStringLiteral("non-scaling")));
  // Every text names a generic family after its face.
  const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
  int texts = 0;
  for (auto it = family.globalMatch(svg); it.hasNext(); ++texts) {
    const QString f = it.next().captured(1);
    EXPECT_TRUE(f.endsWith(QStringLiteral(", serif")) || f.endsWith(QStringLiteral(", sans-serif"))) << f.toStdString();
  }
  EXPECT_GT(texts, 0);
}

TEST(OutputClipboard, CarriesSvgPngAndTheMetafile) {
  TSettingsScope settings;
  auto picture = GridPage(500, 400);
  picture->FileName = "/home/učitelj/naloge/graf 1.VEZ";
  std::unique_ptr<QMimeData> data(PictureMimeData(*picture));
  EXPECT_TRUE(data->hasImage());
  // The copies without transparency that Qt makes of the image (BMP, JPEG)
  // have a white border, not a black one; so has a transparent page.
  for (const bool transparent : {false, true}) {
    RunSettings().ExportTransparent = transparent;
    std::unique_ptr<QMimeData> d(PictureMimeData(*picture));
    const QImage image = qvariant_cast<QImage>(d->imageData());
    ASSERT_FALSE(image.isNull());
    for (const QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1), QPoint(40, 40)})
      EXPECT_EQ(image.pixel(p), qRgb(255, 255, 255)) << transparent << " at " << p.x() << "," << p.y();
  }
  // The SVG's title is the document's file name, without its folders.
  EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<title>graf 1.VEZ</title>"));
  EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).startsWith("<?xml"));
  const QByteArray wmf = data->data(QStringLiteral("image/x-wmf"));
  ASSERT_GE(wmf.size(), 22);
  EXPECT_EQ(static_cast<unsigned char>(wmf[0]), 0xD7);  // the placeable metafile's key
  EXPECT_EQ(static_cast<unsigned char>(wmf[1]), 0xCD);
}

TEST(OutputFiles, FailedWriteRaisesAndLeavesTheOlderFile) {
  auto picture = GridPage(500, 400);
  TempDir dir("vezla-out");
  EXPECT_ANY_THROW(ExportPdf(*picture, (dir / "missing" / "x.pdf").string()));
  const std::string png = (dir / "old.png").string();
  {
    QFile f(QString::fromStdString(png));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  EXPECT_ANY_THROW(ExportPng(*picture, png, 0));  // no such resolution
  QFile f(QString::fromStdString(png));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old"));
  EXPECT_EQ(dir.Files(), (std::set<std::string>{"old.png"}));
}

// The limits are inclusive: a PNG of exactly the largest pixel count and a
// bordered page of exactly the largest extent are made, one more is refused.
TEST(OutputLimits, APngOfTheLargestPixelCountIsMadeAndOneMoreIsRefused) {
  struct Row {
    int width, height, dpi;  // page units, dots per inch
    QSize pixels;            // empty: refused
    const char* message;
  } rows[] = {
      {20000, 20000, 254, {20000, 20000}, ""},  // 400 million pixels
      {20000, 20001, 254, {}, "Slika pri 254 dpi meri 20000 x 20001 točk; to je preveč za sliko PNG."},
      {10000, 10000, 508, {20000, 20000}, ""},
      {1000, 1000, 1, {4, 4}, ""},
      {1000, 1000, 0, {}, "Nepravilna vrednost!"},
      {1000, 1000, -300, {}, "Nepravilna vrednost!"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.width) + " x " + std::to_string(r.height) + " at " + std::to_string(r.dpi));
    const TOutputBox box{0, 0, r.width, r.height};
    if (r.pixels.isEmpty()) {
      try {
        ImagePixelSize(box, r.dpi);
        ADD_FAILURE() << "made";
      } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), r.message);
      }
    } else {
      EXPECT_EQ(ImagePixelSize(box, r.dpi), r.pixels);
    }
  }
  // The export itself refuses a resolution below 1 before it draws.
  auto picture = GridPage(500, 400);
  EXPECT_THROW(PictureImage(*picture, 0), Exception);
}

TEST(OutputLimits, APageOfTheLargestExtentIsExportedAndOneUnitMoreIsRefused) {
  struct Row {
    int side, border;  // page units
    bool made;
  } rows[] = {
      {kMaxExportExtent, 0, true},
      {kMaxExportExtent - 2, 1, true},
      {kMaxExportExtent - 1, 1, false},
      {kMaxExportExtent, 1, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.side) + " + 2 x " + std::to_string(r.border));
    TSettingsScope settings;
    RunSettings().ExportBorder = static_cast<std::int16_t>(r.border);
    auto picture = std::make_unique<TSlika>(nullptr, nullptr);
    picture->Prostor()->SetSize(r.side, 1000);
    if (r.made) {
      const TOutputBox box = OutputBoxOf(*picture);
      EXPECT_EQ(box.width, kMaxExportExtent);
      EXPECT_FALSE(ExportPictureBytes(*picture).empty());
      EXPECT_FALSE(SvgBytes(*picture).isEmpty());
    } else {
      EXPECT_THROW(OutputBoxOf(*picture), EExportTooLarge);
      EXPECT_THROW(ExportPictureBytes(*picture), EExportTooLarge);
      EXPECT_THROW(SvgBytes(*picture), EExportTooLarge);
      EXPECT_THROW(PdfBytes(*picture), EExportTooLarge);
    }
  }
}

// An element whose drawing fails after it has drawn a line, as a fault of
// the program would.
class TFailingElement : public Telement {
 public:
  using Telement::Telement;
  const char* ClassName() const override { return "TFailingElement"; }
  void Draw(TCanvas& canvas) override {
    canvas.MoveTo(0, 0);
    canvas.LineTo(100, 100);
    throw std::runtime_error("the drawing failed");
  }
};

// A drawing that fails midway writes no file in any format, leaves an older
// file as it was, and leaves no canvas open: the printer prints again once
// the failing element is gone.
TEST(OutputFiles, ADrawingThatFailsMidwayWritesNothingAndLeavesNoCanvasOpen) {
  auto picture = GridPage(500, 400);
  auto* failing = new TFailingElement(picture.get());
  TempDir dir("vezla-fail");
  const std::string older = (dir / "older.svg").string();
  {
    QFile f(QString::fromStdString(older));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  struct Row {
    const char* name;
    std::function<void()> write;
  } rows[] = {
      {"metafile", [&] { ExportPicture(*picture, (dir / "a.wmf").string()); }},
      {"pdf", [&] { ExportPdf(*picture, (dir / "a.pdf").string()); }},
      {"svg over an older file", [&] { ExportSvg(*picture, older); }},
      {"png", [&] { ExportPng(*picture, (dir / "a.png").string(), 100); }},
      {"image", [&] { (void)PictureImage(*picture, 100); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    try {
      r.write();
      ADD_FAILURE() << "written";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "the drawing failed");
    }
  }
  EXPECT_EQ(dir.Files(), (std::set<std::string>{"older.svg"}));
  QFile f(QString::fromStdString(older));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old"));

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "print.pdf").string()));
  EXPECT_THROW(PrintPicture(*picture, printer), std::runtime_error);
  delete failing;
  EXPECT_EQ(PrintPicture(*picture, printer), "");
  EXPECT_GT(QFileInfo(QString::fromStdString((dir / "print.pdf").string())).size(), 0);
}

}  // namespace

// A turned label is turned in the SVG, its box with it, and every text keeps
// the width it was measured with whatever face a reader finds: the box and
// the parts placed after a raised one stay in their places.
TEST(OutputSvg, ATurnedLabelTurnsAboutItsPointAndTextsKeepTheirMeasuredWidth) {
  TSlika picture(nullptr, nullptr);
  auto* label = TNapis::Create(&picture, {500, 500});
  label->SetNapis("s [m^2]");
  label->SetZasukan(true);
  label->SetProzorne(false);
  const QString svg = QString::fromUtf8(SvgBytes(picture));
  const QRegularExpression turned(QStringLiteral("<(text|rect) [^>]*transform=\"rotate\\(-90 [^)]*\\)\""));
  int texts = 0, rects = 0;
  for (auto it = turned.globalMatch(svg); it.hasNext();) (it.next().captured(1) == "text" ? texts : rects)++;
  EXPECT_EQ(texts, 3) << svg.toStdString();  // "s [m", the raised "2", "]"
  EXPECT_EQ(rects, 0);  // the label's box is one rectangle of its own, drawn turned on the page
  const QRegularExpression text(QStringLiteral("<text [^>]*textLength=\"([0-9.]+)\" lengthAdjust=\"spacingAndGlyphs\""));
  int measured = 0;
  for (auto it = text.globalMatch(svg); it.hasNext(); ++measured) EXPECT_GT(it.next().captured(1).toDouble(), 0);
  EXPECT_EQ(measured, 3);
}
