// The window's table of element kinds: selecting an element of any kind
// shows its panel and puts its tool down, and each tool does what its row
// says.
#include <QAction>
#include <set>

#include "WindowFixture.h"
#include "qt/editing/Ceditor.h"
#include "qt/window/ElementTools.h"

namespace {

// Puts elements of the known kinds into a live window's picture and checks that panel, checked
// tool and delete action follow the selection, then works the tools themselves. Both tests are
// driven by the tables: ElementKinds and KindRow describe a kind, while ElementTools and
// ElementTool give the tool rows, so a new row is tested without new code here.
TEST_F(WindowTest, EveryKindShowsItsPanelAndItsToolWhenSelected) {
  TKoordinatniS* ks = AddKS({300, 300});
  TFunkcija::Create(&Picture(), ks);
  TTocke::Create(&Picture(), ks)->SetDrawRegresija(true);
  TNapis::Create(&Picture(), {100, 100});
  std::set<TElementKind> met;
  std::vector<Telement*> elements;
  for (int i = 0; i < Picture().Count(); ++i) elements.push_back(Picture().Element(i));
  for (Telement* e : elements) {
    const TElementKind kind = KindOf(e);
    SCOPED_TRACE(e->ClassName());
    met.insert(kind);
    Picture().SetSelected(e);
    // Every kind that has a row in the window's table has a panel.
    if (ElementTool(kind).kind == kind) {
      ASSERT_NE(form->Editor, nullptr);
      EXPECT_EQ(form->Editor->Element, e);
      ASSERT_NE(form->Editor->Box, nullptr);
      EXPECT_TRUE(form->Editor->Box->isVisible());
    } else {
      EXPECT_EQ(form->Editor, nullptr);
    }
    if (QAction* tool = form->ToolAction(KindRow(kind).tool)) {
      EXPECT_TRUE(tool->isChecked());
    }
    EXPECT_EQ(form->Action(TCommand::Delete)->isEnabled(), KindRow(kind).deletable);
  }
  // A kind added to the table fails here until the picture built above holds an element of it.
  for (const TElementKindRow& row : ElementKinds()) EXPECT_TRUE(met.count(row.kind)) << row.className;
  // A kind without a tool row comes back as None, which is what makes the comparison in the loop
  // above choose the branch without a panel.
  EXPECT_EQ(ElementTool(TElementKind::KoordinatnaOs).kind, TElementKind::None) << "an axis has no panel";
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(WindowTest, EachToolThatAddsNeedsACoordinateSystemAndAddsItsKind) {
  // Must run before AddKS, while the picture has no coordinate system.
  for (const TElementToolRow& row : ElementTools()) {
    if (!KindRow(row.kind).createInKS) continue;
    EXPECT_FALSE(form->ToolAction(row.kind)->isEnabled()) << row.name;
  }
  AddKS({300, 300});
  for (const TElementToolRow& row : ElementTools()) {
    if (!KindRow(row.kind).createInKS) continue;
    SCOPED_TRACE(row.name);
    QAction* tool = form->ToolAction(row.kind);
    // Nothing is deselected between turns, so each later tool must be enabled while the element
    // added by the one before is still selected.
    ASSERT_TRUE(tool->isEnabled());
    tool->trigger();
    EXPECT_EQ(KindOf(Picture().Selected()), row.kind);
    EXPECT_TRUE(tool->isChecked());
    ASSERT_NE(form->Editor, nullptr);
    EXPECT_EQ(form->Editor->Element, Picture().Selected());
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
