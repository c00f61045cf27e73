// The picture: naming, selection, navigation, deletion, the element list,
// the page size and the conversions between pixels and page units.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "formula/Real48.h"
#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Exceptions.h"

namespace {

// Collects the internal names in picture order, so that one comparison checks names, order and
// count together.
std::vector<std::string> Names(const TSlika& picture) {
  std::vector<std::string> out;
  for (int i = 0; i < picture.Count(); ++i) out.push_back(picture.Element(i)->Name());
  return out;
}

// The same walk for the names shown to the user. They differ from the internal ones: the second
// system is "KoordinatniS2" inside but "Koordinatni sistem 2" here, with a blank before the
// number.
std::vector<std::string> LongNames(const TSlika& picture) {
  std::vector<std::string> out;
  for (int i = 0; i < picture.Count(); ++i) out.push_back(picture.Element(i)->longName());
  return out;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(PictureNames, NewPictureHoldsOnlyTheSelectedSpace) {
  // The picture keeps a pointer to this list. Locals are destroyed in reverse order, so declaring
  // the list first keeps it alive longer than the picture; the other tests with a list or a view
  // keep this order too.
  FakeList list;
  TSlika picture(nullptr, &list);
  ASSERT_EQ(picture.Count(), 1);
  EXPECT_EQ(picture.Element(0), picture.Prostor());
  EXPECT_EQ(picture.Prostor()->Name(), "Prostor");
  EXPECT_EQ(picture.Prostor()->longName(), "Prostor");
  EXPECT_EQ(picture.Selected(), picture.Prostor());
  EXPECT_EQ(list.items, Strings{"Prostor"});
  EXPECT_EQ(list.index, 0);
}

TEST(PictureNames, EachClassCountsItsOwnNames) {
  FakeList list;
  TSlika picture(nullptr, &list);
  // Creating a system also adds its two axes straight after it. Two systems therefore take indexes
  // 1 to 6, and the axis numbers run on across systems: the second one gets axes 3 and 4.
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* ks2 = TKoordinatniS::Create(&picture, {100, 100});
  TFunkcija::Create(&picture, ks);
  TFunkcija::Create(&picture, ks2);
  auto* set = TTocke::Create(&picture, ks);
  // Switching the regression on adds an element of its own at the end of the picture, with its own
  // name count.
  set->SetDrawRegresija(true);

  EXPECT_EQ(Names(picture),
            (Strings{"Prostor", "KoordinatniS", "KoordinatnaOs", "KoordinatnaOs2", "KoordinatniS2",
                     "KoordinatnaOs3", "KoordinatnaOs4", "Funkcija", "Funkcija2", "Tocke",
                     "Regresija"}));
  EXPECT_EQ(LongNames(picture),
            (Strings{"Prostor", "Koordinatni sistem", "KoordinatnaOs", "KoordinatnaOs 2",
                     "Koordinatni sistem 2", "KoordinatnaOs 3", "KoordinatnaOs 4", "Funkcija",
                     "Funkcija 2", "Točke", "Regresija"}));
  // The list box shows the listed elements only: no axes.
  EXPECT_EQ(list.items, (Strings{"Prostor", "Koordinatni sistem", "Koordinatni sistem 2", "Funkcija",
                                 "Funkcija 2", "Točke", "Regresija"}));
}

TEST(PictureNames, FreeLowerNumberIsReusedAndCaseIsIgnored) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* first = TFunkcija::Create(&picture, ks);
  TFunkcija::Create(&picture, ks);
  // "Funkcija2" remains after this. The next name is the first free one counted from the start,
  // not one more than the highest in use, so the plain "Funkcija" comes back.
  picture.DeleteElement(first);
  EXPECT_EQ(TFunkcija::Create(&picture, ks)->Name(), "Funkcija");

  // A name taken in other letter case counts as taken.
  TSlika other(nullptr, nullptr);
  // The constructor registers the element with the picture it is given, so a plain element is
  // enough to occupy a name.
  auto* plain = new Telement(&other);
  plain->SetName("FUNKCIJA");
  EXPECT_EQ(TFunkcija::Create(&other, nullptr)->Name(), "Funkcija2");
}

TEST(PictureNames, AfterTwoHundredNamesARandomNameIsUsed) {
  TSlika picture(nullptr, nullptr);
  // The space is element 0, so these functions fill indexes 1 to 200 and the last numbered name
  // sits at index 200. The next function finds all 200 candidates taken and falls back to "a" and
  // a number below 20000.
  for (int i = 0; i < 200; ++i) TFunkcija::Create(&picture, nullptr);
  EXPECT_EQ(picture.Element(200)->Name(), "Funkcija200");
  auto* extra = TFunkcija::Create(&picture, nullptr);
  // Stops the test here if nothing follows the first letter, because the code below reads that
  // letter and converts the rest to a number.
  ASSERT_GE(extra->Name().size(), 2u);
  EXPECT_EQ(extra->Name()[0], 'a');
  const std::string digits = extra->Name().substr(1);
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << extra->Name();
  EXPECT_LT(std::stoi(digits), 20000);
  // A fallback name has no class part and number to set apart, so the long name is the same text.
  EXPECT_EQ(extra->longName(), extra->Name());
}

TEST(PictureSelection, OnSelectFiresOnlyOnAChange) {
  FakeList list;
  TSlika picture(nullptr, &list);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  int events = 0;
  picture.OnSelect = [&](TSlika& sender) {
    EXPECT_EQ(&sender, &picture);
    ++events;
  };
  // A new picture already has its space selected, so this is no change and the handler must stay
  // silent.
  picture.SetSelected(picture.Prostor());
  EXPECT_EQ(events, 0);
  picture.SetSelected(ks);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(list.index, 1);
  picture.SetSelected(ks);
  EXPECT_EQ(events, 1);
  // No selection is a valid state. Going to it counts as a change, and the list then shows no
  // selected row.
  picture.SetSelected(nullptr);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(list.index, -1);
}

// The handler's exception reaches the caller, but the change is undone first: the picture and the
// list must again agree on the space, the selection before the call.
TEST(PictureSelection, FailingHandlerRestoresSelectionAndListIndex) {
  FakeList list;
  TSlika picture(nullptr, &list);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  picture.OnSelect = [](TSlika&) { throw std::runtime_error("handler"); };
  EXPECT_THROW(picture.SetSelected(ks), std::runtime_error);
  EXPECT_EQ(picture.Selected(), picture.Prostor());
  EXPECT_EQ(list.index, 0);
}

TEST(PictureSelection, ListIndexIgnoresAsciiCaseOnly) {
  FakeList list;
  TSlika picture(nullptr, &list);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* set = TTocke::Create(&picture, ks);
  // The index counts listed rows, not elements. The set is element 4 of the picture, but without
  // the two axes it is row 2 of the list.
  picture.SetSelected(set);
  EXPECT_EQ(list.index, 2);
  // The box holding the name in other ASCII case still finds it; a name the
  // box does not hold gives -1.
  list.items[2] = "TOčKE";
  // The row is looked up by its text, so altering the list's text is enough to test the match.
  // Here T, O, K and E may differ in case, while the letter outside ASCII is unchanged and must
  // match exactly.
  picture.SyncListSelection();
  EXPECT_EQ(list.index, 2);
  list.items[2] = "TOČKE";
  picture.SyncListSelection();
  EXPECT_EQ(list.index, -1);
}

// Space, coordinate system with its two axes, function, point set, function.
class Navigation : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the picture must come first. The
  // elements then lie at 0 space, 1 system, 2 and 3 axes, 4 f1, 5 set and 6 f2, the order on which
  // the expected neighbours below depend.
  TSlika picture{nullptr, nullptr};
  TKoordinatniS* ks = TKoordinatniS::Create(&picture, {300, 400});
  TFunkcija* f1 = TFunkcija::Create(&picture, ks);
  TTocke* set = TTocke::Create(&picture, ks);
  TFunkcija* f2 = TFunkcija::Create(&picture, ks);
};

TEST_F(Navigation, NextAndPreviousSkipAxesAndWrap) {
  // Supplies an element this picture does not hold. Like a null start, it has no position here, so
  // both directions answer with the first element.
  TSlika other(nullptr, nullptr);
  struct Row {
    const char* name;
    Telement* from;
    Telement* next;
    Telement* prev;
  } rows[] = {
      {"none gives the first element", nullptr, picture.Element(0), picture.Element(0)},
      {"space", picture.Prostor(), ks, f2},
      {"past the axes", ks, f1, picture.Prostor()},
      {"back over the axes", f1, set, ks},
      {"last wraps to the space", f2, picture.Prostor(), set},
      {"an axis itself", ks->X(), f1, ks},
      {"an element of another picture", other.Prostor(), picture.Prostor(), picture.Prostor()},
  };
  // Each row is walked both ways. An axis may be the start though it is never a result: from the x
  // axis at index 2, the next step passes the y axis at 3 and gives f1, and the step back gives
  // the system at 1.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(picture.NextElement(r.from), r.next);
    EXPECT_EQ(picture.PrevElement(r.from), r.prev);
  }
}

// The search repeats the element walk until the class fits, wrapping at the ends. From f2 it goes
// over the space and the system to f1. When the start is the sole match, a full circle ends on the
// start itself, as for the set.
TEST_F(Navigation, OfClassFindsDerivedClassesAndMayEndOnStart) {
  EXPECT_EQ(picture.NextOfClass<TFunkcija>(f1), f2);
  EXPECT_EQ(picture.NextOfClass<TFunkcija>(f2), f1);
  EXPECT_EQ(picture.PrevOfClass<TFunkcija>(f1), f2);
  EXPECT_EQ(picture.NextOfClass<TFunkcija>(nullptr), f1);
  EXPECT_EQ(picture.NextOfClass<TTocke>(set), set);
  EXPECT_EQ(picture.PrevOfClass<TTocke>(f1), set);
  EXPECT_EQ(picture.NextOfClass<TRegresija>(f1), nullptr);
  // Axes exist in this picture, but the walk passes over them, so a search for their class finds
  // nothing.
  EXPECT_EQ(picture.NextOfClass<TKoordinatnaOs>(nullptr), nullptr);
  // The regression line is appended at index 7, after f2. That makes it the next function after
  // f2, and a search from f1 reaches it past the set and f2.
  set->SetDrawRegresija(true);
  // A regression line is a function too.
  EXPECT_EQ(picture.NextOfClass<TFunkcija>(f2), set->regresijaF());
  EXPECT_EQ(picture.NextOfClass<TRegresija>(f1), set->regresijaF());
}

TEST_F(Navigation, OfClassFromAnAxisEndsWhenNothingMatches) {
  // An axis is never returned by the element walk, so the walk can never
  // come back to it; the search still has to stop.
  EXPECT_EQ(picture.NextOfClass<TRegresija>(ks->X()), nullptr);
  EXPECT_EQ(picture.PrevOfClass<TRegresija>(ks->Y()), nullptr);
  // A search from an axis still works when there is a match: it goes from index 2 past the other
  // axis and f1 to the set.
  EXPECT_EQ(picture.NextOfClass<TTocke>(ks->X()), set);
}

// The answer is true for none and for one, and false from two on. The set is therefore tested
// before and after a second one is created, and the regression line covers the empty case.
TEST_F(Navigation, AtMostOneOf) {
  EXPECT_TRUE(picture.AtMostOneOf<TRegresija>());
  EXPECT_TRUE(picture.AtMostOneOf<TTocke>());
  EXPECT_FALSE(picture.AtMostOneOf<TFunkcija>());
  TTocke::Create(&picture, ks);
  EXPECT_FALSE(picture.AtMostOneOf<TTocke>());
}

// The name must match in full, with ASCII letters compared without case. Unlike the walk, this
// lookup also finds axes, and it gives null for an unknown or an empty name.
TEST_F(Navigation, FindByLongNameFoldsAsciiLettersOnly) {
  struct Row {
    const char* text;
    Telement* found;
  } rows[] = {
      {"Koordinatni sistem", ks},
      {"KOORDINATNI SISTEM", ks},
      {"funkcija 2", f2},
      {"Točke", set},
      {"TOčKE", set},
      {"TOČKE", nullptr},
      {"KoordinatnaOs", ks->X()},
      {"Funkcija 3", nullptr},
      {"", nullptr},
  };
  for (const Row& r : rows) EXPECT_EQ(picture.FindByLongName(r.text), r.found) << r.text;
}

TEST(PictureDelete, FollowerAndSelection) {
  enum Which { kF1, kSet, kF2 };
  struct Row {
    const char* name;
    // The values serve as indexes into the array of new elements below, so the enumerators and
    // that array must keep the same order.
    Which selected, deleted;
    const char* afterwards;  // long name of the selection after the deletion
  } rows[] = {
      {"selected in the middle: the next one", kF1, kF1, "Točke"},
      {"selected last: wraps to the space", kF2, kF2, "Prostor"},
      {"unselected: selection stays", kF1, kF2, "Funkcija"},
      {"unselected before the selection", kF2, kF1, "Funkcija 2"},
  };
  // Each row starts from a fresh picture holding space, system, function, set and second function,
  // since a deletion would change the start of the next row.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FakeList list;
    TSlika picture(nullptr, &list);
    auto* ks = TKoordinatniS::Create(&picture, {300, 400});
    Telement* e[] = {TFunkcija::Create(&picture, ks), TTocke::Create(&picture, ks),
                     TFunkcija::Create(&picture, ks)};
    picture.SetSelected(e[r.selected]);
    // The name is copied now because the element can no longer be asked once it is deleted.
    const std::string deletedName = e[r.deleted]->longName();
    picture.DeleteElement(e[r.deleted]);
    // A deletion must leave something selected. Stopping here keeps the next line from reading
    // through a null pointer.
    ASSERT_NE(picture.Selected(), nullptr);
    EXPECT_EQ(picture.Selected()->longName(), r.afterwards);
    // The remaining elements are not renumbered: after "Funkcija" is deleted the other function is
    // still "Funkcija 2", so the deleted name is really gone.
    EXPECT_EQ(picture.FindByLongName(deletedName), nullptr);
    // Five rows were listed, as the axes do not count, and one has been removed.
    EXPECT_EQ(list.Count(), 4);
    // Compares the text in the selected row rather than its number, since deleting an earlier
    // element moves the later rows up by one.
    EXPECT_EQ(list.items[list.index], r.afterwards);
  }
}

// Both calls must do nothing: the other picture keeps its space and function, and this one keeps
// its space.
TEST(PictureDelete, ElementOfAnotherPictureIsLeftAlone) {
  TSlika picture(nullptr, nullptr), other(nullptr, nullptr);
  auto* f = TFunkcija::Create(&other, nullptr);
  picture.DeleteElement(f);
  picture.DeleteElement(nullptr);
  EXPECT_EQ(other.Count(), 2);
  EXPECT_EQ(picture.Count(), 1);
}

TEST(PictureList, FillingIsBracketedAndFollowsTheElements) {
  FakeList list;
  FakeView view;
  TSlika picture(&view, nullptr);
  EXPECT_EQ(list.updates, 0);
  // Attaching a list fills it at once and marks the row of the current selection; no separate
  // refresh is needed.
  picture.SetElementList(&list);
  EXPECT_EQ(list.items, Strings{"Prostor"});
  EXPECT_EQ(list.updates, 1);
  EXPECT_EQ(list.index, 0);

  // Each new element refreshes the list and repaints.
  const int before = view.invalidations;
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  // Tests for more calls than before rather than an exact count, because one system brings three
  // elements into the picture.
  EXPECT_GT(view.invalidations, before);
  EXPECT_EQ(list.items, (Strings{"Prostor", "Koordinatni sistem"}));
  // A new element does not take over the selection, so the space's row stays marked.
  EXPECT_EQ(list.index, 0);

  // FillList works on any list and keeps the order of the picture.
  TFunkcija::Create(&picture, ks);
  FakeList copy;
  copy.items = {"old"};
  picture.FillList(copy);
  EXPECT_EQ(copy.items, (Strings{"Prostor", "Koordinatni sistem", "Funkcija"}));
  // Dropping the old text and adding three rows counts as one update, so the bracket goes round
  // the whole fill and not round each row.
  EXPECT_EQ(copy.updates, 1);

  // Without a list the picture keeps none.
  picture.SetElementList(nullptr);
  // With no list attached a refresh has nothing to fill and must simply return.
  picture.RefreshList();
  EXPECT_EQ(picture.ElementList(), nullptr);
}

// New and deleted elements change the list box item by item: it keeps the
// picture's listed elements in order and the selection's index without being
// filled again; a list that is out of step with the picture is filled again.
TEST(PictureList, ElementsComeAndGoInPlace) {
  using Step = std::function<void(TSlika&, std::vector<Telement*>&)>;
  struct Row {
    const char* name;
    Step step;
    bool refilled;
  } rows[] = {
      {"a function at the end", [](TSlika& p, auto& e) { e.push_back(TFunkcija::Create(&p, nullptr)); }, false},
      {"a system and its unlisted axes",
       [](TSlika& p, auto& e) { e.push_back(TKoordinatniS::Create(&p, {10, 10})); }, false},
      {"a regression line after its set", [](TSlika&, auto& e) {
         static_cast<TTocke*>(e[2])->SetDrawRegresija(true);
       }, false},
      {"the function before the axes goes", [](TSlika& p, auto& e) { p.DeleteElement(e[3]); }, false},
      {"the set with its line", [](TSlika& p, auto& e) { p.DeleteElement(e[2]); }, false},
      {"the selected element, its follower selected", [](TSlika& p, auto& e) {
         p.SetSelected(e[1]);
         p.DeleteElement(e[1]);
       }, false},
      {"an axis deleted by itself",
       [](TSlika& p, auto&) { delete p.NextOfClass<TKoordinatniS>(nullptr)->Y(); }, false},
      {"after a change behind the picture's back", [](TSlika& p, auto& e) {
         p.ElementList()->Add("stale");
         e.push_back(TFunkcija::Create(&p, nullptr));
       }, true},
      {"a deletion after one", [](TSlika& p, auto& e) {
         p.ElementList()->Delete(0);
         p.DeleteElement(e.back());
       }, true},
  };
  FakeList list;
  TSlika picture(nullptr, &list);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  std::vector<Telement*> made = {ks, TFunkcija::Create(&picture, ks), TTocke::Create(&picture, ks),
                                 TFunkcija::Create(&picture, ks)};
  picture.SetSelected(made[3]);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const int fills = list.updates;
    r.step(picture, made);
    FakeList fresh;
    picture.FillList(fresh);
    EXPECT_EQ(list.items, fresh.items);
    EXPECT_EQ(list.updates > fills, r.refilled);
    ASSERT_NE(picture.Selected(), nullptr);
    ASSERT_GE(list.index, 0);
    EXPECT_EQ(list.items[list.index], picture.Selected()->longName());
  }
}

TEST(PictureSize, MinSpaceSizeIsTheLargestNeedOfAllSystems) {
  FakeView view;
  TSlika picture(&view, nullptr);
  // The view is told the page size during construction, so it already knows the 1000 by 1000 page
  // of a new picture.
  EXPECT_EQ(view.pageWidth, 1000);
  EXPECT_EQ(view.pageHeight, 1000);
  // Without any system nothing claims room, so the minimum is zero on both sides.
  EXPECT_EQ(picture.MinSpaceSize(), (TPoint{0, 0}));
  auto* a = TKoordinatniS::Create(&picture, {300, 400});
  a->X()->SetPlusLength(500);  // ends at 800
  a->Y()->SetPlusLength(100);  // ends at 500
  auto* b = TKoordinatniS::Create(&picture, {100, 100});
  b->X()->SetPlusLength(200);  // ends at 300
  b->Y()->SetPlusLength(500);  // ends at 600
  // Width and height are taken separately: 800 comes from the first system and 600 from the
  // second, though no single system needs both.
  EXPECT_EQ(picture.MinSpaceSize(), (TPoint{800, 600}));

  struct Row {
    const char* name;
    int w, h;
    int storedW, storedH;
  } rows[] = {
      {"too small on both sides: the systems' need", 500, 500, 800, 600},
      {"too small in height only", 2000, 100, 2000, 600},
      {"large enough", 1200, 900, 1200, 900},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each side is raised to the minimum on its own. A request for 2000 by 100 keeps its width and
    // gets the height 600, and the view receives the stored size, not the requested one.
    picture.Prostor()->SetSize(r.w, r.h);
    EXPECT_EQ(picture.Prostor()->Width(), r.storedW);
    EXPECT_EQ(picture.Prostor()->Height(), r.storedH);
    EXPECT_EQ(view.pageWidth, r.storedW);
    EXPECT_EQ(view.pageHeight, r.storedH);
  }
  const int before = view.invalidations;
  // Repeats the size stored by the last row above. Setting an unchanged size must not repaint, so
  // this check depends on that row staying last.
  picture.Prostor()->SetSize(1200, 900);
  EXPECT_EQ(view.invalidations, before);
}

TEST(PictureConversions, ElementPageToWorld) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  TRealPoint world;
  // Without an element there is no world to convert to: the page position is passed through and
  // the result is false.
  EXPECT_FALSE(picture.ElementPageToWorld(nullptr, {12, 34}, world));
  EXPECT_EQ(world.x, 12);
  EXPECT_EQ(world.y, 34);
  // The system's origin is at (300, 400) and a world unit is 100 page units here, so (500, 600) is
  // 200 units away on both axes and becomes (2, 2).
  EXPECT_TRUE(picture.ElementPageToWorld(ks, {500, 600}, world));
  EXPECT_EQ(world.x, 2);
  EXPECT_EQ(world.y, 2);
  // The space measures in millimetres from the page corner, so its world values are the page units
  // divided by ten.
  EXPECT_TRUE(picture.ElementPageToWorld(picture.Prostor(), {123, 456}, world));
  EXPECT_EQ(world.x, Round48(12.3L));
  EXPECT_EQ(world.y, Round48(45.6L));
}

TEST(PicturePaint, SpaceFirstThenEveryElementAndTheExportFlagStays) {
  TSlika picture(nullptr, nullptr);
  TKoordinatniS::Create(&picture, {300, 400});
  TRecordingCanvas canvas;
  picture.PaintAll(canvas, true);
  EXPECT_TRUE(picture.Exporting());
  // The first recorded call is read below, so an empty recording must end the test here.
  ASSERT_FALSE(canvas.Calls().empty());
  // The space draws its page once, first, although it is element 0 too.
  int pages = 0;
  for (const auto& c : canvas.Calls())
    if (c.op == TRecordingCanvas::Op::Rectangle) ++pages;
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(canvas.Calls()[0].op, TRecordingCanvas::Op::Rectangle);
  canvas.Clear();
  picture.PaintAll(canvas, false);
  EXPECT_FALSE(picture.Exporting());
}

// What a drawing call leaves on the surface.
std::string Drawn(const TRecordingCanvas& canvas) {
  // Turns each call into a line with its kind, points, text and pen width. Equal strings mean the
  // same calls in the same order; other properties of a call are not compared.
  std::string out;
  for (const auto& c : canvas.Calls()) {
    out += std::to_string(static_cast<int>(c.op)) + ":";
    for (const TPoint& p : c.points) out += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    out += " " + c.text + " w" + std::to_string(c.pen.Width) + "\n";
  }
  return out;
}

// One picture for the drawing pass. The builder is a plain function pointer, so the lambdas in the
// table must not capture anything.
struct PassCase {
  const char* name;
  // Builds the picture; returns the pieces in the order the pass must draw them.
  std::vector<Telement*> (*build)(TSlika& picture);
};

// GoogleTest finds this function by its name and argument type and uses it to show the case's name
// in messages instead of the raw bytes of the structure.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class PicturePass : public testing::TestWithParam<PassCase> {};

// The space and every axis are drawn once in a pass, each at its last place:
// the same calls as drawing the pieces one by one in that order.
TEST_P(PicturePass, DrawsEachPieceOnceAtItsLastPlace) {
  TSlika picture(nullptr, nullptr);
  picture.Prostor()->SetVezlaVidna(true);
  const std::vector<Telement*> pieces = GetParam().build(picture);
  TRecordingCanvas pass, expected;
  // The pass runs first and leaves the export flag set, so the pieces drawn one by one afterwards
  // are drawn under the same flag.
  picture.PaintAll(pass, true);
  for (Telement* piece : pieces) piece->Draw(expected);
  EXPECT_EQ(Drawn(pass), Drawn(expected));
}

const PassCase kPasses[] = {
    {"SpaceAlone", [](TSlika& p) { return std::vector<Telement*>{p.Prostor()}; }},
    {"SystemWithAFunction",
     [](TSlika& p) {
       TKoordinatniS* ks = TKoordinatniS::Create(&p, {300, 400});
       TFunkcija* f = TFunkcija::Create(&p, ks);
       f->SetFunkcija("x");
       // The system is not a piece of its own: its two axes are all it contributes to the drawing.
       return std::vector<Telement*>{p.Prostor(), ks->X(), ks->Y(), f};
     }},
    // The system's axes come after the function in the list, as a document
    // may hold them: they are drawn over the function, as before. The axes it
    // no longer uses still draw themselves as elements.
    {"AxesAfterAFunction",
     [](TSlika& p) {
       TKoordinatniS* ks = TKoordinatniS::Create(&p, {300, 400});
       TKoordinatnaOs* oldX = ks->X();
       TKoordinatnaOs* oldY = ks->Y();
       TFunkcija* f = TFunkcija::Create(&p, ks);
       f->SetFunkcija("x");
       TKoordinatnaOs* x = TKoordinatnaOs::Create(&p, ks, true, 500);
       TKoordinatnaOs* y = TKoordinatnaOs::Create(&p, ks, false, 600);
       // From here on the system uses the new axes, which lie behind the function in the list. The
       // first two remain elements at their old places, so the expected order is space, old axes,
       // function, new axes.
       ks->SetX(x);
       ks->SetY(y);
       return std::vector<Telement*>{p.Prostor(), oldX, oldY, f, x, y};
     }},
};

INSTANTIATE_TEST_SUITE_P(Pictures, PicturePass, testing::ValuesIn(kPasses),
                         [](const testing::TestParamInfo<PassCase>& i) { return std::string(i.param.name); });

TEST(PictureLoaded, NeedsASpaceAndSelectsIt) {
  // Starts without a space, unlike the public constructor, because a document brings its own
  // elements. Loaded must run after they have been added: it looks for the space among them and
  // selects it.
  std::unique_ptr<TSlika> good(TSlika::CreateEmpty());
  auto* space = new TProstor(good.get());
  good->Loaded();
  EXPECT_EQ(good->Prostor(), space);
  EXPECT_EQ(good->Selected(), space);

  // A damaged document whose first element is an axis and that holds no
  // space must fail, not search for ever.
  std::unique_ptr<TSlika> bad(TSlika::CreateEmpty());
  new TKoordinatnaOs(bad.get());
  new TFunkcija(bad.get());
  // Caught by hand rather than with a macro because the message is checked too. The line after the
  // call is reached just when nothing was thrown.
  try {
    bad->Loaded();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Nepravilen format datoteke");
  }
}

// The space a loaded picture shows is the first one after its first element,
// else the first element when that is a space; spaces that left the list
// before count for nothing.
TEST(PictureLoaded, ShowsTheFirstSpaceAfterTheFirstElementElseTheFirst) {
  const struct {
    const char* elements;  // P: a space, f: a function, a: an axis
    int gone;              // the element deleted before the load ends, or -1
    int removed;           // the element taken out of the list, or -1
    int shown;             // the place of the space shown, -1: refused
  } rows[] = {
      {"P", -1, -1, 0},      {"Pf", -1, -1, 0},    {"PfP", -1, -1, 2},  {"fPP", -1, -1, 1},
      {"PfPP", -1, -1, 2},   {"PPf", -1, -1, 1},   {"PfP", 2, -1, 0},   {"PfP", 0, -1, 2},
      {"fPfP", 1, -1, 3},    {"aP", 1, -1, -1},    {"fP", -1, 1, -1},   {"PfPfP", -1, 2, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.elements) + " gone " + std::to_string(row.gone) + " removed " +
                 std::to_string(row.removed));
    std::unique_ptr<TSlika> picture(TSlika::CreateEmpty());
    std::vector<Telement*> made;
    for (const char* c = row.elements; *c; ++c) {
      if (*c == 'P') made.push_back(new TProstor(picture.get()));
      if (*c == 'f') made.push_back(new TFunkcija(picture.get()));
      if (*c == 'a') made.push_back(new TKoordinatnaOs(picture.get()));
    }
    std::unique_ptr<Telement> outside;
    if (row.gone >= 0) delete made[static_cast<std::size_t>(row.gone)];
    if (row.removed >= 0) {
      outside.reset(made[static_cast<std::size_t>(row.removed)]);
      picture->RemoveComponent(outside.get());
    }
    if (row.shown < 0) {
      EXPECT_THROW(picture->Loaded(), Exception);
      continue;
    }
    picture->Loaded();
    EXPECT_EQ(picture->Prostor(), made[static_cast<std::size_t>(row.shown)]);
    EXPECT_EQ(picture->Selected(), picture->Prostor());
  }
}

TEST(ElementBase, DefaultsOfThePlainElement) {
  TSlika picture(nullptr, nullptr);
  auto* plain = new Telement(&picture);
  EXPECT_EQ(plain->TypeName(), "element");
  EXPECT_EQ(plain->DisplayName(), "element");
  EXPECT_TRUE(plain->IsListed());
  TRealPoint p{1.5, -2.5};
  // A plain element has no coordinates of its own, so page and world are the same and the
  // conversion succeeds without changing the point.
  EXPECT_TRUE(plain->PageToWorld(p));
  EXPECT_EQ(p.x, 1.5);
  // Truncated towards zero and held to the 16-bit range.
  EXPECT_EQ(plain->WorldToPage({-2.7, 3.9}), (TPoint{-2, 3}));
  EXPECT_EQ(plain->WorldToPage({1e10, -1e10}), (TPoint{32767, -32768}));
  // The space is an element but not a coordinate system, so it is refused, and the link stays
  // empty.
  EXPECT_THROW(plain->SetStreamKS(picture.Prostor()), EInvalidCast);
  EXPECT_EQ(plain->KS(), nullptr);
}

TEST(ElementBase, PageRoundingIsToNearestTiesToEvenWithinSixteenBits) {
  struct Row {
    long double v;
    int page;
  } rows[] = {
      {2.5L, 2},          {3.5L, 4},           {-2.5L, -2},         {-3.5L, -4},
      {0.5L, 0},          {-0.5L, 0},          {-0.7L, -1},         {1.5000000001L, 2},
      {2.4999999999L, 2}, {32766.5L, 32766},   {32766.6L, 32767},   {-32767.5L, -32768},
      {1e10L, 32767},     {-1e10L, -32768},    {32767.4L, 32767},   {-32768.4L, -32768},
  };
  for (const Row& r : rows) EXPECT_EQ(RoundToPage(r.v), r.page) << static_cast<double>(r.v);
  EXPECT_EQ(RoundToPage(std::numeric_limits<long double>::quiet_NaN()), 0);
  // Agrees with the library's rounding everywhere inside the range.
  for (long double v = -32767.75L; v < 32767; v += 0.125L) {
    ASSERT_EQ(RoundToPage(v), static_cast<int>(std::nearbyint(v))) << static_cast<double>(v);
    ASSERT_EQ(RoundToPage(v + 1e-9L), static_cast<int>(std::nearbyint(v + 1e-9L)));
  }
  // The same rounding holds in a type of another width: a double stands for
  // a long double that is not the 80-bit type.
  for (const Row& r : rows) EXPECT_EQ(RoundToPageIn(static_cast<double>(r.v)), r.page) << static_cast<double>(r.v);
  for (double v = -32767.75; v < 32767; v += 0.125) {
    ASSERT_EQ(RoundToPageIn(v), static_cast<int>(std::nearbyint(v))) << v;
    ASSERT_EQ(RoundToPageIn(v + 1e-9), static_cast<int>(std::nearbyint(v + 1e-9))) << v;
  }
  EXPECT_EQ(ClampToPage(40000), 32767);
  EXPECT_EQ(ClampToPage(-40000), -32768);
  EXPECT_EQ(ClampToPage(-5), -5);
}

namespace {
// Takes every name an element of the class could get: the 200 numbered ones
// and every random "a" name, each held by a plain element unless taken.
void TakeEveryName(TSlika& picture, const std::string& base) {
  // Names already in use are skipped, so the helper can run on a picture whose elements hold some
  // of the candidates.
  auto take = [&](const std::string& name) {
    if (!picture.FindComponent(name)) (new Telement(&picture))->SetName(name);
  };
  // The first candidate carries no number, so the series runs from the bare name through 2 to 200.
  for (int i = 1; i <= 200; ++i) take(base + (i == 1 ? std::string() : std::to_string(i)));
  for (int i = 0; i < 20000; ++i) take("a" + std::to_string(i));
}
}  // namespace

TEST(PictureNames, ConstructionWithoutAFreeNameLeavesNothingBehind) {
  struct Row {
    const char* taken;  // the class name whose every candidate is taken
    void (*make)(TSlika&, TKoordinatniS*, TTocke*);
  } rows[] = {
      {"Funkcija", [](TSlika& p, TKoordinatniS* ks, TTocke*) { TFunkcija::Create(&p, ks); }},
      {"Tocke", [](TSlika& p, TKoordinatniS* ks, TTocke*) { TTocke::Create(&p, ks); }},
      {"Prostor", [](TSlika& p, TKoordinatniS*, TTocke*) { TProstor::Create(&p); }},
      {"KoordinatniS", [](TSlika& p, TKoordinatniS*, TTocke*) { TKoordinatniS::Create(&p, {1, 1}); }},
      // The system gets its name, its axes cannot: the system goes as well.
      {"KoordinatnaOs", [](TSlika& p, TKoordinatniS*, TTocke*) { TKoordinatniS::Create(&p, {1, 1}); }},
      {"Regresija", [](TSlika&, TKoordinatniS*, TTocke* set) { set->SetDrawRegresija(true); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.taken);
    FakeList list;
    TSlika picture(nullptr, &list);
    auto* ks = TKoordinatniS::Create(&picture, {300, 400});
    auto* set = TTocke::Create(&picture, ks);
    set->SetPoint(0, {0, 1});
    set->SetPoint(1, {1, 3});
    // Runs after the system and the set exist, so those two keep their proper names and the next
    // creation of the class is the one that finds no name.
    TakeEveryName(picture, r.taken);
    // Brings the list up to date with the names just given, so that the copy taken below is a true
    // picture of the state before the failing call.
    picture.RefreshList();
    const int count = picture.Count();
    const Strings shown = list.items;
    EXPECT_THROW(r.make(picture, ks, set), EComponentError);
    EXPECT_EQ(picture.Count(), count);
    EXPECT_EQ(list.items, shown);
    // An element left without a name would be the trace of a construction that stopped halfway.
    for (int i = 0; i < picture.Count(); ++i) EXPECT_FALSE(picture.Element(i)->Name().empty()) << i;
    // Matters for the regression row: the setter was asked for true but failed, so the flag and
    // the link must both read as if it had not been called.
    EXPECT_FALSE(set->drawRegresija());
    EXPECT_EQ(set->regresijaF(), nullptr);
  }
}

TEST(PictureReferences, ElementsForgetADeletedCoordinateSystemAndItsAxes) {
  // The same links in a picture the program built and in one read from its
  // document: deleting the system (and then an axis of another) leaves no
  // element pointing at what is gone, and the picture still draws.
  for (bool reread : {false, true}) {
    SCOPED_TRACE(reread ? "read from a document" : "built");
    auto built = std::make_unique<TSlika>(nullptr, nullptr);
    auto* ks = TKoordinatniS::Create(built.get(), {300, 400});
    TKoordinatniS::Create(built.get(), {100, 100});
    TFunkcija::Create(built.get(), ks)->SetFunkcija("x");
    auto* set = TTocke::Create(built.get(), ks);
    set->SetPoint(0, {0, 1});
    set->SetPoint(1, {1, 3});
    set->SetDrawRegresija(true);
    // Saving and loading replaces every element with a new object. The pointers taken above belong
    // to the built picture, so from here on the elements are looked up again in the resulting one.
    auto picture = reread ? LoadDocumentBytes(SaveDocumentBytes(*built)) : std::move(built);

    auto* system = picture->NextOfClass<TKoordinatniS>(nullptr);
    auto* other = picture->NextOfClass<TKoordinatniS>(system);
    // The first function in the list is the plain one. The regression line would match this class
    // as well, but it was added later; the assertion below makes sure that the two differ.
    auto* f = picture->NextOfClass<TFunkcija>(nullptr);
    auto* points = picture->NextOfClass<TTocke>(nullptr);
    auto* line = picture->NextOfClass<TRegresija>(nullptr);
    auto* axis = static_cast<Telement*>(system->X());
    ASSERT_TRUE(other && f && points && line && axis && f != line);
    ASSERT_EQ(points->KS(), system);
    ASSERT_EQ(points->regresijaF(), line);

    picture->DeleteElement(system);
    // The axis of the deleted system is still an element of the picture and can be asked for its
    // system, which is now none.
    for (Telement* e : std::vector<Telement*>{axis, f, points, line})
      EXPECT_EQ(e->KS(), nullptr) << e->Name();
    EXPECT_EQ(points->regresijaF(), line);  // the rest of the links stay
    EXPECT_EQ(line->tocke(), points);
    // Deleted directly, not through the picture: the system must still drop its pointer to this
    // axis and keep the other one.
    delete other->Y();
    EXPECT_NE(other->X(), nullptr);
    EXPECT_EQ(other->Y(), nullptr);

    TRecordingCanvas canvas;
    picture->PaintAll(canvas, false);
    points->SetPoint(0, {2, 2});  // the line follows without a system
    // The points are now (2, 2) and (1, 3), so the slope is (3 - 2) / (1 - 2) = -1 and the line
    // meets the y axis at 2 + 2 = 4.
    EXPECT_EQ(line->funkcija(), "-1*x+4");
  }
}
