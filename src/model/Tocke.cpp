#include "model/Tocke.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "formula/Real48.h"
#include "model/KoordinatniS.h"
#include "model/Prostor.h"
#include "model/Slika.h"
#include "platform/Exceptions.h"

TTocke* TTocke::Create(TComponent* owner, TKoordinatniS* ks) {
  auto t = Construct<TTocke>(owner);
  t->SetKS(ks);
  t->debelina_ = 0;
  t->barva_ = clBlack;
  return t.release();
}

bool TTocke::PageToWorld(TRealPoint& point) const {
  return KS() ? KS()->PageToWorld(point) : true;
}

void TTocke::Notification(TComponent* component, TOperation operation) {
  Telement::Notification(component, operation);
  if (operation == TOperation::Remove && component == regresijaF_) regresijaF_ = nullptr;
}

void TTocke::Loaded() {
  Telement::Loaded();
  // A damaged document may switch the line on without holding the line
  // element; the set then simply shows no line.
  if (drawRegresija_ && !regresijaF_) drawRegresija_ = false;
}

void TTocke::SetPoint(int i, TRealPoint p) {
  if (i < 0 || i > Count()) return;
  // Points are 6-byte reals, so a point keeps what a save and a load give
  // back; a coordinate beyond that range raises EOverflow and changes nothing.
  p = {Round48(p.x), Round48(p.y)};
  if (i == Count()) {
    points_.push_back(p);
    UpdateRegression();
  }
  // After an append the stored point already equals p, so the fit does not run twice.
  if (points_[i].x != p.x || points_[i].y != p.y) {
    points_[i] = p;
    UpdateRegression();
  }
}

void TTocke::InsertPoint(int i) {
  if (i < 0 || i > Count()) return;
  points_.insert(points_.begin() + i, TRealPoint{0, 0});
  UpdateRegression();
}

void TTocke::DeletePoint(int i) {
  if (i < 0 || i >= Count()) return;
  points_.erase(points_.begin() + i);
  UpdateRegression();
}

void TTocke::ReplacePoints(std::vector<TRealPoint> points) {
  // Rounds the argument first, so a coordinate out of range raises while the old points are still
  // in place. The fit is not run again here.
  for (TRealPoint& p : points) {
    p.x = Round48(p.x);
    p.y = Round48(p.y);
  }
  points_ = std::move(points);
}

// Least squares through means: K = (mean xy - mean x · mean y) / (mean xx - mean x · mean x), N =
// mean y - K · mean x. For (0, 1) and (2, 5) the means are x 1, y 3, xy 5 and xx 2, so K = (5 - 3)
// / (2 - 1) = 2 and N = 3 - 2 = 1. A failed fit changes only regresijaOk_; K and N keep their
// earlier values.
void TTocke::ComputeRegression() {
  if (points_.empty()) {
    regresijaOk_ = false;
    return;
  }
  regresijaOk_ = true;
  try {
    double sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (const TRealPoint& p : points_) {
      sx = Round48(static_cast<long double>(sx) + p.x);
      sy = Round48(static_cast<long double>(sy) + p.y);
      sxy = Round48(sxy + static_cast<long double>(p.x) * p.y);
      sxx = Round48(sxx + static_cast<long double>(p.x) * p.x);
    }
    const long double n = Count();
    const double mx = Round48(sx / n), my = Round48(sy / n);
    const double mxy = Round48(sxy / n), mxx = Round48(sxx / n);
    // The variance of x: it is 0 for a single point or for points straight above each other, where
    // no slope exists.
    const long double d = mxx - static_cast<long double>(mx) * mx;
    if (std::fabs(d) < 1e-10L) {
      regresijaOk_ = false;
      return;
    }
    const double k = static_cast<double>((mxy - static_cast<long double>(mx) * my) / d);
    const double nn = static_cast<double>(my - static_cast<long double>(mx) * k);
    // A line that no formula can carry (beyond the 6-byte range) has nothing
    // to draw: the fit does not count.
    if (TTocke::RegressionFormula(k, nn).empty()) {
      regresijaOk_ = false;
      return;
    }
    regresijaK_ = k;
    regresijaN_ = nn;
  } catch (const EMathError&) {
    regresijaOk_ = false;
  }
}

// Scientific form with 14 decimals gives 15 digits, which the exponent then lays out: 1200 is 12
// with exponent 3, so two zeros follow; -3.25 is 325 with exponent 0, so the point goes after the
// 3; 0.05 is 5 with exponent -2, so "0.0" precedes it. Zero, infinity and NaN give "0".
std::string FormatGeneral15(double v) {
  if (v == 0 || !std::isfinite(v)) return "0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  std::string s(buf, r.ptr);
  std::string sign;
  if (s[0] == '-') {
    sign = "-";
    s.erase(0, 1);
  }
  const std::size_t e = s.find('e');
  const int exp = std::stoi(s.substr(e + 1));
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  if (exp >= 0) {
    const std::size_t intLen = static_cast<std::size_t>(exp) + 1;
    if (digits.size() <= intLen) {
      out = digits + std::string(intLen - digits.size(), '0');
    } else {
      out = digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
  } else {
    out = "0." + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
  }
  return sign + out;
}

std::string TTocke::RegressionFormula(double k, double n) {
  // Beyond the 6-byte range the formula could not be evaluated anyway; an
  // empty text leaves the line undrawn.
  auto inRange = [](double v) { return std::isfinite(v) && std::fabs(v) <= kReal48Max; };
  if (!inRange(k) || !inRange(n)) return {};
  std::string text = FormatGeneral15(k) + "*x";
  // A negative N brings its own sign: K 2 and N -3 give 2*x-3.
  if (n >= 0) text += "+";
  return text + FormatGeneral15(n);
}

void TTocke::UpdateRegression() {
  if (!drawRegresija_) return;
  ComputeRegression();
  // Without a valid fit the line gets an empty formula, but the element stays for the next edit.
  const std::string text = regresijaOk_ ? RegressionFormula(regresijaK_, regresijaN_) : "";
  if (regresijaF_) regresijaF_->SetFunkcija(text);
  Changed();
}

// Runs from the line's destructor, so it only drops the pointer and must not touch the line.
void TTocke::ForgetRegression() {
  regresijaOk_ = false;
  drawRegresija_ = false;
  regresijaF_ = nullptr;
  Changed();
}

void TTocke::SetDrawRegresija(bool b) {
  // Writes the requested value on every way out, return or exception, after the line's destructor
  // or the code below has changed the flag.
  struct Settle {
    TTocke* self;
    bool value;
    ~Settle() { self->drawRegresija_ = value; }
  } settle{this, b};
  if (!b && regresijaF_) {
    TRegresija* line = regresijaF_;
    if (Slika())
      Slika()->DeleteElement(line);
    else
      delete line;
    regresijaF_ = nullptr;
    drawRegresija_ = false;
  }
  // While a document is read only the flag is kept: the line element comes from the document, and
  // Loaded drops the flag if it did not.
  if (b && !drawRegresija_ && !Reading()) {
    TComponent* owner = Slika() ? static_cast<TComponent*>(Slika()) : Owner();
    if (!owner) return;
    try {
      SetReference(regresijaF_, TRegresija::Create(owner, KS(), this));
    } catch (...) {
      settle.value = false;  // no line could be made: none is shown
      throw;
    }
    // UpdateRegression returns at once unless the flag is on, and settle would set it only later.
    drawRegresija_ = true;
    UpdateRegression();
  }
}

void TTocke::SetRegresijaF(TComponent* f) {
  if (f && !dynamic_cast<TRegresija*>(f)) throw EInvalidCast("Invalid class typecast");
  SetReference(regresijaF_, static_cast<TRegresija*>(f));
}

void TTocke::SetDebelina(int w) {
  if (w == debelina_) return;
  debelina_ = static_cast<std::int16_t>(w);
  Changed();
}

void TTocke::SetBarva(TColor c) {
  if (c == barva_) return;
  barva_ = c;
  Changed();
}

void TTocke::DrawMarker(TCanvas& canvas, TPoint p, bool highlighted) {
  const TProstor* space = Slika() ? Slika()->Prostor() : nullptr;
  if (!space) return;
  if (p.x < 0 || p.x > space->Width() || p.y < 0 || p.y > space->Height()) return;
  const TColor remembered = canvas.Pen.Color;
  canvas.Pen.Width = debelina_;
  if (!highlighted)
    canvas.Pen.Color = barva_;
  else
    canvas.Pen.Color = barva_ == clBlack ? clRed : (barva_ ^ 0x00FFFFFF);
  // A point on the edge of a page of the largest size would reach past the
  // 16-bit range with its strokes.
  const int left = ClampToPage(p.x - static_cast<long>(kMarkerReach)),
            right = ClampToPage(p.x + static_cast<long>(kMarkerReach));
  const int bottom = ClampToPage(p.y - static_cast<long>(kMarkerReach)),
            top = ClampToPage(p.y + static_cast<long>(kMarkerReach));
  canvas.MoveTo(left, bottom);
  canvas.LineTo(right, top);
  canvas.MoveTo(right, bottom);
  canvas.LineTo(left, top);
  if (canvas.Pen.Color != remembered) canvas.Pen.Color = remembered;
}

namespace {
// The world values of one axis beyond which a point's page place lies
// outside [low, high]: two world values whose page places lie beyond those
// ends, one on each side. The mapping keeps the order of values (or turns
// it round), so whatever lies past one of them lies past the page end
// beside it; no rounding needs to be trusted.
struct TWorldBand {
  bool on = false;
  double below = 0, above = 0;
  bool Outside(double w) const { return on && (w < below || w > above); }
};

TWorldBand BandOf(double a, double b, int pageA, int pageB, int low, int high) {
  if (a > b) {
    std::swap(a, b);
    std::swap(pageA, pageB);
  }
  const bool beyond = (pageA < low && pageB > high) || (pageA > high && pageB < low);
  return {beyond && a < b, a, b};
}
}  // namespace

void TTocke::Draw(TCanvas& canvas) {
  if (!KS()) return;
  // On a view only the markers that can reach it are drawn: at a high zoom
  // most of a large set lies outside. The range is asked with the markers'
  // pen and widened by their reach from the point.
  const int pen = canvas.Pen.Width;
  canvas.Pen.Width = debelina_;
  int left = 0, right = 0, bottom = 0, top = 0;
  const bool cut = canvas.VisiblePageX(left, right) && canvas.VisiblePageY(bottom, top);
  canvas.Pen.Width = pen;
  const TProstor* space = Slika() ? Slika()->Prostor() : nullptr;
  if (!cut || !space) {
    for (const TRealPoint& p : points_) DrawMarker(canvas, KS()->WorldToPage(p), false);
    return;
  }
  left -= kMarkerReach;
  right += kMarkerReach;
  bottom -= kMarkerReach;
  top += kMarkerReach;
  // Most points of a large set are told to be outside by their world values
  // alone, without their page places.
  TRealPoint low{static_cast<double>(left) - 2, static_cast<double>(bottom) - 2};
  TRealPoint high{static_cast<double>(right) + 2, static_cast<double>(top) + 2};
  TWorldBand bandX, bandY;
  if (KS()->PageToWorld(low) && KS()->PageToWorld(high)) {
    const TPoint pageLow = KS()->WorldToPage(low), pageHigh = KS()->WorldToPage(high);
    bandX = BandOf(low.x, high.x, pageLow.x, pageHigh.x, left, right);
    bandY = BandOf(low.y, high.y, pageLow.y, pageHigh.y, bottom, top);
  }
  for (const TRealPoint& point : points_) {
    if (bandX.Outside(point.x) || bandY.Outside(point.y)) continue;
    const TPoint p = KS()->WorldToPage(point);
    if (p.x < left || p.x > right || p.y < bottom || p.y > top) continue;
    DrawMarker(canvas, p, false);
  }
  // A marker left out would not have changed a pixel, but drawing one on
  // the page sets the pen's width: the pen is left as drawing them all
  // would have left it.
  if (canvas.Pen.Width == debelina_) return;
  for (const TRealPoint& point : points_) {
    const TPoint p = KS()->WorldToPage(point);
    if (p.x >= 0 && p.x <= space->Width() && p.y >= 0 && p.y <= space->Height()) {
      canvas.Pen.Width = debelina_;
      return;
    }
  }
}

void TTocke::DrawPoint(TCanvas* canvas, int i, bool highlighted) {
  if (i < 0 || i >= Count() || !KS()) return;
  // The view may have no canvas to give, hence the second test.
  if (!canvas && Slika() && Slika()->View()) canvas = Slika()->View()->Canvas();
  if (!canvas) return;
  DrawMarker(*canvas, KS()->WorldToPage(points_[i]), highlighted);
}

const PropTable& TTocke::Properties() const {
  using T = TTocke;
  static const PropTable table = [] {
    PropTable t = ElementProperties();
    t.push_back(Prop<T, &T::debelina, &T::SetDebelina>("debelina", PropKind::Integer, true));
    t.push_back(Prop<T, &T::barva, &T::SetBarva>("barva", PropKind::Color));
    t.push_back(ReadOnlyProp<T, &T::regresijaK>("regresijaK", PropKind::Real));
    t.push_back(ReadOnlyProp<T, &T::regresijaN>("regresijaN", PropKind::Real));
    t.push_back(Prop<T, &T::regresijaOk, &T::SetRegresijaOk>("regresijaOk", PropKind::Boolean));
    t.push_back(Prop<T, &T::drawRegresija, &T::SetDrawRegresija>("drawRegresija", PropKind::Boolean));
    t.push_back(Prop<T, &T::regresijaF, &T::SetRegresijaF>("regresijaF", PropKind::Reference));
    return t;
  }();
  return table;
}
