/*
 * Maps points between the page and the world of a pair of axes, and holds the look those axes
 * share. Each coordinate is converted on its own by the origin, scale and direction of its axis;
 * without both axes the mapping falls back to plain page behaviour. The axes are separate
 * components, so their pointers are cleared when they are removed, and the other elements of the
 * owner are told when the system goes. Setters repaint only when a value really changes.
 */
#include "model/KoordinatniS.h"

#include <cmath>

#include "formula/Real48.h"
#include "formula/Utils.h"
#include "model/KoordinatnaOs.h"
#include "model/Prostor.h"
#include "model/Slika.h"
#include "platform/Exceptions.h"
#include "platform/Text.h"

TKoordinatniS* TKoordinatniS::Create(TComponent* owner, TRealPoint origin) {
  auto ks = Construct<TKoordinatniS>(owner);
  // A system whose axes cannot all be made goes with the axes it has; the
  // list box showed it already and shows the picture as it was again.
  try {
    ks->SetX(TKoordinatnaOs::Create(owner, ks.get(), true, origin.x));
    ks->SetY(TKoordinatnaOs::Create(owner, ks.get(), false, origin.y));
  } catch (...) {
    // If the first axis failed, X() is null and the delete does nothing; if the second failed, X
    // is the one axis made.
    delete ks->X();
    // Fetched before the reset, which destroys the system it is asked from.
    TSlika* picture = ks->Slika();
    ks.reset();
    if (picture) picture->RefreshList();
    throw;
  }
  // Width is in page units, so 4 is 0.4 mm.
  ks->debelina_ = 4;
  ks->barva_ = clBlack;
  ks->prozorne_ = true;
  ks->fontSize_ = 20;
  ks->fontName_ = "Times New Roman CE";
  ks->fontStyle_ = 0;
  return ks.release();
}

TKoordinatniS::~TKoordinatniS() {
  TComponent* owner = Owner();
  // When the owner itself is being destroyed its other elements go too, so there is nobody worth
  // telling.
  if (!owner || owner->HasState(csDestroying)) return;
  // The loop counts through the owner's live list, so SystemGoing must not add or remove
  // components there.
  for (int i = 0; i < owner->ComponentCount(); ++i)
    if (auto* e = dynamic_cast<Telement*>(owner->Components(i)); e && e != this) e->SystemGoing(*this);
}

// The picture's drawing pass draws the two axes itself, each once; this is
// for a caller that draws the system alone.
void TKoordinatniS::Draw(TCanvas& canvas) {
  if (x_) x_->Draw(canvas);
  if (y_) y_->Draw(canvas);
}

namespace {
// With the origin at 1000 and scale 0.01, page 1250 gives 2.5, or -2.5 on a reversed axis.
double AxisToWorld(const TKoordinatnaOs* axis, double page) {
  long double w = (static_cast<long double>(page) - axis->Odmik()) * axis->Merilo();
  if (axis->obrnjena()) w = -w;
  return Round48Saturate(w);
}

// The inverse of AxisToWorld, rounded to a whole page unit: 2.5 goes back to 1250, or to 750 when
// reversed.
int WorldToAxis(const TKoordinatnaOs* axis, double world) {
  const long double w = axis->obrnjena() ? -static_cast<long double>(world) : world;
  // The scale can be zero until the axis's Loaded has repaired it; all values then fall on the
  // origin instead of dividing by zero.
  if (axis->Merilo() == 0) return RoundToPage(axis->Odmik());
  return RoundToPage(w / axis->Merilo() + axis->Odmik());
}
}  // namespace

bool TKoordinatniS::PageToWorld(TRealPoint& point) const {
  // Without both axes the point stays as it was, and the conversion still counts as done.
  if (!HasAxes()) return true;
  point.x = AxisToWorld(x_, point.x);
  point.y = AxisToWorld(y_, point.y);
  return true;
}

TPoint TKoordinatniS::WorldToPage(TRealPoint point) const {
  if (!HasAxes()) return Telement::WorldToPage(point);
  return {WorldToAxis(x_, point.x), WorldToAxis(y_, point.y)};
}

void TKoordinatniS::Notification(TComponent* component, TOperation operation) {
  Telement::Notification(component, operation);
  // An axis may be removed on its own. Clearing its pointer makes HasAxes false, which stops
  // mapping and drawing from using a destroyed axis.
  if (operation != TOperation::Remove) return;
  if (component == x_) x_ = nullptr;
  if (component == y_) y_ = nullptr;
}

void TKoordinatniS::SetX(TComponent* axis) {
  // Checked first because the static_cast below tests nothing. Null passes and leaves the system
  // without this axis.
  if (axis && !dynamic_cast<TKoordinatnaOs*>(axis)) throw EInvalidCast("Invalid class typecast");
  SetReference(x_, static_cast<TKoordinatnaOs*>(axis));
}

void TKoordinatniS::SetY(TComponent* axis) {
  if (axis && !dynamic_cast<TKoordinatnaOs*>(axis)) throw EInvalidCast("Invalid class typecast");
  SetReference(y_, static_cast<TKoordinatnaOs*>(axis));
}

TPoint TKoordinatniS::GetMinSize() const {
  return {x_ ? x_->GetMinSize() : 0, y_ ? y_->GetMinSize() : 0};
}

// World values at the ends of the axes: minus 950 at scale 0.01 gives -9.5. The direction plays no
// part, since lengths are counted from the origin on their own side. A missing axis gives 0.
double TKoordinatniS::XMin() const {
  return x_ ? Round48Saturate(-static_cast<long double>(x_->MinusLength()) * x_->Merilo()) : 0;
}
double TKoordinatniS::XMax() const {
  return x_ ? Round48Saturate(static_cast<long double>(x_->PlusLength()) * x_->Merilo()) : 0;
}
double TKoordinatniS::YMin() const {
  return y_ ? Round48Saturate(-static_cast<long double>(y_->MinusLength()) * y_->Merilo()) : 0;
}
double TKoordinatniS::YMax() const {
  return y_ ? Round48Saturate(static_cast<long double>(y_->PlusLength()) * y_->Merilo()) : 0;
}

TRealPoint TKoordinatniS::GetOrigin() const {
  return {x_ ? x_->Odmik() : 0, y_ ? y_->Odmik() : 0};
}

void TKoordinatniS::SetOrigin(TRealPoint point) {
  if (!HasAxes()) return;
  const TProstor* p = Slika() ? Slika()->Prostor() : nullptr;
  // An origin beyond the far page edge is pulled back to it: 2500 on a width of 2100 becomes 2100.
  // SetOdmik then cuts the lengths to the room left.
  const double x = p ? RMin(point.x, p->Width()) : point.x;
  const double y = p ? RMin(point.y, p->Height()) : point.y;
  if (x != x_->Odmik() || y != y_->Odmik()) {
    x_->SetOdmik(x);
    y_->SetOdmik(y);
  }
}

void TKoordinatniS::SetDebelina(int width) {
  if (width == debelina_) return;
  debelina_ = static_cast<std::int16_t>(width);
  Changed();
}

void TKoordinatniS::SetBarva(TColor color) {
  if (color == barva_) return;
  barva_ = color;
  Changed();
}

void TKoordinatniS::SetProzorne(bool transparent) {
  if (transparent == prozorne_) return;
  prozorne_ = transparent;
  Changed();
}

void TKoordinatniS::SetFontSize(int size) {
  if (size == fontSize_) return;
  fontSize_ = static_cast<std::int16_t>(size);
  Changed();
}

void TKoordinatniS::SetFontName(const std::string& name) {
  // Cut before the comparison; otherwise a name longer than the limit would never equal the stored
  // one and would repaint every time it was set.
  const std::string stored = TruncateCp1250(name, 255);
  if (stored == fontName_) return;
  fontName_ = stored;
  Changed();
}

void TKoordinatniS::SetFontStyle(TFontStyles style) {
  // Unknown bits are dropped before the comparison, so they neither get stored nor cause a
  // repaint.
  style &= fsBold | fsItalic | fsUnderline | fsStrikeOut;
  if (style == fontStyle_) return;
  fontStyle_ = style;
  Changed();
}

const PropTable& TKoordinatniS::Properties() const {
  using K = TKoordinatniS;
  // Built once, on the first call, and shared by all systems; the entries common to elements come
  // first.
  static const PropTable table = [] {
    PropTable t = ElementProperties();
    t.push_back(Prop<K, &K::FontSize, &K::SetFontSize>("FontSize", PropKind::Integer, true));
    t.push_back(Prop<K, &K::FontName, &K::SetFontName>("FontName", PropKind::String));
    t.push_back(Prop<K, &K::FontStyle, &K::SetFontStyle>("FontStyle", PropKind::FontStyles));
    t.push_back(Prop<K, &K::prozorne, &K::SetProzorne>("prozorne", PropKind::Boolean));
    t.push_back(Prop<K, &K::X, &K::SetX>("X", PropKind::Reference));
    t.push_back(Prop<K, &K::Y, &K::SetY>("Y", PropKind::Reference));
    t.push_back(Prop<K, &K::debelina, &K::SetDebelina>("debelina", PropKind::Integer, true));
    t.push_back(Prop<K, &K::barva, &K::SetBarva>("barva", PropKind::Color));
    return t;
  }();
  return table;
}
