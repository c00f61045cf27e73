// The shapes of the vector files: runs kept whole, the lines of one pen in
// one path unless something of another colour drawn in between lies where
// they go, crosses as uses of one shape, and the hairline and the faces'
// generic families as the files write them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qt/output/VectorFiles.h"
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

TEST(VectorFonts, AFaceIsFollowedByTheGenericFamilyItBelongsTo) {
  const std::pair<const char*, const char*> cases[] = {
      {"Times New Roman CE", "serif"}, {"MS Serif", "serif"},           {"Arial CE", "sans-serif"},
      {"MS Sans Serif", "sans-serif"}, {"Courier New", "monospace"},    {"Liberation Serif", "serif"},
      {"DejaVu Sans Mono", "monospace"}, {"Georgia", "serif"},
  };
  for (const auto& [face, family] : cases) EXPECT_STREQ(GenericFamily(face), family) << face;
}

}  // namespace
