#pragma once
// The regression line of a point set.
#include <string>

#include "model/Funkcija.h"

class TTocke;

// The regression line of a point set: a function element whose formula the
// point set writes.
class TRegresija : public TFunkcija {
 public:
  explicit TRegresija(TComponent* owner) : TFunkcija(owner) {}
  ~TRegresija() override;
  static TRegresija* Create(TComponent* owner, TKoordinatniS* ks, TTocke* tocke);

  const char* ClassName() const override { return "TRegresija"; }
  void Notification(TComponent* component, TOperation operation) override;
  const PropTable& Properties() const override;

  Telement* tocke() const { return tocke_; }
  // Raises EInvalidCast for a component that is not an element.
  void SetTocke(TComponent* tocke);

 private:
  Telement* tocke_ = nullptr;
};
