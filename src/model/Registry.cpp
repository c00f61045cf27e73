/*
 * Registers a maker for Telement, TSlika and each row of ElementKinds, once only, however often it
 * is called.
 */
#include <mutex>

#include "model/ElementKinds.h"
#include "model/Elementi.h"

void RegisterElementClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterComponentClass("Telement", [](TComponent* owner) -> TComponent* { return new Telement(owner); });
    // The owner passed in is ignored here.
    RegisterComponentClass("TSlika", [](TComponent*) -> TComponent* { return TSlika::CreateEmpty(); });
    for (const TElementKindRow& row : ElementKinds()) RegisterComponentClass(row.className, row.make);
  });
}
