/*
 * Lays out and paints a text whose parts may be raised or lowered, and looks after the point it
 * hangs on. Draw has Parse split the text into lines of runs, measures each run, adds them up to
 * lines and a block, aligns the block on PagePoint and only then writes. With a coordinate system,
 * x_ and y_ hold its values; without one they hold page units, so whatever changes the system must
 * convert the point too. Properties lists the fields for storing, and its defaults have to match
 * the initial values of the members.
 */
#include "model/Napis.h"

#include <algorithm>
#include <cmath>

#include "model/KoordinatniS.h"
#include "platform/Text.h"

namespace {
// Indexed by the ordinals of TVodoravno and TNavpicno, so the order must follow those
// enumerations: entry 2 here stands for Desno.
const char* const kVodoravnoNames[] = {"voLevo", "voSredina", "voDesno"};
const char* const kNavpicnoNames[] = {"naSpodaj", "naSredina", "naZgoraj"};

constexpr const char* kDefaultFontName = "Times New Roman CE";
// A raised or lowered part: its size and how far its baseline moves, as
// parts of the label's font size.
constexpr double kSmallSize = 0.7;
// At a font size of 50 a raised part moves up 19 units and a lowered one down 9.
constexpr double kRaise = 0.38;
constexpr double kLower = 0.18;

// The lines of a text: a line ends at "\r\n", "\n" or "\r".
std::vector<std::string> Lines(const std::string& text) {
  // Starts with one line, so an empty text gives one empty line and "a\n" gives "a" and an empty
  // line.
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Neighbouring pieces of one level are joined, so "ab", which arrives a character at a time,
// becomes one run. An empty group "{}" leaves no run.
void AddRun(std::vector<TNapis::Run>& runs, int level, const std::string& text) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().level == level)
    runs.back().text += text;
  else
    runs.push_back({text, level});
}

std::vector<TNapis::Run> ParseLine(const std::string& line) {
  std::vector<TNapis::Run> runs;
  for (std::size_t i = 0; i < line.size();) {
    const char c = line[i];
    // Only a backslash before '^' or '_' is an escape; before other characters it is written as it
    // stands.
    if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '^' || line[i + 1] == '_')) {
      AddRun(runs, 0, line.substr(i + 1, 1));
      // A sign that ends the line has nothing to raise or lower and falls through to plain text.
      i += 2;
    } else if ((c == '^' || c == '_') && i + 1 < line.size()) {
      const int level = c == '^' ? 1 : -1;
      if (line[i + 1] == '{') {
        // A group runs to its closing brace, or to the end of the line.
        const std::size_t close = line.find('}', i + 2);
        const std::size_t end = close == std::string::npos ? line.size() : close;
        // The group is taken literally, signs and backslashes included. In "x_{max}" i is 1 and
        // the brace closes at 6, so 3 bytes from index 3 are taken and reading goes on at 7. For
        // "^{" at the line's end the length is 0.
        AddRun(runs, level, line.substr(i + 2, end - i - 2));
        i = close == std::string::npos ? line.size() : close + 1;
      } else {
        // Takes a whole UTF-8 character, so that one of several bytes is not cut apart.
        const std::size_t n = Utf8CharLength(line, i + 1);
        AddRun(runs, level, line.substr(i + 1, n));
        i += 1 + n;
      }
    } else {
      const std::size_t n = Utf8CharLength(line, i);
      AddRun(runs, 0, line.substr(i, n));
      i += n;
    }
  }
  return runs;
}

// One run laid out: its font height, baseline offset and advance.
struct PlacedRun {
  // Points into the parsed lines that Draw holds; they must stay alive and unchanged until the
  // text is written.
  const TNapis::Run* run;
  int height;
  double shift;  // of the baseline, upwards
  double width;
};

struct LaidLine {
  std::vector<PlacedRun> runs;
  double width = 0;
  double ascent = 0;
  double descent = 0;
};

// Restores the pen, brush, font and text alignment a drawing changed.
class CanvasState {
 public:
  explicit CanvasState(TCanvas& canvas)
      : canvas_(canvas), pen_(canvas.Pen), brush_(canvas.Brush), font_(canvas.Font), align_(canvas.TextAlign()) {}
  ~CanvasState() {
    canvas_.Pen = pen_;
    canvas_.Brush = brush_;
    canvas_.Font = font_;
    canvas_.SetTextAlign(align_);
  }
  // A copy would restore the canvas a second time, at the end of its own life.
  CanvasState(const CanvasState&) = delete;
  CanvasState& operator=(const CanvasState&) = delete;

 private:
  TCanvas& canvas_;
  TPen pen_;
  TBrush brush_;
  TFont font_;
  unsigned align_;
};

// Clamps before the cast, because converting a double outside the range of int is undefined.
int ToPage(double v) {
  return static_cast<int>(std::nearbyint(std::clamp(v, double(kPageMin), double(kPageMax))));
}
}  // namespace

TNapis* TNapis::Create(TComponent* owner, TRealPoint at, TKoordinatniS* ks) {
  auto label = Construct<TNapis>(owner);
  label->SetKS(ks);
  label->x_ = at.x;
  label->y_ = at.y;
  label->fontName_ = kDefaultFontName;
  return label.release();
}

// Needs a system: ks is used without a test. It is set before MoveToPage, which converts the page
// point into that system's values.
TNapis* TNapis::CreateAxisName(TComponent* owner, TKoordinatniS* ks, bool xAxis) {
  auto label = Construct<TNapis>(owner);
  label->fontName_ = ks->FontName();
  label->fontStyle_ = ks->FontStyle();
  label->barva_ = ks->barva();
  label->prozorne_ = ks->prozorne();
  // The height the numbers have on a screen of 96 pixels per inch.
  TFont numbers;
  numbers.Size = ks->FontSize();
  // At least 1, since Draw writes nothing at size 0.
  label->fontSize_ = static_cast<std::int16_t>(std::max(1, numbers.HeightUnits()));
  label->SetKS(ks);
  const TRealPoint o = ks->GetOrigin();
  // A 3 mm gap from the axis line, beyond the arrow's reach of 1.5 mm.
  constexpr double kGap = 30;
  if (xAxis) {
    const TPoint end = ks->WorldToPage({ks->XMax(), 0});
    label->napis_ = "x";
    // The text runs back from the arrow towards the origin, whichever way the axis points. With
    // the origin at 200, the arrow at 900 and a text 40 wide, it covers 860 to 900.
    label->vodoravno_ = end.x >= o.x ? TVodoravno::Desno : TVodoravno::Levo;
    label->navpicno_ = TNavpicno::Spodaj;
    label->MoveToPage({double(end.x), o.y + kGap});
  } else {
    const TPoint end = ks->WorldToPage({0, ks->YMax()});
    label->napis_ = "y";
    label->zasukan_ = true;
    label->vodoravno_ = end.y >= o.y ? TVodoravno::Desno : TVodoravno::Levo;
    // In a turned text "down" points to the right on the page, so a block hanging from its top
    // edge lies right of the axis.
    label->navpicno_ = TNavpicno::Zgoraj;
    label->MoveToPage({o.x + kGap, double(end.y)});
  }
  return label.release();
}

std::vector<std::vector<TNapis::Run>> TNapis::Parse(const std::string& text) {
  std::vector<std::vector<Run>> lines;
  for (const std::string& line : Lines(text)) lines.push_back(ParseLine(line));
  return lines;
}

// Without a system the point is left as it is, since the label's values are then page units
// already.
bool TNapis::PageToWorld(TRealPoint& point) const { return KS() ? KS()->PageToWorld(point) : true; }

TPoint TNapis::WorldToPage(TRealPoint point) const {
  return KS() ? KS()->WorldToPage(point) : Telement::WorldToPage(point);
}

// A tied label gets whole page units from the system; an untied one keeps its fractions.
TRealPoint TNapis::PagePoint() const {
  if (!KS()) return {x_, y_};
  const TPoint p = KS()->WorldToPage({x_, y_});
  return {double(p.x), double(p.y)};
}

void TNapis::MoveToPage(TRealPoint page) {
  if (KS()) KS()->PageToWorld(page);
  SetX(page.x);
  SetY(page.y);
}

void TNapis::TieTo(TKoordinatniS* ks) {
  if (ks == KS()) return;
  // Read while the old system is still set: afterwards the stored values would be taken for values
  // of the new one.
  const TRealPoint page = PagePoint();
  SetKS(ks);
  MoveToPage(page);
  Changed();
}

// The system goes while it can still map: the label keeps its place on the
// page and is from then on placed in page units.
void TNapis::SystemGoing(TKoordinatniS& ks) {
  if (&ks != KS()) return;
  const TRealPoint page = PagePoint();
  SetKS(nullptr);
  x_ = page.x;
  y_ = page.y;
}

void TNapis::Draw(TCanvas& canvas) {
  const auto lines = Parse(napis_);
  // A negative size is drawn like the positive one, and size 0 draws nothing.
  const int size = std::abs(fontSize_);
  if (napis_.empty() || size == 0) return;
  CanvasState keep(canvas);
  TFont font;
  font.Name = fontName_.empty() ? kDefaultFontName : fontName_;
  font.Color = barva_;
  font.Style = fontStyle_;
  font.Pitch = TFontPitch::Variable;
  // The angle is in tenths of a degree, so 900 is the quarter turn.
  font.Escapement = zasukan_ ? 900 : 0;
  const int small = std::max(1, static_cast<int>(std::nearbyint(size * kSmallSize)));

  // Lines laid out along the baseline (u) and upwards from it (v).
  std::vector<LaidLine> laid(lines.size());
  font.Height = size;
  canvas.Font = font;
  // The least ascent and descent of each line, so that a line without runs still takes up height
  // and one with only small runs does not shrink.
  const TTextExtent plain = canvas.MeasureText("");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    LaidLine& line = laid[i];
    line.ascent = plain.ascent;
    line.descent = plain.descent;
    for (const Run& run : lines[i]) {
      const int height = run.level == 0 ? size : small;
      const double shift = run.level > 0 ? size * kRaise : run.level < 0 ? -size * kLower : 0;
      font.Height = height;
      canvas.Font = font;
      const TTextExtent e = canvas.MeasureText(run.text);
      line.runs.push_back({&run, height, shift, e.width});
      line.width += e.width;
      // The shift counts towards the line's extent. A raised run of ascent 30 moved up 19 reaches
      // 49, and the line grows if its ascent was less; a lowered run adds to the descent in the
      // same way.
      line.ascent = std::max(line.ascent, e.ascent + shift);
      line.descent = std::max(line.descent, e.descent - shift);
    }
  }
  double blockWidth = 0, blockHeight = 0;
  for (const LaidLine& line : laid) {
    blockWidth = std::max(blockWidth, line.width);
    blockHeight += line.ascent + line.descent;
  }
  // The block's left edge and top edge relative to the label's point.
  const double left = vodoravno_ == TVodoravno::Levo      ? 0
                      : vodoravno_ == TVodoravno::Sredina ? -blockWidth / 2
                                                          : -blockWidth;
  // For a block 100 high the top edge lies 0, 50 or 100 above the point, so Spodaj puts the
  // block's bottom edge on the point.
  const double top = navpicno_ == TNavpicno::Zgoraj    ? 0
                     : navpicno_ == TNavpicno::Sredina ? blockHeight / 2
                                                       : blockHeight;
  const TRealPoint at = PagePoint();
  // Turned, u runs up the page and v to the left. From the point (500, 300), u = 20 and v = 10
  // give (490, 320); unturned they give (520, 310).
  auto page = [&](double u, double v) {
    return zasukan_ ? TPoint{ToPage(at.x - v), ToPage(at.y + u)} : TPoint{ToPage(at.x + u), ToPage(at.y + v)};
  };

  if (!prozorne_) {
    const TPoint a = page(left, top - blockHeight), b = page(left + blockWidth, top);
    canvas.Pen.Style = TPenStyle::Clear;
    canvas.Pen.Mode = TPenMode::Copy;
    canvas.Brush = {clWhite, TBrushStyle::Solid};
    canvas.Rectangle(a.x, a.y, b.x, b.y);
  }
  canvas.Brush.Style = TBrushStyle::Clear;
  // Text is placed by the left end of its baseline, so runs of different heights line up and a
  // shift is simply added.
  canvas.SetTextAlign(TA_LEFT | TA_BASELINE);
  double baseline = top;
  for (const LaidLine& line : laid) {
    // The baseline goes down by the ascent before a line and by the descent after it: from a top
    // of 100, with 45 and 12, it lies at 55 and the next line starts at 43.
    baseline -= line.ascent;
    // Each line is aligned within the block as the block is on the point: a line of 120 in a block
    // of 200 starts 40 in when centred and 80 in for Desno.
    double u = left + (vodoravno_ == TVodoravno::Levo      ? 0
                       : vodoravno_ == TVodoravno::Sredina ? (blockWidth - line.width) / 2
                                                           : blockWidth - line.width);
    for (const PlacedRun& r : line.runs) {
      font.Height = r.height;
      canvas.Font = font;
      const TPoint p = page(u, baseline + r.shift);
      canvas.TextOut(p.x, p.y, r.run->text);
      // The advance is added unrounded; only page() rounds, so errors do not build up along the
      // line.
      u += r.width;
    }
    baseline -= line.descent;
  }
}

void TNapis::SetX(double x) { Store(x_, x); }
void TNapis::SetY(double y) { Store(y_, y); }
// Cut to what a stored string can hold, 255 bytes in Windows-1250.
void TNapis::SetNapis(const std::string& text) { Store(napis_, TruncateCp1250(text, 255)); }
void TNapis::SetZasukan(bool turned) { Store(zasukan_, turned); }
void TNapis::SetFontSize(int size) { Store(fontSize_, size); }
void TNapis::SetFontName(const std::string& name) { Store(fontName_, TruncateCp1250(name, 255)); }
// Bits other than these four styles are dropped.
void TNapis::SetFontStyle(TFontStyles style) { Store(fontStyle_, style & (fsBold | fsItalic | fsUnderline | fsStrikeOut)); }
void TNapis::SetBarva(TColor color) { Store(barva_, color); }
void TNapis::SetProzorne(bool transparent) { Store(prozorne_, transparent); }

// Values beyond the three are not alignments; they are refused.
void TNapis::SetVodoravno(TVodoravno alignment) {
  // The underlying type is unsigned, so a test of the upper end is enough.
  if (static_cast<int>(alignment) <= 2) Store(vodoravno_, alignment);
}
void TNapis::SetNavpicno(TNavpicno alignment) {
  if (static_cast<int>(alignment) <= 2) Store(navpicno_, alignment);
}

const PropTable& TNapis::Properties() const {
  using N = TNapis;
  // Built on the first call and shared by all labels.
  static const PropTable table = [] {
    PropTable t = ElementProperties();
    t.push_back(Prop<N, &N::napis, &N::SetNapis>("napis", PropKind::String));
    t.push_back(Prop<N, &N::x, &N::SetX>("x", PropKind::Real));
    t.push_back(Prop<N, &N::y, &N::SetY>("y", PropKind::Real));
    t.push_back(EnumProp<N, &N::vodoravno, &N::SetVodoravno>("vodoravno", kVodoravnoNames, 0));
    t.push_back(EnumProp<N, &N::navpicno, &N::SetNavpicno>("navpicno", kNavpicnoNames, 0));
    t.push_back(DefaultProp<N, &N::zasukan, &N::SetZasukan>("zasukan", PropKind::Boolean, 0));
    // A value equal to its default is left out of the file, so this must stay the initial value of
    // fontSize_. The last argument marks the 16-bit integer.
    t.push_back(DefaultProp<N, &N::FontSize, &N::SetFontSize>("FontSize", PropKind::Integer, kDefaultFontSize, true));
    t.push_back(Prop<N, &N::FontName, &N::SetFontName>("FontName", PropKind::String));
    t.push_back(DefaultProp<N, &N::FontStyle, &N::SetFontStyle>("FontStyle", PropKind::FontStyles, 0));
    t.push_back(DefaultProp<N, &N::prozorne, &N::SetProzorne>("prozorne", PropKind::Boolean, 1));
    t.push_back(DefaultProp<N, &N::barva, &N::SetBarva>("barva", PropKind::Color, clBlack));
    return t;
  }();
  return table;
}
