// The table of element kinds: every element of a picture is of the kind its
// row says, the registry makes each kind from its class name, and the names
// and tools follow the rows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/Document.h"
#include "model/ElementKinds.h"
#include "model/Elementi.h"

namespace {

// A picture with an element of every kind.
struct TEveryKind {
  // The order matters: the system comes first because the function and the point set are created
  // in it, and the regression line enters the picture after f, which the stepping test relies on.
  TEveryKind() {
    ks = TKoordinatniS::Create(&picture, {300, 300});
    f = TFunkcija::Create(&picture, ks);
    set = TTocke::Create(&picture, ks);
    set->SetDrawRegresija(true);
    label = TNapis::Create(&picture, {100, 100});
  }
  // Being a member with an initializer, the picture is built before the constructor body adds
  // elements to it. The plain pointers below are never deleted here.
  TSlika picture{nullptr, nullptr};
  TKoordinatniS* ks;
  TFunkcija* f;
  TTocke* set;
  TNapis* label;
};

TEST(ElementKinds, EachElementIsOfItsRowsKindWithItsNameAndTool) {
  TEveryKind doc;
  struct TCase {
    const Telement* element;
    TElementKind kind;
    const char* longName;
    TElementKind tool;
    bool deletable;
  };
  // Tool and kind differ in two rows: an axis has no tool, and a regression line answers to the
  // function tool. A null longName skips the name check, as for the axis.
  const TCase cases[] = {
      {doc.picture.Prostor(), TElementKind::Prostor, "Prostor", TElementKind::Prostor, false},
      {doc.ks, TElementKind::KoordinatniS, "Koordinatni sistem", TElementKind::KoordinatniS, false},
      {doc.ks->X(), TElementKind::KoordinatnaOs, nullptr, TElementKind::None, false},
      {doc.f, TElementKind::Funkcija, "Funkcija", TElementKind::Funkcija, true},
      {doc.set, TElementKind::Tocke, "Točke", TElementKind::Tocke, true},
      {doc.set->regresijaF(), TElementKind::Regresija, "Regresija", TElementKind::Funkcija, true},
      {doc.label, TElementKind::Napis, "Napis", TElementKind::Napis, true},
  };
  // Collects the kinds checked, so a row added to ElementKinds() without a case here fails the
  // last loop.
  std::set<TElementKind> met;
  for (const TCase& c : cases) {
    ASSERT_NE(c.element, nullptr);
    SCOPED_TRACE(c.element->ClassName());
    EXPECT_EQ(KindOf(c.element), c.kind);
    const TElementKindRow& row = KindRow(c.kind);
    EXPECT_EQ(row.tool, c.tool);
    EXPECT_EQ(row.deletable, c.deletable);
    if (c.longName) {
      EXPECT_EQ(c.element->longName(), c.longName);
    }
    met.insert(c.kind);
  }
  // Every kind of the table is met above.
  for (const TElementKindRow& row : ElementKinds()) EXPECT_TRUE(met.count(row.kind)) << row.className;
  EXPECT_EQ(KindOf(nullptr), TElementKind::None);
}

TEST(ElementKinds, TheRegistryMakesEachKindFromItsClassName) {
  // Registration has to come before the lookups by class name below.
  RegisterElementClasses();
  TSlika owner(nullptr, nullptr);
  for (const TElementKindRow& row : ElementKinds()) {
    SCOPED_TRACE(row.className);
    const ComponentFactory make = FindComponentClass(row.className);
    ASSERT_TRUE(make);
    // Made without an owner, so the unique_ptr alone frees it.
    std::unique_ptr<TComponent> made(make(nullptr));
    EXPECT_STREQ(made->ClassName(), row.className);
    // If the made object were no Telement, the cast would give null and KindOf would return None,
    // failing the comparison.
    EXPECT_EQ(KindOf(dynamic_cast<Telement*>(made.get())), row.kind);
  }
}

TEST(ElementKinds, EachToolThatAddsMakesItsKindInTheCoordinateSystem) {
  TEveryKind doc;
  for (const TElementKindRow& row : ElementKinds()) {
    // Kinds that no tool adds have a null createInKS, which must not be called.
    if (!row.createInKS) continue;
    SCOPED_TRACE(row.className);
    Telement* made = row.createInKS(&doc.picture, doc.ks);
    EXPECT_EQ(KindOf(made), row.kind);
    EXPECT_EQ(made->Owner(), &doc.picture);
  }
}

TEST(ElementKinds, PanelsStepThroughTheirKindWithRegressionLinesAmongTheFunctions) {
  TEveryKind doc;
  // Created last, so stepping from f must pass over the point set to reach the regression line,
  // then over the label to reach g.
  TFunkcija* g = TFunkcija::Create(&doc.picture, doc.ks);
  const TSlika::ClassTest functions = KindRow(TElementKind::Funkcija).steps;
  ASSERT_NE(functions, nullptr);
  // Sharing the same test function is what puts both kinds in one sequence.
  EXPECT_EQ(KindRow(TElementKind::Regresija).steps, functions);
  EXPECT_EQ(doc.picture.NextOfClass(doc.f, functions), doc.set->regresijaF());
  EXPECT_EQ(doc.picture.NextOfClass(doc.set->regresijaF(), functions), g);
  EXPECT_EQ(KindRow(TElementKind::Prostor).steps, nullptr);
  EXPECT_EQ(KindRow(TElementKind::KoordinatniS).steps, nullptr);
}

}  // namespace
