#include "editing/HotSpot.h"

#include <cmath>

#include "editing/HotSpotOwner.h"
#include "formula/Real48.h"
#include "formula/Utils.h"
#include "model/KoordinatnaOs.h"
#include "model/KoordinatniS.h"
#include "platform/PageGeometry.h"
#include "platform/Translate.h"

namespace {

// Drag images span the whole 16-bit page range.
constexpr int kFar = kPageMax;

int Trunc(double v) { return RealPointToPoint({v, 0}).x; }

void VerticalLine(TCanvas& canvas, TRealPoint p) {
  const int x = Trunc(p.x);
  canvas.MoveTo(x, 0);
  canvas.LineTo(x, kFar);
}

void HorizontalLine(TCanvas& canvas, TRealPoint p) {
  const int y = Trunc(p.y);
  canvas.MoveTo(0, y);
  canvas.LineTo(kFar, y);
}

TKoordinatniS* KSOf(const THotSpot& h) { return dynamic_cast<TKoordinatniS*>(h.Element); }

TRealPoint OriginOf(const THotSpot& h) {
  TKoordinatniS* ks = KSOf(h);
  return ks ? ks->GetOrigin() : h.Position;
}

bool Reversed(const TKoordinatnaOs* axis) { return axis && axis->obrnjena(); }

// Keeps v on one side of the origin coordinate o: at or below it when lower
// is set, at or above it otherwise.
double KeepSide(double v, double o, bool lower) { return lower ? RMin(v, o) : RMax(v, o); }

// The distance from the origin, as the axis length a drop sets.
double Length(double v, double o) {
  return std::fabs(static_cast<double>(v - static_cast<long double>(o)));
}

}  // namespace

THotSpot::THotSpot(THotSpotOwner* owner, Telement* element, TRealPoint position,
                   std::string hint)
    : Owner(owner), Position(position), Element(element), Hint(std::move(hint)) {}

void THotSpot::DrawDragImage(TCanvas&, TRealPoint) {}
void THotSpot::Select(bool) {}
void THotSpot::Constrain(TRealPoint&) {}
void THotSpot::DoDrop(TRealPoint p) { Position = p; }

void THotSpot::Drop(TRealPoint p) {
  struct Running {
    THotSpot* h;
    ~Running() {
      --h->dropping_;
      // The drop may have replaced or destroyed this hot spot; now that it
      // has ended the owner may free it.
      if (h->dropping_ == 0 && h->Owner) h->Owner->ReleaseRetired();
    }
  };
  ++dropping_;
  Running running{this};
  DoDrop(p);
}

namespace {

// The white exclusive-or pen of the drag images; the canvas gets its own pen
// back when the drawing step ends, also on an exception.
class TXorPen {
 public:
  explicit TXorPen(TCanvas& canvas) : canvas_(canvas), saved_(canvas.Pen) {
    canvas.Pen.Color = clWhite;
    canvas.Pen.Width = 0;
    canvas.Pen.Style = TPenStyle::Solid;
    canvas.Pen.Mode = TPenMode::Xor;
  }
  ~TXorPen() { canvas_.Pen = saved_; }
  TXorPen(const TXorPen&) = delete;
  TXorPen& operator=(const TXorPen&) = delete;

 private:
  TCanvas& canvas_;
  TPen saved_;
};

}  // namespace

void THotSpot::ShowDragImage(TCanvas& canvas, TRealPoint p) {
  // The image is drawn on whole page units; when it would land where it
  // already is, drawing it and erasing the old one would cancel out and leave
  // a stale mark behind at the next move, so nothing is drawn.
  if (Drawn && RealPointToPoint(p) == RealPointToPoint(DrawnAt)) {
    DrawnAt = p;
    return;
  }
  {
    TXorPen pen(canvas);
    DrawDragImage(canvas, p);
    if (Drawn) DrawDragImage(canvas, DrawnAt);
  }
  Drawn = true;
  DrawnAt = p;
}

void THotSpot::HideDragImage(TCanvas& canvas) {
  if (!Drawn) return;
  Drawn = false;
  TXorPen pen(canvas);
  DrawDragImage(canvas, DrawnAt);
}

void THSHorizontalMove::DrawDragImage(TCanvas& canvas, TRealPoint p) { VerticalLine(canvas, p); }
void THSHorizontalMove::Constrain(TRealPoint& p) { p.y = Position.y; }

void THSVerticalMove::DrawDragImage(TCanvas& canvas, TRealPoint p) { HorizontalLine(canvas, p); }
void THSVerticalMove::Constrain(TRealPoint& p) { p.x = Position.x; }

void THSIzhodisce::DrawDragImage(TCanvas& canvas, TRealPoint p) {
  HorizontalLine(canvas, p);
  VerticalLine(canvas, p);
}

void THSIzhodisce::DoDrop(TRealPoint p) {
  if (TKoordinatniS* ks = KSOf(*this)) ks->SetOrigin(p);
  Position = p;
  // All five positions change: the list this hot spot belongs to is replaced.
  Owner->MakeHotSpots();
  Owner->Refresh();
}

namespace {

// An axis end keeps to its side of the origin: the minus end below (left of)
// it, the plus end above (right of) it, the other way round on a reversed
// axis.
void ConstrainAxisEnd(const THotSpot& h, TRealPoint& p, bool xAxis, bool plus) {
  TKoordinatniS* ks = KSOf(h);
  const bool reversed = Reversed(ks ? (xAxis ? ks->X() : ks->Y()) : nullptr);
  const bool lower = plus == reversed;
  const TRealPoint o = OriginOf(h);
  if (xAxis)
    p.x = KeepSide(p.x, o.x, lower);
  else
    p.y = KeepSide(p.y, o.y, lower);
}

// The dropped end's distance from the origin, read now, becomes the length.
void DropAxisEnd(THotSpot& h, TRealPoint p, bool xAxis, bool plus) {
  if (TKoordinatniS* ks = KSOf(h); ks && ks->HasAxes()) {
    TKoordinatnaOs* axis = xAxis ? ks->X() : ks->Y();
    const TRealPoint o = ks->GetOrigin();
    const double length = xAxis ? Length(p.x, o.x) : Length(p.y, o.y);
    if (plus)
      axis->SetPlusLength(length);
    else
      axis->SetMinusLength(length);
  }
  h.Position = p;
  h.Owner->Refresh();
}

}  // namespace

void THSXMinus::Constrain(TRealPoint& p) {
  THSHorizontalMove::Constrain(p);
  ConstrainAxisEnd(*this, p, true, false);
}

void THSXPlus::Constrain(TRealPoint& p) {
  THSHorizontalMove::Constrain(p);
  ConstrainAxisEnd(*this, p, true, true);
}

void THSYMinus::Constrain(TRealPoint& p) {
  THSVerticalMove::Constrain(p);
  ConstrainAxisEnd(*this, p, false, false);
}

void THSYPlus::Constrain(TRealPoint& p) {
  THSVerticalMove::Constrain(p);
  ConstrainAxisEnd(*this, p, false, true);
}

void THSXMinus::DoDrop(TRealPoint p) { DropAxisEnd(*this, p, true, false); }
void THSXPlus::DoDrop(TRealPoint p) { DropAxisEnd(*this, p, true, true); }
void THSYMinus::DoDrop(TRealPoint p) { DropAxisEnd(*this, p, false, false); }
void THSYPlus::DoDrop(TRealPoint p) { DropAxisEnd(*this, p, false, true); }

THSTocka::THSTocka(THotSpotOwner* owner, Telement* element, TRealPoint position,
                   std::string hint, int index)
    : THotSpot(owner, element, position, std::move(hint)), Index(index) {}

void THSTocka::DrawDragImage(TCanvas& canvas, TRealPoint p) {
  HorizontalLine(canvas, p);
  VerticalLine(canvas, p);
}

void THSTocka::Select(bool on) { Owner->HighlightPoint(Index, on); }

void THSTocka::DoDrop(TRealPoint p) {
  THotSpotOwner* owner = Owner;
  // MovePoint may destroy this hot spot (its freeing waits for the drop to
  // end); from here on only the owner is used.
  owner->MovePoint(Index, p);
  owner->SetCurrent(nullptr);
}

THotSpot* THotSpotList::Add(std::unique_ptr<THotSpot> h) {
  items_.push_back(std::move(h));
  return items_.back().get();
}

std::unique_ptr<THotSpotList> MakeKSHotSpotList(THotSpotOwner* owner, TKoordinatniS* ks) {
  auto list = std::make_unique<THotSpotList>(owner);
  if (!ks || !ks->HasAxes()) return list;
  const TRealPoint o = ks->GetOrigin();
  const TKoordinatnaOs* x = ks->X();
  const TKoordinatnaOs* y = ks->Y();
  const long double kx = x->obrnjena() ? 1 : -1, ky = y->obrnjena() ? 1 : -1;
  auto at = [](long double a, long double b) { return Round48Saturate(a + b); };
  list->Add(std::make_unique<THSIzhodisce>(owner, ks, o, Translate("HotSpot", "Izhodišče koordinatnega sistema")));
  list->Add(std::make_unique<THSXMinus>(owner, ks,
                                        TRealPoint{at(o.x, kx * x->MinusLength()), o.y},
                                        Translate("HotSpot", "Negativni del X osi")));
  list->Add(std::make_unique<THSXPlus>(owner, ks, TRealPoint{at(o.x, -kx * x->PlusLength()), o.y},
                                       Translate("HotSpot", "Pozitivni del X osi")));
  list->Add(std::make_unique<THSYMinus>(owner, ks,
                                        TRealPoint{o.x, at(o.y, ky * y->MinusLength())},
                                        Translate("HotSpot", "Negativni del Y osi")));
  list->Add(std::make_unique<THSYPlus>(owner, ks, TRealPoint{o.x, at(o.y, -ky * y->PlusLength())},
                                       Translate("HotSpot", "Pozitivni del Y osi")));
  return list;
}
