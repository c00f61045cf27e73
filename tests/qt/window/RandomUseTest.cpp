// The real window under seeded random use: clicks on every tool, drags on
// the view, keys, typed text in every field of every panel, choices in the
// lists. After each step nothing is left open that waits for an answer, and
// what a save would write reads back to the same bytes; at the end undo goes
// back to the first document's bytes.
//
// VEZLA_RANDOM_SEEDS (default 4) and VEZLA_RANDOM_STEPS (default 80) make
// the run longer by hand; a failure names its seed and step, and
// VEZLA_RANDOM_VERBOSE lists every step on standard error.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <random>

#include "WindowFixture.h"
#include "model/Document.h"
#include "model/ElementKinds.h"
#include "qt/editing/Ceditor.h"

namespace {

int EnvNumber(const char* name, int fallback) {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue(name, &ok);
  return ok && n > 0 ? n : fallback;
}

// Commands whose dialogs are modal and made by the window itself.
const QStringList kModalButtons = {"SpeedButton1", "sbInfo"};

const char* const kTexts[] = {"12",     "-3,5",  "0",     "200",  "abc",   "x^2",   "sin(x)", "1/0",   "",
                              "1e300",  "2.5",   "ln(-1)", "((x", "x*x-4", "7100",  "-0",     "99999", "x"};

class RandomUseTest : public WindowTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    rng.seed(static_cast<unsigned>(GetParam()));
    savePath = dir.filePath("random.VEZ");
    form->ChooseExportPath = [](const QString&) { return QString(); };
    form->ChoosePrinter = [](QPrinter&) { return false; };
    form->ShowPrintPreview = [](QPrinter&, const std::function<void(QPrinter&)>&) {};
    form->ChooseImportPath = [](const QString&) { return QString(); };
    form->AskSaveChanges = [this] { return Pick(2) ? TMainForm::TSaveAnswer::Discard : TMainForm::TSaveAnswer::Cancel; };
    // A modal box or dialog that the step left open is closed, and counted.
    watchdog.setInterval(50);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        leftOpen.push_back(modal->metaObject()->className());
        modal->close();
      }
    });
    watchdog.start();
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  template <typename T>
  std::vector<T*> Shown(QWidget* in) {
    std::vector<T*> out;
    for (T* w : in->findChildren<T*>())
      if (w->isVisible() && w->isEnabled()) out.push_back(w);
    return out;
  }
  QPoint RandomPixel() {
    const QSize s = form->zoomBox->size();
    return {Pick(std::max(1, s.width())), Pick(std::max(1, s.height()))};
  }

  // One random step; its name goes to the trace.
  std::string Step() {
    switch (Pick(9)) {
      case 0: {
        std::vector<QToolButton*> buttons;
        for (QToolButton* b : Shown<QToolButton>(form->ToolBar))
          if (!kModalButtons.contains(b->objectName())) buttons.push_back(b);
        if (buttons.empty()) return "no button";
        QToolButton* b = buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
        answers.push_back(Pick(4) == 0);  // "a new graph?" now and then Yes
        QTest::mouseClick(b, Qt::LeftButton);
        answers.clear();
        return "button " + b->objectName().toStdString();
      }
      case 1: {
        const int keys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F9, Qt::Key_F10, Qt::Key_Escape};
        const int key = keys[Pick(6)];
        QTest::keyClick(form->zoomBox, static_cast<Qt::Key>(key));
        return "key " + std::to_string(key);
      }
      case 2: {
        const bool redo = Pick(2);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form->zoomBox,
                        redo ? Qt::Key_Y : Qt::Key_Z, Qt::ControlModifier);
        return redo ? "Ctrl+Y" : "Ctrl+Z";
      }
      case 3: {
        std::vector<QLineEdit*> fields = Shown<QLineEdit>(form->ToolBox);
        if (fields.empty()) return "no field";
        QLineEdit* f = fields[static_cast<std::size_t>(Pick(static_cast<int>(fields.size())))];
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, QString::fromUtf8(kTexts[Pick(std::size(kTexts))]));
        const int ends[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Up};
        QTest::keyClick(f, static_cast<Qt::Key>(ends[Pick(4)]));
        return "field " + f->objectName().toStdString();
      }
      case 4: {
        std::vector<QPlainTextEdit*> memos = Shown<QPlainTextEdit>(form->ToolBox);
        std::vector<QAbstractItemView*> grids = Shown<QAbstractItemView>(form->ToolBox);
        if (!grids.empty() && Pick(2)) {
          QAbstractItemView* g = grids[static_cast<std::size_t>(Pick(static_cast<int>(grids.size())))];
          g->setFocus();
          const int keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return, Qt::Key_Delete,
                              Qt::Key_Insert, Qt::Key_Home, Qt::Key_End, Qt::Key_Escape, Qt::Key_Tab};
          for (int i = 0; i < 3; ++i) {
            if (Pick(2))
              QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(keys[Pick(std::size(keys))]));
            else
              QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(kTexts[Pick(std::size(kTexts))]));
          }
          return "grid";
        }
        if (memos.empty()) return "no memo";
        QPlainTextEdit* m = memos.front();
        m->setFocus();
        m->selectAll();
        QTest::keyClicks(m, QString::fromUtf8(kTexts[Pick(std::size(kTexts))]));
        QTest::keyClick(m, Qt::Key_Return);
        return "memo";
      }
      case 5: {
        std::vector<QCheckBox*> boxes = Shown<QCheckBox>(form->ToolBox);
        std::vector<QComboBox*> combos = Shown<QComboBox>(form->ToolBox);
        if (!combos.empty() && Pick(2)) {
          QComboBox* c = combos[static_cast<std::size_t>(Pick(static_cast<int>(combos.size())))];
          if (c->count() == 0) return "empty combo";
          const int i = Pick(c->count());
          c->setCurrentIndex(i);
          emit c->activated(i);
          return "combo " + c->objectName().toStdString();
        }
        if (boxes.empty()) return "no box";
        QCheckBox* b = boxes[static_cast<std::size_t>(Pick(static_cast<int>(boxes.size())))];
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(4, b->height() / 2));
        return "check " + b->objectName().toStdString();
      }
      case 6: {
        // A drag from a hot spot, when one is found under a few tries.
        for (int tries = 0; tries < 40; ++tries) {
          QPoint from = RandomPixel();
          // Now and then right at the origin of the selected system.
          if (KindOf(Picture().Selected()) == TElementKind::KoordinatniS && Pick(2))
            from = PixelOf(static_cast<TKoordinatniS*>(Picture().Selected())->GetOrigin()) + QPoint(Pick(5) - 2, Pick(5) - 2);
          QCursor::setPos(form->zoomBox->mapToGlobal(from));
          QTest::mouseMove(form->zoomBox, from);
          if (form->zoomBox->DragMode() != TZoom::TDragMode::Automatic) continue;
          const QPoint to = Pick(5) ? RandomPixel() : QPoint(-20, -20);
          const Qt::KeyboardModifiers mods = Pick(3) ? Qt::NoModifier : Qt::ControlModifier;
          QTest::mousePress(form->zoomBox, Qt::LeftButton, mods, from);
          QTest::mouseMove(form->zoomBox, (from + to) / 2);
          QTest::mouseMove(form->zoomBox, to);
          QCursor::setPos(form->zoomBox->mapToGlobal(to));
          if (Pick(6) == 0) QTest::keyClick(form->zoomBox, Qt::Key_Escape);
          QTest::mouseRelease(form->zoomBox, Qt::LeftButton, mods, to);
          return "drag";
        }
        return "no hot spot";
      }
      case 7: {
        const QPoint at = RandomPixel();
        const Qt::MouseButton button = Pick(3) ? Qt::LeftButton : Qt::RightButton;
        QTest::mouseClick(form->zoomBox, button, Qt::NoModifier, at);
        return button == Qt::LeftButton ? "left click" : "right click";
      }
      default: {
        if (form->cbObjekti->count() == 0) return "empty list";
        const int i = Pick(form->cbObjekti->count());
        form->cbObjekti->setCurrentIndex(i);
        emit form->cbObjekti->activated(i);
        return "list " + std::to_string(i);
      }
    }
  }

  // What a save would write reads back and saves to the same bytes.
  void ExpectSaveReadsBack() {
    const std::vector<std::uint8_t> bytes = SaveDocumentBytes(Picture());
    TMessageScope quiet([](const std::string&) {});
    std::unique_ptr<TSlika> back = RestoreSnapshot(TSnapshot{bytes, -1});
    EXPECT_TRUE(SaveDocumentBytes(*back) == bytes) << "a save does not read back to the same bytes";
  }

  std::mt19937 rng;
  QTemporaryDir dir;
  QTimer watchdog;
  std::vector<std::string> leftOpen;
};

TEST_P(RandomUseTest, LeavesNothingOpenAndKeepsTheDocumentWhole) {
  std::vector<std::uint8_t> start = SaveDocumentBytes(Picture());
  bool dropped = false;
  const int steps = EnvNumber("VEZLA_RANDOM_STEPS", 80);
  const bool verbose = qEnvironmentVariableIsSet("VEZLA_RANDOM_VERBOSE");
  for (int i = 0; i < steps; ++i) {
    const std::string name = Step();
    if (verbose) std::fprintf(stderr, "%d %d %s\n", GetParam(), i, name.c_str());
    SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", step " + std::to_string(i) + ": " + name);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(leftOpen.empty()) << leftOpen.front();
    leftOpen.clear();
    ExpectSaveReadsBack();
    // New and Load start the history over.
    if (!form->History().CanUndo() && !form->History().CanRedo()) start = SaveDocumentBytes(Picture());
    dropped = dropped || form->History().Steps() > 100;
    if (HasFailure()) return;
  }
  // Back to the start: typing a panel still holds is given up first, as a
  // user retypes a refused field.
  for (int guard = 0; guard < 200 && form->History().CanUndo(); ++guard) {
    if (form->Editor) form->Editor->Refresh();
    messages.clear();
    form->Action(TCommand::Undo)->trigger();
    QCoreApplication::processEvents();
  }
  if (!dropped) {
    EXPECT_TRUE(SaveDocumentBytes(Picture()) == start) << "undo does not reach the first document";
  }
  EXPECT_TRUE(leftOpen.empty()) << leftOpen.front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUseTest, testing::Range(1, EnvNumber("VEZLA_RANDOM_SEEDS", 4) + 1));

}  // namespace
