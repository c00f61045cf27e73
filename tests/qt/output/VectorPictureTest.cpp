// The shapes of the vector files: runs kept whole, the lines of one pen in
// one path unless something of another colour drawn in between lies where
// they go, crosses as uses of one shape, and the hairline and the faces'
// generic families as the files write them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include "qt/OutsideTools.h"
#include "qt/output/Output.h"
#include "qt/output/PdfShapes.h"
#include "qt/output/VectorFiles.h"
#include "support/TempDir.h"
#include "qt/output/VectorPicture.h"

namespace {

// Texts cover a box 10 units a character wide and 20 high from their point.
TVectorPicture::Box FixedTextBox(const TVectorPicture::Text& t) {
  return {t.at.x, t.at.y - 20, t.at.x + 10 * static_cast<int>(t.text.size()), t.at.y};
}

std::string Describe(const TVectorPicture& p) {
  std::string out;
  for (const TVectorPicture::Item& item : p.Items()) {
    if (!out.empty()) out += " | ";
    if (item.kind == TVectorPicture::Item::Kind::Text) {
      out += "text " + p.Texts()[item.index].text;
      continue;
    }
    if (item.kind == TVectorPicture::Item::Kind::Fill) {
      out += "fill";
      continue;
    }
    const TVectorPicture::Stroke& s = p.Strokes()[item.index];
    out += std::to_string(s.color) + "/" + std::to_string(s.width) + ":";
    for (const auto& run : s.runs) {
      out += " ";
      for (std::size_t i = 0; i < run.size(); ++i)
        out += (i ? "-" : "") + std::to_string(run[i].x) + "," + std::to_string(run[i].y);
    }
    for (const TVectorPicture::Use& u : s.uses)
      out += " x" + std::to_string(u.shape) + "@" + std::to_string(u.at.x) + "," + std::to_string(u.at.y);
  }
  return out;
}

constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000;

void Pen(TCanvas& c, TColor color, int width) {
  c.Pen.Color = color;
  c.Pen.Width = width;
}
void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}
void Cross(TCanvas& c, int x, int y, int size) {
  Line(c, x, y, x + size, y + size);
  Line(c, x + size, y, x, y + size);
}

struct ShapeCase {
  const char* name;
  std::function<void(TCanvas&)> draw;
  std::string shapes;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class VectorShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(VectorShapes, AreTheFewestThatLookAsDrawn) {
  TVectorPicture p(FixedTextBox);
  p.Pen.Color = clBlack;
  p.Pen.Width = 1;
  GetParam().draw(p);
  p.Finish();
  EXPECT_EQ(Describe(p), GetParam().shapes);
}

const ShapeCase kShapes[] = {
    {"ARunIsOnePath",
     [](TCanvas& c) {
       c.MoveTo(0, 0);
       c.LineTo(10, 0);
       c.LineTo(10, 10);
       c.LineTo(20, 10);
     },
     "0/1: 0,0-10,0-10,10-20,10"},
    {"PensOfOneColourCrossFreely",
     [](TCanvas& c) {
       Line(c, 0, 0, 100, 0);
       Pen(c, clBlack, 2);
       Line(c, 0, 50, 100, 50);
       Pen(c, clBlack, 1);
       Line(c, 50, -10, 50, 60);
     },
     "0/1: 0,0-100,0 50,-10-50,60 | 0/2: 0,50-100,50"},
    {"AnotherColourInBetweenKeepsTheOrderWhereItLies",
     [](TCanvas& c) {
       Pen(c, kRed, 1);
       Line(c, 0, 0, 100, 0);
       Pen(c, kBlue, 1);
       Line(c, 50, -50, 50, 50);
       Pen(c, kRed, 1);
       Line(c, 20, -50, 20, 50);  // clear of the blue line: joins the first
       Line(c, 0, 10, 100, 10);   // over the blue line: drawn after it
     },
     "255/1: 0,0-100,0 20,-50-20,50 | 16711680/1: 50,-50-50,50 | 255/1: 0,10-100,10"},
    {"ARunGoesOnAfterItsPenChanges",
     [](TCanvas& c) {
       c.MoveTo(0, 0);
       c.LineTo(10, 0);
       Pen(c, kRed, 1);
       c.LineTo(20, 0);
     },
     "0/1: 0,0-10,0 | 255/1: 10,0-20,0"},
    {"CrossesAreUsesOfOneShapeEach",
     [](TCanvas& c) {
       Cross(c, 100, 100, 20);
       Cross(c, 300, 100, 20);
       Cross(c, 500, 100, 30);
       // Cut at an edge: no cross, two lines.
       Line(c, 0, 0, 10, 20);
       Line(c, 10, 0, 0, 15);
     },
     "0/1: 0,0-10,20 10,0-0,15 x0@100,100 x0@300,100 x1@500,100"},
    {"ALineOverATextStaysAboveIt",
     [](TCanvas& c) {
       Line(c, 0, 0, 100, 0);
       c.TextOut(0, 10, "12");
       Line(c, 0, 5, 100, 5);        // through the text
       Line(c, 200, 200, 300, 200);  // far from it: with the last of its pen
     },
     "0/1: 0,0-100,0 | text 12 | 0/1: 0,5-100,5 200,200-300,200"},
    {"AClearPenDrawsNothingAFillKeepsItsPlace",
     [](TCanvas& c) {
       c.Pen.Style = TPenStyle::Clear;
       Line(c, 0, 0, 10, 10);
       c.Rectangle(0, 0, 100, 100);
       c.Pen.Style = TPenStyle::Solid;
       Line(c, 0, 0, 10, 10);
     },
     "fill | 0/1: 0,0-10,10"},
};

INSTANTIATE_TEST_SUITE_P(Calls, VectorShapes, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ShapeCase>& i) { return std::string(i.param.name); });

TEST(VectorSvg, TurnedTextsTurnAboutTheirPointAndControlCharactersAreLeftOut) {
  TMeasuredVectorPicture p;
  p.Font.Name = "Arial CE";
  p.Font.Escapement = 900;  // upwards
  p.SetTextAlign(TA_LEFT | TA_BASELINE);
  p.TextOut(100, 200, "a<b\x01&\x1f");
  p.Font.Escapement = 0;
  p.TextOut(300, 200, "c");
  p.Finish();
  const std::string svg = SvgDocument(p, TOutputBox{0, 0, 1000, 1000}, "t", "d").toStdString();
  // Each text keeps its measured width (textLength) between its size and its colour.
  EXPECT_NE(svg.find("<text x=\"100\" y=\"800\" font-family=\"'Arial CE', sans-serif\" font-size=\"11\" textLength=\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("lengthAdjust=\"spacingAndGlyphs\" fill=\"#000000\" transform=\"rotate(-90 100 800)\" "
                     "xml:space=\"preserve\">a&lt;b&amp;</text>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<text x=\"300\" y=\"800\" font-family=\"'Arial CE', sans-serif\" font-size=\"11\" textLength=\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("lengthAdjust=\"spacingAndGlyphs\" fill=\"#000000\" xml:space=\"preserve\">c</text>"),
            std::string::npos)
      << svg;
}

TEST(VectorFonts, AFaceIsFollowedByTheGenericFamilyItBelongsTo) {
  const std::pair<const char*, const char*> cases[] = {
      {"Times New Roman CE", "serif"}, {"MS Serif", "serif"},           {"Arial CE", "sans-serif"},
      {"MS Sans Serif", "sans-serif"}, {"Courier New", "monospace"},    {"Liberation Serif", "serif"},
      {"DejaVu Sans Mono", "monospace"}, {"Georgia", "serif"},
  };
  for (const auto& [face, family] : cases) EXPECT_STREQ(GenericFamily(face), family) << face;
}

// A page of markers in two pens, drawn as the vector painter draws them,
// with a line of another colour over some of them and a graph run.
std::string MarkerPage() {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(2540);
    writer.setPageSize(QPageSize(QSizeF(100, 60), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (const auto& [colour, width, step] : {std::tuple{Qt::black, 5.0, 300}, std::tuple{Qt::blue, 40.0, 700}}) {
      QPainterPath crosses;
      for (int x = 500; x < 9000; x += step)
        for (int y = 500; y < 5000; y += 900) {
          crosses.moveTo(x, y);
          crosses.lineTo(x + 200, y - 200);
          crosses.moveTo(x + 200, y);
          crosses.lineTo(x, y - 200);
        }
      QPen pen(colour, width);
      pen.setCapStyle(Qt::FlatCap);
      painter.strokePath(crosses, pen);
      QPainterPath run;
      run.moveTo(0, 3000);
      run.lineTo(5000, 2600);
      run.lineTo(9000, 3400);
      painter.strokePath(run, QPen(Qt::red, 60));
    }
  }
  return buffer.data().toStdString();
}

QImage Rendered(const std::string& pdf, const TempDir& dir, const std::string& name) {
  const std::string path = (dir / name).string();
  QFile f(QString::fromStdString(path));
  f.open(QIODevice::WriteOnly);
  f.write(pdf.data(), static_cast<qsizetype>(pdf.size()));
  f.close();
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), QString::fromStdString(path),
                                       QString::fromStdString(path)});
  return QImage(QString::fromStdString(path + ".png"));
}

TEST(PdfShapes, MarkersBecomeUsesOfOneFormAndThePageLooksTheSame) {
  const std::string pdf = MarkerPage();
  const std::string shaped = UsePdfShapes(pdf);
  ASSERT_NE(shaped, pdf);
  EXPECT_LT(shaped.size(), pdf.size());
  // One form: both pens' crosses have the same shape.
  EXPECT_NE(shaped.find("/Vz0 "), std::string::npos);
  EXPECT_EQ(shaped.find("/Vz1 "), std::string::npos);
  // Nothing else to make uses of: the file stays as it was.
  EXPECT_EQ(UsePdfShapes(shaped), shaped);
  // Every entry of the new cross-reference table finds its object.
  const std::size_t table = std::stoul(shaped.substr(shaped.rfind("startxref") + 10));
  ASSERT_EQ(shaped.compare(table, 7, "xref\n0 "), 0);
  const std::size_t count = std::stoul(shaped.substr(table + 7));
  const std::size_t first = shaped.find('\n', table + 7) + 1;
  for (std::size_t n = 1; n < count; ++n) {
    const std::size_t offset = std::stoul(shaped.substr(first + 20 * n, 10));
    EXPECT_EQ(shaped.compare(offset, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"), 0) << n;
  }
  if (!Have("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  TempDir dir("vezla-shapes");
  const QImage before = Rendered(pdf, dir, "before.pdf"), after = Rendered(shaped, dir, "after.pdf");
  ASSERT_FALSE(before.isNull());
  ASSERT_EQ(after.size(), before.size());
  int differing = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST(PdfShapes, FilesNotLaidOutAsThePainterWritesThemStayAsTheyAre) {
  for (const std::string& pdf : {std::string(), std::string("%PDF-1.4\n"), MarkerPage().substr(0, 2000)})
    EXPECT_EQ(UsePdfShapes(pdf), pdf);
}

}  // namespace
