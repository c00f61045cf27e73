/*
 * Keeps one axis of a coordinate system in page units and draws it as a line, ticks, numbers and
 * an arrow. Lengths and origin are page distances and the scale turns them into world values;
 * drawing goes from world values back to page points through the owning system, which applies the
 * direction. Line width, colours and font also come from that system, so without one nothing is
 * drawn. Setters repaint only on a real change, and outside reading they cut the lengths to the
 * page.
 */
#include "model/KoordinatnaOs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "formula/Real48.h"
#include "formula/Utils.h"
#include "model/KoordinatniS.h"
#include "model/Prostor.h"
#include "model/Slika.h"
#include "platform/Settings.h"
#include "platform/Translate.h"

namespace {
// Far more ticks than a 16-bit page can hold (one per centimetre): a bound
// that no sane axis reaches and that stops a damaged one from looping on.
constexpr int kMaxTicks = 4000;

// The buffer holds the longest finite double, 309 digits before the point, with the sign and five
// decimals. A failed conversion gives an empty text.
std::string Fixed(double v, int decimals) {
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}
}  // namespace

// Counts from the text, not the binary value: 0.02 becomes "0.02000", three zeros are dropped and
// 2 is returned; 2 gives 0. A text without a point, such as an infinity, also gives 0.
int DecimalsOf(double x) {
  const std::string text = Fixed(x, 5);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return 0;
  int zeros = 0;
  for (std::size_t i = text.size(); i > point + 1 && text[i - 1] == '0'; --i) ++zeros;
  return 5 - zeros;
}

TKoordinatnaOs* TKoordinatnaOs::Create(TComponent* owner, TKoordinatniS* ks, bool abcisa,
                                       double origin) {
  auto a = Construct<TKoordinatnaOs>(owner);
  a->merilo_ = kDefaultMerilo;
  a->odmik_ = origin;
  a->obrnjena_ = false;
  a->visible_ = true;
  a->SetKS(ks);
  // Must be set before the first call of velikost(), which picks the page's width or height by it;
  // the clamp and the lengths below depend on that.
  a->abcisa_ = abcisa;
  a->oznake_ = true;
  Clamp(a->odmik_, 0, a->velikost());
  a->ResetLengths();
  return a.release();
}

// Zero without a picture or space, so ClampLengths then has no room to offer on the page.
double TKoordinatnaOs::velikost() const {
  const TProstor* p = Slika() ? Slika()->Prostor() : nullptr;
  if (!p) return 0;
  return abcisa_ ? p->Width() : p->Height();
}

int TKoordinatnaOs::Debelina() const { return KS() ? KS()->debelina() : 0; }
TColor TKoordinatnaOs::barva() const { return KS() ? KS()->barva() : clBlack; }
bool TKoordinatnaOs::prozorne() const { return KS() ? KS()->prozorne() : false; }

void TKoordinatnaOs::SetMerilo(double value) {
  if (!Reading()) {
    if (!std::isfinite(value) || value == 0) throw Exception(Translate("KoordinatnaOs", "Nepravilna vrednost!"));
    // Made positive before the comparison, so typing -0.01 on an axis of scale 0.01 changes
    // nothing and does not repaint.
    value = std::fabs(value);
  }
  if (value == merilo_) return;
  merilo_ = value;
  Changed();
}

bool TKoordinatnaOs::DrawableScale(double merilo) {
  const long double m = std::fabs(static_cast<long double>(merilo));
  return std::isfinite(merilo) && m >= kReal48Min && m * kPageMax <= kReal48Max;
}

void TKoordinatnaOs::SetOdmik(double value) {
  if (value == odmik_) return;
  odmik_ = value;
  // While reading, the other values may not have arrived yet: a length checked against an origin
  // still at 0 would be cut to 0. The same holds for both length setters.
  if (!Reading()) ClampLengths();
  Changed();
}

void TKoordinatnaOs::SetMinusLength(double value) {
  if (value == minusLength_) return;
  minusLength_ = value;
  if (!Reading()) ClampLengths();
  Changed();
}

void TKoordinatnaOs::SetPlusLength(double value) {
  if (value == plusLength_) return;
  plusLength_ = value;
  if (!Reading()) ClampLengths();
  Changed();
}

void TKoordinatnaOs::SetObrnjena(bool reversed) {
  if (reversed == obrnjena_) return;
  // The axis keeps its place on the page while its direction turns. An
  // origin that no double holds (only in a damaged file) overflows rather
  // than being stored as an infinity that no document could hold.
  const long double span = static_cast<long double>(plusLength_) - minusLength_;
  // Unreversed, the line covers odmik - minus to odmik + plus; reversed, odmik - plus to odmik +
  // minus. With origin 500, minus 200 and plus 900 it covers 300 to 1400; reversing moves the
  // origin to 1200, and 1200 - 900 and 1200 + 200 give the same ends.
  const double origin = static_cast<double>(reversed ? span + odmik_ : odmik_ - span);
  if (!std::isfinite(origin)) throw EOverflow();
  // The direction must turn before SetOdmik, whose clamping measures each length against the side
  // it now lies on. Nothing has been changed yet if the overflow above is thrown.
  obrnjena_ = reversed;
  SetOdmik(origin);
  // SetOdmik returns early when both lengths are equal, as the origin then stays put; the turned
  // direction still needs its repaint.
  Changed();
}

void TKoordinatnaOs::SetOznake(bool marks) {
  if (marks == oznake_) return;
  oznake_ = marks;
  Changed();
}

void TKoordinatnaOs::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed();
}

// Leaves a margin of 50 page units (5 mm) at both page edges. With the origin at 1000 on a width
// of 2100, minus becomes 950 and plus 1050. A reversed axis has its plus side towards page zero,
// hence the swap. An origin nearer than 50 to an edge gives a negative length, which the clamp
// raises to 0.
void TKoordinatnaOs::ResetLengths() {
  minusLength_ = static_cast<double>(static_cast<long double>(odmik_) - 50);
  plusLength_ = static_cast<double>(static_cast<long double>(velikost()) - 50 - odmik_);
  if (obrnjena_) SwapReals(minusLength_, plusLength_);
  ClampLengths();
  Changed();
}

// The side towards page zero has odmik_ units of room, the other side the rest of the page; the
// direction decides which length gets which.
void TKoordinatnaOs::ClampLengths() {
  const double size = velikost();
  const double rest = static_cast<double>(static_cast<long double>(size) - odmik_);
  if (!obrnjena_) {
    Clamp(minusLength_, 0, odmik_);
    Clamp(plusLength_, 0, rest);
  } else {
    Clamp(minusLength_, 0, rest);
    Clamp(plusLength_, 0, odmik_);
  }
}

// The page position of the axis end farthest from page zero: the plus end normally, the minus end
// when reversed.
int TKoordinatnaOs::GetMinSize() const {
  const long double end = static_cast<long double>(odmik_) + (obrnjena_ ? minusLength_ : plusLength_);
  return RoundToPage(end);
}

TPoint TKoordinatnaOs::WorldToPage(TRealPoint point) const {
  return KS() ? KS()->WorldToPage(point) : Telement::WorldToPage(point);
}

void TKoordinatnaOs::Loaded() {
  Telement::Loaded();
  // A scale of zero (left out of a damaged file) or one that is not a number
  // would make every mapping divide by zero; such an axis gets the default
  // scale, and a negative one its absolute value.
  if (!std::isfinite(merilo_) || merilo_ == 0)
    merilo_ = kDefaultMerilo;
  else if (merilo_ < 0)
    merilo_ = -merilo_;
}

// Needs a system, which Draw checks first. The other coordinate is 0, so the point lies on this
// axis where the other one crosses it.
TPoint TKoordinatnaOs::AxisPoint(double v) const {
  return abcisa_ ? KS()->WorldToPage({v, 0}) : KS()->WorldToPage({0, v});
}

double TKoordinatnaOs::TickStep() const {
  return Round48Saturate(static_cast<long double>(merilo_) * kPageUnitsPerCm);
}

// The ends are converted to world values and mapped back by AxisPoint, which turns them for a
// reversed axis, so no case for the direction is needed here.
void TKoordinatnaOs::DrawLine(TCanvas& canvas) const {
  canvas.Pen.Style = TPenStyle::Solid;
  canvas.Pen.Width = Debelina();
  canvas.Pen.Color = barva();
  const double minusEnd = Round48Saturate(-static_cast<long double>(minusLength_) * merilo_);
  const double plusEnd = Round48Saturate(static_cast<long double>(plusLength_) * merilo_);
  canvas.Polyline({AxisPoint(minusEnd), AxisPoint(plusEnd)});
}

void TKoordinatnaOs::PrepareNumbers(TCanvas& canvas) const {
  const TKoordinatniS* ks = KS();
  canvas.Font.Name = ks->FontName();
  canvas.Font.Size = ks->FontSize();
  canvas.Font.Color = barva();
  canvas.Font.Pitch = TFontPitch::Variable;
  canvas.Font.Style = ks->FontStyle();
  // X: the middle of the number's top edge hangs below the tick; Y: the
  // number ends left of the tick, on its baseline.
  canvas.SetTextAlign(abcisa_ ? (TA_CENTER | TA_TOP) : (TA_RIGHT | TA_BASELINE));
  canvas.Brush.Style = prozorne() ? TBrushStyle::Clear : TBrushStyle::Solid;
}

void TKoordinatnaOs::DrawTick(TCanvas& canvas, double v, bool number, int decimals) const {
  constexpr long kHalfTick = 18, kNumberGap = 40;
  const TPoint p = AxisPoint(v);
  if (abcisa_) {
    // Page y grows upwards: subtracting moves down, here and for the numbers below the X axis.
    canvas.MoveTo(p.x, ClampToPage(p.y - kHalfTick));
    canvas.LineTo(p.x, ClampToPage(p.y + kHalfTick));
  } else {
    canvas.MoveTo(ClampToPage(p.x - kHalfTick), p.y);
    canvas.LineTo(ClampToPage(p.x + kHalfTick), p.y);
  }
  if (!number) return;
  std::string text = Fixed(v, decimals);
  const char separator = RunSettings().DecimalSeparator;
  // Fixed writes a point whatever the locale; the number shows the separator of the settings
  // instead.
  for (char& c : text)
    if (c == '.') c = separator;
  if (abcisa_) {
    canvas.TextOut(p.x, ClampToPage(p.y - kNumberGap), text);
  } else {
    // The text sits on its baseline, so it is lowered by half the font size to centre it roughly
    // on the tick: 10 units for size 20.
    const long half = std::abs(canvas.Font.Size) / 2;
    canvas.TextOut(ClampToPage(p.x - kNumberGap), ClampToPage(p.y - half), text);
  }
}

void TKoordinatnaOs::DrawTicks(TCanvas& canvas) const {
  const double step = TickStep();
  // Also catches a step that is not a number. With a step of zero v would never advance, and the
  // loop would draw the same tick up to the limit.
  if (!(step > 0)) return;
  // As many decimals as the numbers, every second tick, need.
  const int decimals = DecimalsOf(Round48Saturate(2.0L * step));
  // None at the origin, none in the last 3 mm before the arrow; numbers at
  // every second tick.
  const long double plusBound = (static_cast<long double>(plusLength_) - 30) * merilo_;
  double v = step;
  // With plus 1050 and scale 0.01 the bound is 10.2: ticks at 1 to 10, and the odd counts put
  // numbers at 2, 4, 6, 8 and 10.
  for (int count = 0; v < plusBound && count < kMaxTicks; ++count) {
    DrawTick(canvas, v, count % 2 == 1, decimals);
    v = Round48Saturate(static_cast<long double>(v) + step);
  }
  // No arrow on this side, so ticks run up to the end of the line, but a tick exactly on the end
  // is left out. With minus 950 they go from -1 to -9.
  const long double minusBound = -static_cast<long double>(minusLength_) * merilo_;
  v = -step;
  for (int count = 0; v > minusBound && count < kMaxTicks; ++count) {
    DrawTick(canvas, v, count % 2 == 1, decimals);
    v = Round48Saturate(static_cast<long double>(v) - step);
  }
}

// Relies on the pen colour and style left by DrawLine. It works in page units, so it has to apply
// the direction itself.
void TKoordinatnaOs::DrawArrow(TCanvas& canvas) const {
  // Legs 3 mm long along the axis and 1.5 mm to each side; the tip half a
  // line width beyond the end of the line.
  constexpr long double kLength = 30, kSide = 15;
  canvas.Pen.Width = Debelina();
  const TPoint o = AxisPoint(0);
  const int w2 = Debelina() / 2;
  const long double dir = obrnjena_ ? -1 : 1;
  const long double reach = static_cast<long double>(plusLength_) + w2;
  if (abcisa_) {
    // With origin 1000, plus 1050 and width 4, the tip is at 2052 and the legs start at 2022.
    const int tip = RoundToPage(o.x + dir * reach);
    const int back = RoundToPage(tip - dir * kLength);
    canvas.Polyline({{back, RoundToPage(o.y - kSide)}, {tip, o.y}, {back, RoundToPage(o.y + kSide)}});
  } else {
    const int tip = RoundToPage(o.y + dir * reach);
    const int back = RoundToPage(tip - dir * kLength);
    canvas.Polyline({{RoundToPage(o.x - kSide), back}, {o.x, tip}, {RoundToPage(o.x + kSide), back}});
  }
}

void TKoordinatnaOs::Draw(TCanvas& canvas) {
  const TKoordinatniS* ks = KS();
  // The comparison is written so that a scale that is not a number fails it too.
  if (!ks || !ks->HasAxes() || !(merilo_ > 0) || !std::isfinite(merilo_)) return;
  DrawLine(canvas);
  // PrepareNumbers changes the alignment, so it is put back at the end for whatever is drawn next.
  const unsigned savedAlign = canvas.TextAlign();
  if (oznake_) {
    PrepareNumbers(canvas);
    DrawTicks(canvas);
  }
  DrawArrow(canvas);
  canvas.SetTextAlign(savedAlign);
}

const PropTable& TKoordinatnaOs::Properties() const {
  using A = TKoordinatnaOs;
  static const PropTable table = [] {
    // Order matters if values are set in it on a new axis: obrnjena then meets lengths still at 0,
    // so SetObrnjena does not shift the Odmik just set.
    PropTable t = ElementProperties();
    t.push_back(ReadOnlyProp<A, &A::velikost>("velikost", PropKind::Real));
    t.push_back(Prop<A, &A::Merilo, &A::SetMerilo>("Merilo", PropKind::Real));
    t.push_back(Prop<A, &A::Odmik, &A::SetOdmik>("Odmik", PropKind::Real));
    t.push_back(Prop<A, &A::obrnjena, &A::SetObrnjena>("obrnjena", PropKind::Boolean));
    t.push_back(Prop<A, &A::visible, &A::SetVisible>("visible", PropKind::Boolean));
    t.push_back(Prop<A, &A::abcisa, &A::SetAbcisa>("abcisa", PropKind::Boolean));
    t.push_back(Prop<A, &A::MinusLength, &A::SetMinusLength>("MinusLength", PropKind::Real));
    t.push_back(Prop<A, &A::PlusLength, &A::SetPlusLength>("PlusLength", PropKind::Real));
    t.push_back(Prop<A, &A::oznake, &A::SetOznake>("oznake", PropKind::Boolean));
    t.push_back(ReadOnlyProp<A, &A::Debelina>("Debelina", PropKind::Integer));
    t.push_back(ReadOnlyProp<A, &A::barva>("barva", PropKind::Color));
    t.push_back(ReadOnlyProp<A, &A::prozorne>("prozorne", PropKind::Boolean));
    return t;
  }();
  return table;
}
