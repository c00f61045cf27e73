/*
 * Gives every element its link to the picture, its unique name, its coordinate system reference
 * and the base property tables. Construction has two steps: the plain constructor only sets the
 * owner, and InitElement then finds the picture, picks a name and reports the element. An element
 * read from a document gets its picture link in Loaded instead. Derived classes extend the
 * property tables by copying them.
 */
#include "model/Element.h"

#include <cmath>
#include <random>

#include "formula/Utils.h"
#include "model/ElementKinds.h"
#include "model/KoordinatniS.h"
#include "model/Slika.h"
#include "platform/Exceptions.h"
#include "platform/Text.h"

// The order is fixed by the bits of a font style set: the document writer uses the bit number as
// index.
const char* const kFontStyleNames[4] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

Telement::Telement(TComponent* owner) : TComponent(owner) {}

Telement::~Telement() = default;

void Telement::InitElement() {
  slika_ = FindPicture(Owner());
  MakeUniqueName();
  // Last, so that the picture is told of an element that already has its names.
  if (slika_) slika_->ElementAdded(this);
}

std::string Telement::TypeName() const {
  std::string name = ClassName();
  return name.size() > 1 ? name.substr(1, 100) : std::string();
}

std::string Telement::DisplayName() const {
  const char* name = KindRow(KindOf(this)).displayName;
  return name ? std::string(name) : TypeName();
}

void Telement::MakeUniqueName() {
  const std::string base = TypeName();
  const TComponent* scope = Owner() ? Owner() : this;
  // Tries the bare type name first, then numbers from 2: Funkcija, Funkcija2, up to Funkcija200.
  // The long name takes the same number, and trimming removes the blank left when there is none.
  for (int i = 1; i <= 200; ++i) {
    const std::string suffix = i == 1 ? std::string() : std::to_string(i);
    if (!scope->FindComponent(base + suffix)) {
      SetName(base + suffix);
      longName_ = TrimBlanks(DisplayName() + " " + suffix);
      return;
    }
  }
  // With all 200 names taken, the name is drawn from a0 to a19999 and serves as the long name too.
  static std::minstd_rand random(std::random_device{}());
  const std::string name = "a" + std::to_string(random() % 20000);
  SetName(name);
  longName_ = name;
}

void Telement::Draw(TCanvas&) {}

void Telement::Changed() {
  // A picture being destroyed is not asked to repaint.
  if (slika_ && !slika_->HasState(csDestroying)) slika_->InvalidateView(this);
}

bool Telement::PageToWorld(TRealPoint&) const { return true; }

TPoint Telement::WorldToPage(TRealPoint point) const {
  return {TruncToPage(point.x), TruncToPage(point.y)};
}

void Telement::Loaded() {
  TComponent::Loaded();
  slika_ = FindPicture(Owner());
}

void Telement::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Drops the link when the coordinate system goes, so that ks_ does not dangle.
  if (operation == TOperation::Remove && component == ks_) ks_ = nullptr;
}

void Telement::SetKS(TKoordinatniS* ks) { SetReference(ks_, ks); }

void Telement::SetStreamKS(TComponent* ks) {
  // Null passes and clears the link. The check is what makes the static_cast below valid.
  if (ks && !dynamic_cast<TKoordinatniS*>(ks)) throw EInvalidCast("Invalid class typecast");
  SetKS(static_cast<TKoordinatniS*>(ks));
}

void Telement::SetLongName(const std::string& name) { longName_ = TruncateCp1250(name, 255); }

TSlika* Telement::FindPicture(TComponent* component) {
  // The search starts at the component itself, so a picture passed in is its own answer.
  for (TComponent* c = component; c; c = c->Owner())
    if (auto* s = dynamic_cast<TSlika*>(c)) return s;
  return nullptr;
}

const PropTable& ComponentProperties() {
  static const PropTable table = [] {
    PropInfo name = MakeProp(
        "Name", PropKind::String, [](const TComponent& c) -> PropValue { return c.Name(); },
        [](TComponent& c, const PropValue& v) { c.SetName(std::get<std::string>(v)); });
    name.written = false;
    PropInfo tag = MakeProp(
        "Tag", PropKind::Integer, [](const TComponent& c) -> PropValue { return c.Tag; },
        [](TComponent& c, const PropValue& v) { c.Tag = std::get<std::int32_t>(v); });
    // A Tag of 0 is left out of the document.
    tag.defaultZero = true;
    return PropTable{name, tag};
  }();
  return table;
}

const PropTable& Telement::ElementProperties() {
  static const PropTable table = [] {
    // A copy, so the additions stay out of the shared base table. Table order is also the order in
    // the file.
    PropTable t = ComponentProperties();
    t.push_back(Prop<Telement, &Telement::KS, &Telement::SetStreamKS>("StreamKS", PropKind::Reference));
    t.push_back(Prop<Telement, &Telement::longName, &Telement::SetLongName>("longName", PropKind::String));
    return t;
  }();
  return table;
}

const PropTable& Telement::Properties() const { return ElementProperties(); }
