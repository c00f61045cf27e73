// The undo history: every edit of a table of edits is taken back to the very
// bytes before it and redone to the bytes after it; the saved mark, the
// selection, the redo side and the step limit.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "model/Document.h"
#include "model/Elementi.h"
#include "model/UndoHistory.h"

namespace {

struct Edit {
  const char* what;
  std::function<void(TSlika&)> apply;
};

TKoordinatniS* FirstKS(TSlika& p) {
  for (int i = 0; i < p.Count(); ++i)
    if (auto* ks = dynamic_cast<TKoordinatniS*>(p.Element(i))) return ks;
  return nullptr;
}

template <typename T>
T* First(TSlika& p) {
  for (int i = 0; i < p.Count(); ++i)
    if (auto* e = dynamic_cast<T*>(p.Element(i))) return e;
  return nullptr;
}

// The order matters, because an edit works on the picture the earlier ones left. The function and
// the point set need the coordinate system made second, the formula needs the function, and the
// function is deleted last. An edit placed before the one that creates its element would call
// through a null pointer.
const std::vector<Edit>& Edits() {
  static const std::vector<Edit> edits = {
      {"page size", [](TSlika& p) { p.Prostor()->SetSize(1500, 1200); }},
      {"new coordinate system", [](TSlika& p) { p.SetSelected(TKoordinatniS::Create(&p, {300, 400})); }},
      {"origin dragged", [](TSlika& p) { FirstKS(p)->SetOrigin({350.5, 420}); }},
      {"new function", [](TSlika& p) { p.SetSelected(TFunkcija::Create(&p, FirstKS(p))); }},
      {"formula stored", [](TSlika& p) { First<TFunkcija>(p)->SetFunkcija("sin(x)/x"); }},
      {"new point set", [](TSlika& p) { p.SetSelected(TTocke::Create(&p, FirstKS(p))); }},
      {"points typed",
       [](TSlika& p) {
         TTocke* t = First<TTocke>(p);
         // Five points on the line y = 2.1x + 0.3, from (0, 0.3) to (4, 8.7), so the later insert
         // at 2 and delete at 0 fall among existing points.
         for (int i = 0; i < 5; ++i) t->SetPoint(i, {i * 1.0, i * 2.1 + 0.3});
       }},
      {"point inserted", [](TSlika& p) { First<TTocke>(p)->InsertPoint(2); }},
      {"point deleted", [](TSlika& p) { First<TTocke>(p)->DeletePoint(0); }},
      {"regression on", [](TSlika& p) { First<TTocke>(p)->SetDrawRegresija(true); }},
      {"colour", [](TSlika& p) { FirstKS(p)->SetBarva(clRed); }},
      {"function deleted", [](TSlika& p) { p.DeleteElement(First<TFunkcija>(p)); }},
  };
  return edits;
}

TEST(UndoHistory, EveryEditUndoesToTheBytesBeforeAndRedoesToTheBytesAfter) {
  MessageRecorder quiet;
  std::unique_ptr<TSlika> picture = std::make_unique<TSlika>(nullptr, nullptr);
  TUndoHistory history;
  history.Reset(CaptureSnapshot(*picture), true);
  // states[i] holds the bytes after i edits and states[0] those of the starting picture, so
  // Edits()[i - 1] leads from states[i - 1] to states[i].
  std::vector<std::vector<std::uint8_t>> states{SaveDocumentBytes(*picture)};
  for (const Edit& e : Edits()) {
    e.apply(*picture);
    // False would mean that no step was added; the history would then be one step short of states
    // and the comparisons below would be out of line.
    EXPECT_TRUE(history.Record(CaptureSnapshot(*picture))) << e.what;
    states.push_back(SaveDocumentBytes(*picture));
  }
  // All the way back, restoring a new picture each step as the window does.
  for (std::size_t i = states.size() - 1; i > 0; --i) {
    const TSnapshot* s = history.Undo();
    ASSERT_NE(s, nullptr) << Edits()[i - 1].what;
    picture = RestoreSnapshot(*s);
    EXPECT_EQ(SaveDocumentBytes(*picture), states[i - 1]) << "undo of " << Edits()[i - 1].what;
  }
  EXPECT_FALSE(history.CanUndo());
  EXPECT_TRUE(history.IsSaved());
  for (std::size_t i = 1; i < states.size(); ++i) {
    const TSnapshot* s = history.Redo();
    ASSERT_NE(s, nullptr);
    picture = RestoreSnapshot(*s);
    EXPECT_EQ(SaveDocumentBytes(*picture), states[i]) << "redo of " << Edits()[i - 1].what;
    EXPECT_FALSE(history.IsSaved());
  }
  EXPECT_FALSE(history.CanRedo());
}

TEST(UndoHistory, SelectionIsRestoredWithItsStep) {
  MessageRecorder quiet;
  TSlika picture(nullptr, nullptr);
  TUndoHistory history;
  history.Reset(CaptureSnapshot(picture), true);
  TKoordinatniS* ks = TKoordinatniS::Create(&picture, {300, 400});
  picture.SetSelected(ks);
  history.Record(CaptureSnapshot(picture));
  picture.SetSelected(TFunkcija::Create(&picture, ks));
  history.Record(CaptureSnapshot(picture));

  std::unique_ptr<TSlika> back = RestoreSnapshot(*history.Undo());
  ASSERT_NE(back->Selected(), nullptr);
  EXPECT_STREQ(back->Selected()->ClassName(), "TKoordinatniS");
  // The first snapshot was taken before any SetSelected call, and the selection it brings back is
  // the TProstor.
  back = RestoreSnapshot(*history.Undo());
  EXPECT_STREQ(back->Selected()->ClassName(), "TProstor");
}

TEST(UndoHistory, SavedMarkFollowsTheStepAndIsLostWhenItsRedoSideIsDropped) {
  TUndoHistory history;
  // A one-byte document is enough, as these steps are not restored into a picture; the second
  // member is the selection.
  auto snap = [](std::uint8_t b) { return TSnapshot{{b}, 0}; };
  history.Reset(snap(0), false);
  EXPECT_FALSE(history.IsSaved());  // a picture never saved
  history.Record(snap(1));
  history.Record(snap(2));
  history.MarkSaved();
  EXPECT_TRUE(history.IsSaved());
  history.Undo();
  EXPECT_FALSE(history.IsSaved());
  history.Redo();
  EXPECT_TRUE(history.IsSaved());

  // A selection change alone is no step.
  EXPECT_FALSE(history.Record(TSnapshot{{2}, 3}));
  // The bytes {2} equal those of the current step, so Record returned false, yet the new selection
  // 3 replaced 0 in that step and the saved mark stayed.
  EXPECT_EQ(history.Current().selected, 3);
  EXPECT_TRUE(history.IsSaved());

  // A new edit after undoing past the saved step drops it: no step is saved.
  history.Undo();
  // Now at state 0. Recording 7 drops states 1 and 2, and the saved mark goes with 2. State 0 was
  // not saved either, so undoing back to it still gives no saved picture.
  history.Undo();
  EXPECT_TRUE(history.Record(snap(7)));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.IsSaved());
  history.Undo();
  EXPECT_FALSE(history.IsSaved());
}

TEST(UndoHistory, KeepsTheLastHundredSteps) {
  TUndoHistory history(100);
  history.Reset(TSnapshot{{0}, 0}, true);
  for (int i = 1; i <= 150; ++i) history.Record(TSnapshot{{static_cast<std::uint8_t>(i)}, 0});
  int undone = 0;
  while (history.Undo()) ++undone;
  // 150 steps against a limit of 100: the oldest 50 are gone, so the undos run from state 150 down
  // to state 50.
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(history.Current().document, std::vector<std::uint8_t>{50});
  EXPECT_FALSE(history.IsSaved());  // the saved first step was dropped
}

}  // namespace
