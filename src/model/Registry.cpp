#include <mutex>

#include "model/Elementi.h"

namespace {
template <typename T>
TComponent* Make(TComponent* owner) {
  return new T(owner);
}
}  // namespace

void RegisterElementClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterComponentClass("Telement", &Make<Telement>);
    RegisterComponentClass("TSlika", [](TComponent*) -> TComponent* { return TSlika::CreateEmpty(); });
    RegisterComponentClass("TKoordinatniS", &Make<TKoordinatniS>);
    RegisterComponentClass("TKoordinatnaOs", &Make<TKoordinatnaOs>);
    RegisterComponentClass("TFunkcija", &Make<TFunkcija>);
    RegisterComponentClass("TProstor", &Make<TProstor>);
    RegisterComponentClass("TTocke", &Make<TTocke>);
    RegisterComponentClass("TRegresija", &Make<TRegresija>);
    RegisterComponentClass("TNapis", &Make<TNapis>);
  });
}
