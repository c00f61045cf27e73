#include "model/Funkcija.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "formula/MathParser.h"
#include "formula/Real48.h"
#include "formula/Utils.h"
#include "model/KoordinatnaOs.h"
#include "model/KoordinatniS.h"
#include "model/Slika.h"
#include "platform/PageGeometry.h"
#include "platform/Text.h"

TFunkcija::TFunkcija(TComponent* owner) : Telement(owner) {}
TFunkcija::~TFunkcija() = default;

TFunkcija* TFunkcija::Create(TComponent* owner, TKoordinatniS* ks) {
  auto f = Construct<TFunkcija>(owner);
  f->SetDefaults(ks);
  return f.release();
}

void TFunkcija::SetDefaults(TKoordinatniS* ks) {
  SetKS(ks);
  funkcija_.clear();
  funkcijaOk_ = false;
  debelina_ = 4;
  barva_ = clBlack;
  tockNaCm_ = 10;
  doRoba_ = true;
  storedMin_ = ks ? ks->XMin() : 0;
  storedMax_ = ks ? ks->XMax() : 0;
  parser_ = TMathParser();
}

bool TFunkcija::PageToWorld(TRealPoint& point) const {
  return KS() ? KS()->PageToWorld(point) : true;
}

void TFunkcija::SetFunkcija(const std::string& text) {
  funkcija_ = TruncateCp1250(TrimBlanks(text), 255);
  funkcijaOk_ = false;
  fault_.clear();
  if (!funkcija_.empty()) {
    try {
      parser_.Prepare(funkcija_);
      // A text that prepares to nothing (a lone "+") is no formula: it is not
      // evaluated, so it cannot fail at every repaint.
      funkcijaOk_ = !parser_.IsEmpty();
    } catch (const EMathParser& e) {
      fault_ = e.Message();
    }
  }
  Changed();
}

namespace {
// One end of an axis's value range. The function stores its range in 6-byte
// reals, so an end beyond that range (a scale near 3e35 on a long axis) is
// held at the largest 6-byte value: a document saved with such a range then
// reads back. Within the range the value stays as computed, so that the
// documents saved so far keep their bytes.
double AxisRangeEnd(const TKoordinatnaOs* axis, bool plus) {
  const long double v = plus ? static_cast<long double>(axis->PlusLength()) * axis->Merilo()
                             : -static_cast<long double>(axis->MinusLength()) * axis->Merilo();
  if (v > kReal48Max) return kReal48Max;
  if (v < -kReal48Max) return -kReal48Max;
  return static_cast<double>(v);
}


// The samples one drawing pass takes: indices first, first + stride, … up to
// last, out of 0 … count.
struct TSampleIndices {
  long long first = 0, last = -1, stride = 1;
};

// Page points are 16-bit: a sample whose page x lies beyond that range lands
// on its edge, so of those only the nearest two on either side are taken.
// And at more than this many samples per page unit only every so many is
// taken, each one still a sample of the full grid: x lands on whole page
// units, so the extra samples only draw up and down within one unit. Every
// graph inside the range, at a density the function's panel accepts, is
// sampled in full; a range of 1e9 or a density from a damaged document no
// longer costs billions of evaluations per repaint.
constexpr long double kMaxSamplesPerPageUnit = 10;

// The samples whose lines can reach page x from pageLo to pageHi. Where that
// span is the view's (cut), one stride more is kept at each end, so the
// line that enters the view starts outside it whatever the stride.
TSampleIndices SamplesToTake(const TKoordinatnaOs* xAxis, double lo, double step, int count, long double pageLo,
                             long double pageHi, bool cut) {
  TSampleIndices take{0, count, 1};
  const long double merilo = xAxis->Merilo();
  if (merilo == 0) return take;
  // Page x of sample i, before rounding: p0 + d · i.
  const long double sign = xAxis->obrnjena() ? -1 : 1;
  const long double p0 = sign * lo / merilo + xAxis->Odmik();
  const long double d = sign * step / merilo;
  if (!std::isfinite(p0) || !std::isfinite(d) || d == 0) return take;
  long double from = (pageLo - p0) / d, to = (pageHi - p0) / d;
  if (from > to) std::swap(from, to);
  const long double perUnit = 1 / std::fabs(d);
  long long stride = 1;
  if (perUnit > kMaxSamplesPerPageUnit * (1 + 1e-9L)) {
    const long double s = std::ceil(perUnit / kMaxSamplesPerPageUnit - 1e-9L);
    stride = s > count ? count + 1LL : static_cast<long long>(s);
  }
  // Two samples of margin: the samples are rounded to 6-byte reals, so the
  // line through them is not exact.
  const long double margin = 2 + (cut ? static_cast<long double>(stride) : 0);
  from = std::ceil(from) - margin;
  to = std::floor(to) + margin;
  if (from > take.first) take.first = from > count ? count + 1LL : static_cast<long long>(from);
  if (to < take.last) take.last = to < -1 ? -1LL : static_cast<long long>(to);
  if (stride > 1) {
    take.stride = stride;
    take.first = (take.first + take.stride - 1) / take.stride * take.stride;
  }
  return take;
}
}  // namespace

double TFunkcija::xMin() const {
  if (doRoba_ && KS() && KS()->X()) return AxisRangeEnd(KS()->X(), false);
  return storedMin_;
}

double TFunkcija::xMax() const {
  if (doRoba_ && KS() && KS()->X()) return AxisRangeEnd(KS()->X(), true);
  return storedMax_;
}

// While reading, a range beyond the 6-byte reals is refused, except with
// doRoba on: the file then holds a copy of the axis range, which earlier
// versions wrote unlimited, and the limit is what that range is held at now.
void TFunkcija::SetXMin(double v) {
  if (Reading()) {
    storedMin_ = doRoba_ ? Round48Saturate(v) : Round48(v);
    return;
  }
  const double value = RMin(Round48(v), storedMax_);
  if (value == storedMin_) return;
  storedMin_ = value;
  // With doRoba on the graph spans the axis: the range kept for later
  // changes nothing that is drawn or saved.
  if (!doRoba_) Changed();
}

void TFunkcija::SetXMax(double v) {
  if (Reading()) {
    storedMax_ = doRoba_ ? Round48Saturate(v) : Round48(v);
    return;
  }
  const double value = RMax(storedMin_, Round48(v));
  if (value == storedMax_) return;
  storedMax_ = value;
  if (!doRoba_) Changed();
}

void TFunkcija::SetTockNaCm(double v) {
  const double value = RMax(1, Round48(std::fabs(v)));
  if (value == tockNaCm_) return;
  tockNaCm_ = value;
  Changed();
}

void TFunkcija::SetDebelina(int w) {
  const auto width = static_cast<std::int16_t>(w);
  if (width == debelina_) return;
  debelina_ = width;
  Changed();
}

void TFunkcija::SetBarva(TColor c) {
  if (c == barva_) return;
  barva_ = c;
  Changed();
}

void TFunkcija::SetDoRoba(bool b) {
  if (b == doRoba_) return;
  doRoba_ = b;
  // The graph's range changes with it: a repaint, and a step to undo.
  Changed();
}

bool TFunkcija::ValueAt(double x, double& y) {
  if (!funkcijaOk_) return false;
  // Without exceptions: a graph whose range leaves the formula's domain
  // meets a failing sample at every repaint.
  const TMathFault fault = parser_.TryEvaluate(x, y);
  if (fault == TMathFault::None) return true;
  if (IsMathError(fault)) return false;
  // Off from here on, so that a repaint before its fault is shown does not
  // evaluate the faulty formula again.
  funkcijaOk_ = false;
  // Nothing prepared: the element has no formula to draw, and no fault.
  if (fault != TMathFault::NotPrepared) fault_ = MathFaultMessage(fault);
  return false;
}

double TFunkcija::SampleCount() const {
  if (!KS() || !KS()->X() || KS()->X()->Merilo() == 0) return 0;
  const long double n = (static_cast<long double>(xMax()) - xMin()) / KS()->X()->Merilo() / kPageUnitsPerCm *
                        tockNaCm_;
  return Round48Saturate(n);
}

void TFunkcija::Draw(TCanvas& canvas) {
  if (!funkcijaOk_ || !KS() || !KS()->HasAxes()) return;
  const double n = SampleCount();
  if (n == 0) return;
  const double lo = xMin(), hi = xMax();
  const double step = Round48Saturate((static_cast<long double>(hi) - lo) / n);
  if (step == 0) return;
  // The sample count is a 32-bit number; a range that needs more draws nothing.
  const double last = std::trunc(n);
  if (last < 0 || last > INT_MAX) return;
  const int count = static_cast<int>(last);

  canvas.Pen.Style = TPenStyle::Solid;
  canvas.Pen.Color = barva_;
  canvas.Pen.Width = debelina_;
  // The system's y range as it stores it, in 6-byte reals like the samples.
  const double yLo = KS()->YMin(), yHi = KS()->YMax();

  // On a view only the samples whose lines can reach it are taken; at a
  // high zoom most of a long graph lies outside. The lines it shows are the
  // same lines, from the same samples.
  long double pageLo = kPageMin, pageHi = kPageMax;
  int visibleFrom = 0, visibleTo = 0;
  const bool cut = canvas.VisiblePageX(visibleFrom, visibleTo);
  if (cut) {
    const long double pen = std::abs(static_cast<int>(debelina_)) + 1;
    pageLo = std::max<long double>(pageLo, visibleFrom - pen);
    pageHi = std::min<long double>(pageHi, visibleTo + pen);
  }
  const TSampleIndices take = SamplesToTake(KS()->X(), lo, step, count, pageLo, pageHi, cut);
  // A line wholly above or below the view draws nothing: the pen only moves
  // to its end. Sides: -1 below, 1 above, 0 within reach of the view.
  int visibleBottom = 0, visibleTop = 0;
  const bool cutY = cut && canvas.VisiblePageY(visibleBottom, visibleTop);
  const int reach = std::abs(static_cast<int>(debelina_)) + 1;
  const auto side = [&](TPoint p) {
    if (!cutY) return 0;
    return p.y < static_cast<long long>(visibleBottom) - reach ? -1
           : p.y > static_cast<long long>(visibleTop) + reach  ? 1
                                                                : 0;
  };
  bool previousOk = false;
  int previousSide = 0;
  for (long long i = take.first; i <= take.last; i += take.stride) {
    const double x = Round48Saturate(lo + static_cast<long double>(step) * i);
    double y = 0;
    bool ok = ValueAt(x, y);
    if (!funkcijaOk_) return;
    if (ok && (y < yLo || y > yHi)) ok = false;
    if (ok) {
      const TPoint p = KS()->WorldToPage({x, y});
      const int pSide = side(p);
      if (!previousOk) previousSide = pSide;
      if (pSide != 0 && pSide == previousSide) {
        canvas.MoveTo(p.x, p.y);
      } else {
        if (!previousOk) canvas.MoveTo(p.x, p.y);
        canvas.LineTo(p.x, p.y);
      }
      previousSide = pSide;
    }
    previousOk = ok;
  }
}

const PropTable& TFunkcija::FunkcijaProperties() {
  using F = TFunkcija;
  static const PropTable table = [] {
    PropTable t = ElementProperties();
    t.push_back(Real48Prop<F, &F::tockNaCm, &F::SetTockNaCm>("tockNaCm"));
    t.push_back(Prop<F, &F::doRoba, &F::SetDoRoba>("doRoba", PropKind::Boolean));
    t.push_back(Real48Prop<F, &F::xMin, &F::SetXMin>("xMin"));
    t.push_back(Real48Prop<F, &F::xMax, &F::SetXMax>("xMax"));
    t.push_back(Prop<F, &F::funkcija, &F::SetFunkcija>("funkcija", PropKind::String));
    t.push_back(Prop<F, &F::debelina, &F::SetDebelina>("debelina", PropKind::Integer, true));
    t.push_back(Prop<F, &F::barva, &F::SetBarva>("barva", PropKind::Color));
    return t;
  }();
  return table;
}

const PropTable& TFunkcija::Properties() const { return FunkcijaProperties(); }

TGraphFaultWatch::TGraphFaultWatch(const TSlika& picture) {
  for (int i = 0; i < picture.Count(); ++i)
    if (const auto* f = dynamic_cast<const TFunkcija*>(picture.Element(i)); f && f->funkcijaOk())
      drawable_.push_back(f);
}

std::vector<const TFunkcija*> TGraphFaultWatch::Failed() {
  std::vector<const TFunkcija*> failed;
  const auto off = std::stable_partition(drawable_.begin(), drawable_.end(),
                                         [](const TFunkcija* f) { return f->funkcijaOk(); });
  failed.assign(off, drawable_.end());
  drawable_.erase(off, drawable_.end());
  return failed;
}
