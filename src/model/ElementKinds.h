#pragma once
// The kinds of element, one row each: the one place that says what an
// element is. The class registry, the document reader, the element list's
// names and the window's own table of kinds (keyed by the same kind) read
// it; no other code asks an element for its class.
//
// A new kind of element is its class and one row here (and one in the
// window's table).
#include <vector>

#include "model/Slika.h"

class TComponent;
class TKoordinatniS;
class Telement;

enum class TElementKind { None, KoordinatniS, KoordinatnaOs, Funkcija, Prostor, Tocke, Regresija, Napis };

struct TElementKindRow {
  TElementKind kind;
  // The registered class name, as documents name it.
  const char* className;
  // The base of the element's long name ("Točke 2"), marked for translation
  // in the context "Elements"; null where the long name is the type name.
  const char* displayName;
  // What the document reader makes for the class name.
  TComponent* (*make)(TComponent* owner);
  // A new element of this kind in the picture for a coordinate system, as
  // its tool makes it; null where its tool does something else.
  Telement* (*createInKS)(TSlika* picture, TKoordinatniS* ks);
  // A new element of this kind at a page point, as its tool places it by a
  // click; null where its tool places none.
  Telement* (*createAt)(TSlika* picture, TRealPoint at);
  // The kind whose tool shows the element as selected (a regression line's
  // is the function tool); None when no tool does.
  TElementKind tool;
  // The elements that previous and next on the element's panel step
  // through; null when its panel does not step.
  TSlika::ClassTest steps;
  // The delete command takes it.
  bool deletable;
};

// Every kind, in the order the classes are registered after Telement and
// TSlika.
const std::vector<TElementKindRow>& ElementKinds();
// The row of a kind; the row of None is a row of nulls.
const TElementKindRow& KindRow(TElementKind kind);
// The kind of an element by its class; None for none.
TElementKind KindOf(const Telement* element);
