#include "model/Regresija.h"

#include "model/Tocke.h"
#include "platform/Exceptions.h"

TRegresija* TRegresija::Create(TComponent* owner, TKoordinatniS* ks, TTocke* tocke) {
  auto r = Construct<TRegresija>(owner);
  r->SetDefaults(ks);
  r->SetReference(r->tocke_, static_cast<Telement*>(tocke));
  return r.release();
}

TRegresija::~TRegresija() {
  // The point set no longer shows a line; one whose line is another element
  // (only in a damaged file) keeps that one.
  if (auto* set = dynamic_cast<TTocke*>(tocke_))
    if (set->regresijaF() == this || set->regresijaF() == nullptr) set->ForgetRegression();
}

void TRegresija::Notification(TComponent* component, TOperation operation) {
  TFunkcija::Notification(component, operation);
  // A line whose point set is deleted stays as a plain function graph.
  if (operation == TOperation::Remove && component == tocke_) tocke_ = nullptr;
}

void TRegresija::SetTocke(TComponent* tocke) {
  if (tocke && !dynamic_cast<Telement*>(tocke)) throw EInvalidCast("Invalid class typecast");
  SetReference(tocke_, static_cast<Telement*>(tocke));
}

const PropTable& TRegresija::Properties() const {
  using R = TRegresija;
  static const PropTable table = [] {
    PropTable t = FunkcijaProperties();
    t.push_back(Prop<R, &R::tocke, &R::SetTocke>("tocke", PropKind::Reference));
    return t;
  }();
  return table;
}
