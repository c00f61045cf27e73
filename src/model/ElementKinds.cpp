/*
 * Keeps the table that ties each element kind to its class name, display name and factory
 * functions, and finds rows by kind or by element. Small adapter functions give the classes'
 * differing constructors and Create methods the pointer types the rows hold. Both lookups scan the
 * table and fall back to None when nothing matches.
 */
#include "model/ElementKinds.h"

#include <cstring>

#include "model/Elementi.h"
#include "platform/Translate.h"

namespace {
template <typename T>
TComponent* Make(TComponent* owner) {
  return new T(owner);
}

// A wrapper is needed because a Create such as TFunkcija's takes a TComponent* owner, so its
// address does not fit the row's pointer type.
template <typename T>
Telement* CreateInKS(TSlika* picture, TKoordinatniS* ks) {
  return T::Create(picture, ks);
}

Telement* SystemAt(TSlika* picture, TRealPoint origin) { return TKoordinatniS::Create(picture, origin); }

// A label placed by its tool says what it is until the user types over it.
Telement* LabelAt(TSlika* picture, TRealPoint at) {
  TNapis* label = TNapis::Create(picture, at);
  label->SetNapis(Translate("Elements", "Napis"));
  return label;
}

std::vector<TElementKindRow> MakeTable() {
  using K = TElementKind;
  // Rows are filled by position and must follow the field order of TElementKindRow. Regresija
  // keeps its own kind but uses the function tool and steps through functions.
  return {
      {K::KoordinatniS, "TKoordinatniS", VEZLA_NOOP("Elements", "Koordinatni sistem"), &Make<TKoordinatniS>,
       nullptr, &SystemAt, K::KoordinatniS, nullptr, false},
      {K::KoordinatnaOs, "TKoordinatnaOs", nullptr, &Make<TKoordinatnaOs>, nullptr, nullptr, K::None, nullptr, false},
      {K::Funkcija, "TFunkcija", VEZLA_NOOP("Elements", "Funkcija"), &Make<TFunkcija>, &CreateInKS<TFunkcija>, nullptr,
       K::Funkcija, &TSlika::IsA<TFunkcija>, true},
      {K::Prostor, "TProstor", VEZLA_NOOP("Elements", "Prostor"), &Make<TProstor>, nullptr, nullptr, K::Prostor, nullptr,
       false},
      {K::Tocke, "TTocke", VEZLA_NOOP("Elements", "Točke"), &Make<TTocke>, &CreateInKS<TTocke>, nullptr, K::Tocke,
       &TSlika::IsA<TTocke>, true},
      {K::Regresija, "TRegresija", VEZLA_NOOP("Elements", "Regresija"), &Make<TRegresija>, nullptr, nullptr, K::Funkcija,
       &TSlika::IsA<TFunkcija>, true},
      {K::Napis, "TNapis", VEZLA_NOOP("Elements", "Napis"), &Make<TNapis>, nullptr, &LabelAt, K::Napis,
       &TSlika::IsA<TNapis>, true},
  };
}
}  // namespace

const std::vector<TElementKindRow>& ElementKinds() {
  // Built on the first call and constant from then on, so references to its rows stay valid.
  static const std::vector<TElementKindRow> table = MakeTable();
  return table;
}

const TElementKindRow& KindRow(TElementKind kind) {
  for (const TElementKindRow& row : ElementKinds())
    if (row.kind == kind) return row;
  // Callers always get a row, but must test its pointers for null before using them.
  static const TElementKindRow none{TElementKind::None, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    TElementKind::None, nullptr, false};
  return none;
}

TElementKind KindOf(const Telement* element) {
  if (!element) return TElementKind::None;
  const char* name = element->ClassName();
  for (const TElementKindRow& row : ElementKinds())
    if (std::strcmp(row.className, name) == 0) return row.kind;
  return TElementKind::None;
}
