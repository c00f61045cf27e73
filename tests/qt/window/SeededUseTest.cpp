// The window under random use: seeded sequences of clicks, drags, keys and
// typed text over the tool bar, the view, every panel and the point grid.
// After each step nothing may hang, no dialog may be left waiting, and the
// document must save, read back and save to the same bytes; now and then
// (and at the end of each run of steps) undo back to the start must give
// the first document's bytes and redo the last ones, and a real save must
// reopen to the bytes that were saved.
//
// VEZLA_RANDOM_SEED and VEZLA_RANDOM_STEPS choose the run (the default is
// short enough for every test run); VEZLA_RANDOM_TRACE=1 prints each step as
// it is made, so that a crash shows the way to it; VEZLA_RANDOM_DUMP=PREFIX
// writes the two documents of a failed undo check to PREFIX-start.VEZ and
// PREFIX-undone.VEZ, and the view of a failed drag check to PREFIX-shown.png
// and PREFIX-anew.png. A failure prints the seed and the steps since the last
// new document.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "WindowFixture.h"
#include "model/Document.h"

namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  return std::strtoul(text, nullptr, 10);
}

// Ends the program with the steps made so far when one step takes far
// longer than any step does: a hang shows where it was.
class TWatchdog {
 public:
  explicit TWatchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
  ~TWatchdog() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Step(std::string report) {
    std::lock_guard lock(mutex_);
    report_ = std::move(report);
    ++step_;
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      const long seen = step_;
      if (!wake_.wait_for(lock, limit_, [&] { return stop_ || step_ != seen; })) {
        std::fprintf(stderr, "random use: no step ended within %lld s\n%s\n", static_cast<long long>(limit_.count()),
                     report_.c_str());
        std::fflush(stderr);
        std::abort();
      }
    }
  }
  std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  long step_ = 0;
  std::string report_;
  std::thread thread_;
};

const char* const kTexts[] = {
    "0",     "1",    "-5",   "2.5",    "2,5",   "100",      "350",        "1e300",   "1e-300", "abc",
    "",      " 7 ",  "99999", "-0",    "0.001", "3.14159265358979", "sin(x)", "x^2-1", "1/x",  "ln(x)",
    "sqrt(-1)", "(((", "Ž",  "1/0",    "x*",    "-1e5",     "12%",        "E",       "10",     "0.5",
    "日本",   "a→b",  "čšž ČŠŽ", "1e39",  "-32768", "32767",    "65536",      "x^x^x",   "ln(-1)", "0x10",
};

const char* const kZoomTexts[] = {"", "50", "1000", "0", "999", "abc", "cela slika", "12%", "25", "200"};

// The tools that open a dialog of the window's own making, left out.
const char* const kDialogTools[] = {"SpeedButton1", "sbInfo"};

class SeededUseTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    saveAnswer = TMainForm::TSaveAnswer::Discard;
    form->ChooseExportPath = [](const QString&) { return QString(); };
    form->ChooseImportPath = [](const QString&) { return QString(); };
    form->ChoosePrinter = [](QPrinter&) { return false; };
    form->ShowPrintPreview = [](QPrinter&, const std::function<void(QPrinter&)>&) {};
    // A dialog that opens anyway is recorded and closed, as a user would
    // close it; the step that opened it then fails.
    guard_.setInterval(20);
    QObject::connect(&guard_, &QTimer::timeout, [this] { CloseDialogs(); });
    guard_.start();
  }

  void CloseDialogs() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      std::string what = modal->metaObject()->className();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) what += ": " + box->text().toStdString();
      dialogs_.push_back(what);
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
    }
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  // Lets the window finish what the step started (a recorded undo step, a
  // repaint, deferred deletes).
  static void Settle() { QTest::qWait(1); }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  template <typename T, std::size_t N>
  const T& PickOf(const T (&items)[N]) {
    return items[Pick(static_cast<int>(N))];
  }

  void Note(const std::string& text) {
    log_.push_back(std::to_string(step_) + ": " + text);
    if (trace_) std::fprintf(stderr, "  %s\n", log_.back().c_str());
  }
  std::string Report(const std::string& what) const {
    std::ostringstream out;
    out << "random use, seed " << seed_ << " (VEZLA_RANDOM_SEED=" << seed_ << " VEZLA_RANDOM_STEPS=" << steps_
        << "): " << what << "\nsteps since the last new document:\n";
    for (const std::string& line : log_) out << "  " << line << '\n';
    return out.str();
  }

  std::vector<std::uint8_t> Bytes() { return SaveDocumentBytes(Picture()); }
  QToolButton* Tool(const char* name) { return form->findChild<QToolButton*>(name); }
  bool UndoEnabled() { return Tool("sbUndo")->isEnabled(); }
  bool RedoEnabled() { return Tool("sbRedo")->isEnabled(); }

  // The widgets of the shown panel that take input, of type T.
  template <typename T>
  std::vector<T*> PanelWidgets() {
    std::vector<T*> found;
    for (T* w : form->ToolBox->findChildren<T*>())
      if (w->isVisible() && w->isEnabled()) found.push_back(w);
    return found;
  }

  // Pixels where the shown picture has hot spots: the origins and axis ends
  // of the coordinate systems and the measured points.
  std::vector<QPoint> HotSpotPixels() {
    std::vector<QPoint> pixels;
    TSlika& picture = Picture();
    for (int i = 0; i < picture.Count(); ++i) {
      Telement* e = picture.Element(i);
      if (auto* ks = dynamic_cast<TKoordinatniS*>(e); ks && ks->HasAxes()) {
        const TRealPoint o = ks->GetOrigin();
        pixels.push_back(PixelOf(o));
        for (double s : {-1.0, 1.0}) {
          pixels.push_back(PixelOf({o.x + s * ks->X()->MinusLength(), o.y}));
          pixels.push_back(PixelOf({o.x + s * ks->X()->PlusLength(), o.y}));
          pixels.push_back(PixelOf({o.x, o.y + s * ks->Y()->MinusLength()}));
          pixels.push_back(PixelOf({o.x, o.y + s * ks->Y()->PlusLength()}));
        }
      } else if (auto* points = dynamic_cast<TTocke*>(e); points && points->KS() && points->KS()->HasAxes()) {
        for (const TRealPoint& p : points->Points()) {
          const TPoint page = points->KS()->WorldToPage(p);
          pixels.push_back(PixelOf({double(page.x), double(page.y)}));
        }
      }
    }
    return pixels;
  }
  // Anywhere in the view, on the page or on the grey around it, now and then
  // beyond the view's edge.
  QPoint AnyPixel() {
    const QRect r = form->zoomBox->rect();
    if (Chance(10)) return {Pick(r.width() + 200) - 100, Pick(r.height() + 200) - 100};
    return {Pick(r.width()), Pick(r.height())};
  }
  QPoint DragStart() {
    const std::vector<QPoint> spots = HotSpotPixels();
    if (!spots.empty() && Chance(85)) return spots[static_cast<std::size_t>(Pick(int(spots.size())))];
    return AnyPixel();
  }
  static std::string Where(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }

  void MoveTo(QPoint p) {
    QCursor::setPos(form->zoomBox->mapToGlobal(p));
    QTest::mouseMove(form->zoomBox, p);
  }

  // Types the text key by key; a letter beyond ASCII comes as a key event
  // with its text, as a keyboard layout gives it.
  static void TypeText(QWidget* w, const QString& text) {
    for (const QChar c : text) {
      if (c.unicode() < 128) {
        QTest::keyClicks(w, QString(c));
      } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
      }
    }
  }
  void TypeInto(QWidget* w, const QString& text) {
    w->setFocus();
    if (Chance(70)) QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    TypeText(w, text);
  }
  // How a user leaves a field after typing.
  std::string EndTyping(QWidget* w) {
    switch (Pick(6)) {
      case 0: case 1: QTest::keyClick(w, Qt::Key_Return); return "Return";
      case 2: QTest::keyClick(w, Qt::Key_Tab); return "Tab";
      case 3: QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier); return "Shift+Tab";
      case 4: QTest::keyClick(w, Qt::Key_Escape); return "Escape";
      default: return "nothing";
    }
  }

  // --- the steps ------------------------------------------------------------

  // Every button of the tool bar; the element tools (the checkable ones)
  // come up as often as all the others together.
  void ClickTool() {
    std::vector<QToolButton*> elements, others;
    for (QToolButton* b : form->ToolBar->findChildren<QToolButton*>()) {
      const QString name = b->objectName();
      if (name.isEmpty() || !b->isVisible()) continue;
      bool dialog = false;
      for (const char* d : kDialogTools) dialog = dialog || name == QLatin1String(d);
      if (!dialog) (b->isCheckable() ? elements : others).push_back(b);
    }
    const std::vector<QToolButton*>& from = elements.empty() || (!others.empty() && Chance(50)) ? others : elements;
    ASSERT_FALSE(from.empty());
    QToolButton* b = from[static_cast<std::size_t>(Pick(int(from.size())))];
    const std::string name = b->objectName().toStdString();
    const bool saves = name == "sbSaveDataAs" || name == "sbSaveData";
    if (saves) savePath = NextSavePath();
    if (name == "sbLoadData") loadPath = lastSaved_;
    saveAnswer = Chance(15) ? TMainForm::TSaveAnswer::Cancel : TMainForm::TSaveAnswer::Discard;
    Note("tool " + name + (b->isEnabled() ? "" : " (disabled)"));
    QTest::mouseClick(b, Qt::LeftButton);
    if (saves && QFile::exists(savePath)) CheckSavedFile(savePath);
  }

  void PressKey() {
    static const std::pair<int, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_F5, Qt::NoModifier},       {Qt::Key_F6, Qt::NoModifier},       {Qt::Key_F7, Qt::NoModifier},
        {Qt::Key_F8, Qt::NoModifier},       {Qt::Key_F9, Qt::NoModifier},       {Qt::Key_F10, Qt::NoModifier},     {Qt::Key_F11, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier},   {Qt::Key_Z, Qt::ControlModifier},   {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_0, Qt::ControlModifier},   {Qt::Key_Plus, Qt::ControlModifier}, {Qt::Key_Minus, Qt::ControlModifier},
        {Qt::Key_Delete, Qt::NoModifier},   {Qt::Key_Tab, Qt::NoModifier},      {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Insert, Qt::NoModifier},   {Qt::Key_Delete, Qt::ControlModifier}, {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},       {Qt::Key_Backspace, Qt::NoModifier},
    };
    const auto& [key, mods] = PickOf(keys);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    Note("key " + QKeySequence(key | int(mods)).toString().toStdString() + " in " +
         target->metaObject()->className());
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
  }

  void CtrlAlone() {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    Note("Ctrl pressed and released");
    QTest::keyPress(target, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyRelease(target, Qt::Key_Control, Qt::NoModifier);
  }

  void ClickView() {
    const QPoint p = AnyPixel();
    const bool right = Chance(20);
    const Qt::KeyboardModifiers mods = Chance(25) ? Qt::ControlModifier : Qt::NoModifier;
    Note(std::string(right ? "right" : "left") + " click in the view at " + Where(p) +
         (mods ? " with Ctrl" : ""));
    MoveTo(p);
    QTest::mouseClick(form->zoomBox, right ? Qt::RightButton : Qt::LeftButton, mods, p);
  }

  void HoverView() {
    const QPoint p = Chance(60) ? DragStart() : AnyPixel();
    Note("mouse over the view at " + Where(p));
    MoveTo(p + QPoint(1, 0));
    MoveTo(p);
  }

  void DragInView() {
    const QPoint start = DragStart();
    std::string text = "drag from " + Where(start);
    MoveTo(start + QPoint(0, 1));
    MoveTo(start);
    Qt::KeyboardModifiers mods = Chance(30) ? Qt::ControlModifier : Qt::NoModifier;
    if (mods) QTest::keyPress(form->zoomBox, Qt::Key_Control, mods);
    QTest::mousePress(form->zoomBox, Qt::LeftButton, mods, start);
    if (form->zoomBox->Dragging()) text += " (a hot spot)";
    QPoint at = start;
    const int moves = 1 + Pick(4);
    for (int i = 0; i < moves; ++i) {
      at = Chance(70) ? start + QPoint(Pick(161) - 80, Pick(161) - 80) : AnyPixel();
      if (Chance(15)) {
        mods = mods ? Qt::NoModifier : Qt::ControlModifier;
        if (mods)
          QTest::keyPress(form->zoomBox, Qt::Key_Control, mods);
        else
          QTest::keyRelease(form->zoomBox, Qt::Key_Control, mods);
        text += mods ? " Ctrl down" : " Ctrl up";
      }
      QCursor::setPos(form->zoomBox->mapToGlobal(at));
      QTest::mouseMove(form->zoomBox, at);
      text += " to " + Where(at);
      if (Chance(8)) {
        // Held at the edge a while, where the view scrolls by itself.
        QTest::qWait(30);
        text += " (held)";
      }
      if (Chance(6)) {
        // Something else happens in the middle of the drag. (A new document
        // is left to its own test: one made in the middle of a step would
        // hide where the history starts.)
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_F5, Qt::NoModifier}, {Qt::Key_F6, Qt::NoModifier},  {Qt::Key_F7, Qt::NoModifier},
            {Qt::Key_F9, Qt::NoModifier}, {Qt::Key_F10, Qt::NoModifier}, {Qt::Key_F11, Qt::NoModifier},
            {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Y, Qt::ControlModifier},
            {Qt::Key_Plus, Qt::ControlModifier}, {Qt::Key_Minus, Qt::ControlModifier}, {Qt::Key_0, Qt::ControlModifier},
        };
        const auto& [key, keyMods] = PickOf(keys);
        text += " key " + QKeySequence(key | int(keyMods)).toString().toStdString();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, key, keyMods | mods);
      }
    }
    switch (Pick(6)) {
      case 0:
        text += ", Escape";
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        break;
      case 1:
        text += ", right button";
        QTest::mousePress(form->zoomBox, Qt::RightButton, mods, at);
        QTest::mouseRelease(form->zoomBox, Qt::RightButton, mods, at);
        break;
      default: text += ", released"; break;
    }
    QTest::mouseRelease(form->zoomBox, Qt::LeftButton, mods, at);
    if (mods) QTest::keyRelease(form->zoomBox, Qt::Key_Control, Qt::NoModifier);
    Note(text);
    // Nothing of the drag's feedback stays: the view looks as it does when
    // the picture and the editor's marks are drawn anew.
    Settle();
    const QImage shown = form->zoomBox->grab().toImage();
    form->zoomBox->ClearOverlay();
    Picture().View()->Invalidate();
    Settle();
    const QImage anew = form->zoomBox->grab().toImage();
    if (!LooksTheSame(shown, anew)) {
      failures_.push_back("the drag left marks on the view");
      if (const char* dump = std::getenv("VEZLA_RANDOM_DUMP")) {
        shown.save(QString::fromUtf8(dump) + "-shown.png");
        anew.save(QString::fromUtf8(dump) + "-anew.png");
      }
    }
  }

  // The same picture, but for the faint edges of text, which a part drawn
  // again over itself may darken by a few levels: a drag's mark inverts.
  static bool LooksTheSame(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
      const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
      const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
      for (int col = 0; col < x.width(); ++col)
        if (std::abs(qRed(p[col]) - qRed(q[col])) > 32 || std::abs(qGreen(p[col]) - qGreen(q[col])) > 32 ||
            std::abs(qBlue(p[col]) - qBlue(q[col])) > 32)
          return false;
    }
    return true;
  }

  void Resize() {
    static const QSize sizes[] = {{900, 700}, {1200, 900}, {700, 500}, {1500, 950}, {400, 300}};
    const QSize size = PickOf(sizes);
    Note("window resized to " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
    form->resize(size);
  }

  void DoubleClickView() {
    const QPoint p = Chance(50) ? DragStart() : AnyPixel();
    Note("double click in the view at " + Where(p));
    MoveTo(p);
    // As a window system gives it: press, release, double click, release.
    QTest::mouseClick(form->zoomBox, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(form->zoomBox, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(form->zoomBox, Qt::LeftButton, Qt::NoModifier, p);
  }

  void Wheel() {
    const QPoint p = AnyPixel();
    static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
    const Qt::KeyboardModifiers mods = PickOf(modifiers);
    const int delta = Chance(50) ? 120 : -120;
    Note("wheel " + std::to_string(delta) + " at " + Where(p) +
         (mods == Qt::ControlModifier ? " with Ctrl" : mods == Qt::ShiftModifier ? " with Shift" : ""));
    QWheelEvent wheel(p, form->zoomBox->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->zoomBox, &wheel);
  }

  void TypeInField() {
    std::vector<QWidget*> fields;
    for (QLineEdit* e : PanelWidgets<QLineEdit>())
      if (!qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QTableWidget*>(e->parentWidget()->parentWidget()))
        fields.push_back(e);
    for (QPlainTextEdit* m : PanelWidgets<QPlainTextEdit>()) fields.push_back(m);
    if (fields.empty()) return ClickView();
    QWidget* field = fields[static_cast<std::size_t>(Pick(int(fields.size())))];
    // Now and then far more than a field holds.
    const QString text = Chance(4) ? QString("x+").repeated(140) + "1" : QString::fromUtf8(PickOf(kTexts));
    const std::string name = field->objectName().isEmpty() ? field->metaObject()->className()
                                                            : field->objectName().toStdString();
    TypeInto(field, text);
    Note("typed '" + text.toStdString() + "' into " + name + ", then " + EndTyping(field));
  }

  void UseCombo() {
    std::vector<QComboBox*> combos = PanelWidgets<QComboBox>();
    if (combos.empty()) return ClickView();
    QComboBox* combo = combos[static_cast<std::size_t>(Pick(int(combos.size())))];
    const std::string name = combo->objectName().toStdString();
    combo->setFocus();
    if (combo->isEditable() && Chance(40)) {
      static const char* const typed[] = {"12", "Xyz", "0", "Arial CE", "", "abc", "72", "Times New Roman CE"};
      const QString text = QString::fromUtf8(PickOf(typed));
      TypeInto(combo, text);
      Note("typed '" + text.toStdString() + "' into " + name + ", then " + EndTyping(combo));
    } else {
      static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown};
      const Qt::Key key = PickOf(keys);
      Note("key " + QKeySequence(key).toString().toStdString() + " in " + name);
      QTest::keyClick(combo, key);
    }
  }

  void ClickButton() {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* b : PanelWidgets<QAbstractButton>())
      if (qobject_cast<QCheckBox*>(b) || qobject_cast<QPushButton*>(b)) buttons.push_back(b);
    if (buttons.empty()) return ClickView();
    QAbstractButton* b = buttons[static_cast<std::size_t>(Pick(int(buttons.size())))];
    Note("clicked " + b->objectName().toStdString() + " '" + b->text().toStdString() + "'");
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  }

  void UseGrid() {
    std::vector<QTableWidget*> grids = PanelWidgets<QTableWidget>();
    if (grids.empty()) return TypeInField();
    QTableWidget* grid = grids.front();
    std::string text;
    if (Chance(5)) {
      static const char* const pasted[] = {"1\t2\n3\t4\n", "1;2\nx;y\n5;6", "2,5\t3,5", "7", "a\tb\nc", ""};
      const char* text = PickOf(pasted);
      QApplication::clipboard()->setText(QString::fromUtf8(text));
      QWidget* target = QApplication::focusWidget() && grid->isAncestorOf(QApplication::focusWidget())
                            ? QApplication::focusWidget() : grid;
      Note("grid: pasted '" + QString::fromUtf8(text).toHtmlEscaped().replace('\n', "\\n").replace('\t', "\\t").toStdString() + "'");
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
      return;
    }
    if (Chance(5)) {
      const QRect cell = grid->visualRect(grid->model()->index(Pick(grid->rowCount()), Pick(grid->columnCount())));
      Note("grid: right click");
      QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
      return;
    }
    if (Chance(40) || !grid->hasFocus()) {
      const int row = Pick(grid->rowCount());
      const int col = Pick(grid->columnCount());
      const QModelIndex index = grid->model()->index(row, col);
      grid->scrollTo(index);
      const QRect cell = grid->visualRect(index);
      text += "clicked grid cell " + std::to_string(row) + "," + std::to_string(col) + "; ";
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static const char* const numbers[] = {"1", "2.5", "-3", "2,5", "1e3", "abc", "", "0", "10", "-0.25"};
    static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier},      {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Insert, Qt::NoModifier},   {Qt::Key_Delete, Qt::ControlModifier},
        {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},
    };
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
    if (Chance(60)) {
      const QString typed = QString::fromUtf8(PickOf(numbers));
      QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(target, Qt::Key_Backspace);
      target = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
      TypeText(target, typed);
      text += "typed '" + typed.toStdString() + "'; ";
    }
    const auto& [key, mods] = PickOf(keys);
    target = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
    text += "key " + QKeySequence(key | int(mods)).toString().toStdString();
    QTest::keyClick(target, key, mods);
    Note("grid: " + text);
  }

  void UseZoomField() {
    QLineEdit* edit = form->cbZoom->lineEdit();
    if (Chance(30)) {
      form->cbZoom->setFocus();
      const Qt::Key key = Chance(50) ? Qt::Key_Down : Qt::Key_Up;
      Note(std::string("zoom field: key ") + (key == Qt::Key_Down ? "Down" : "Up"));
      QTest::keyClick(form->cbZoom, key);
      return;
    }
    const QString text = QString::fromUtf8(PickOf(kZoomTexts));
    edit->setFocus();
    if (Chance(50)) {
      QTest::keyClick(edit, Qt::Key_End);
      QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_Delete);
    }
    TypeText(edit, text);
    Note("zoom field: typed '" + text.toStdString() + "', then " + EndTyping(edit));
  }

  void UseElementList() {
    form->cbObjekti->setFocus();
    const Qt::Key key = Chance(50) ? Qt::Key_Down : Qt::Key_Up;
    Note(std::string("element list: key ") + (key == Qt::Key_Down ? "Down" : "Up"));
    QTest::keyClick(form->cbObjekti, key);
  }

  void RandomStep() {
    static const std::pair<int, void (SeededUseTest::*)()> steps[] = {
        {12, &SeededUseTest::ClickTool}, {10, &SeededUseTest::PressKey},   {2, &SeededUseTest::CtrlAlone},
        {8, &SeededUseTest::ClickView},  {5, &SeededUseTest::HoverView},   {14, &SeededUseTest::DragInView},
        {4, &SeededUseTest::Wheel},      {16, &SeededUseTest::TypeInField}, {6, &SeededUseTest::UseCombo},
        {5, &SeededUseTest::ClickButton}, {12, &SeededUseTest::UseGrid},   {4, &SeededUseTest::UseZoomField},
        {3, &SeededUseTest::UseElementList}, {1, &SeededUseTest::Resize},   {2, &SeededUseTest::DoubleClickView},
    };
    int total = 0;
    for (const auto& s : steps) total += s.first;
    int pick = Pick(total);
    for (const auto& s : steps) {
      if (pick < s.first) return (this->*s.second)();
      pick -= s.first;
    }
  }

  // --- the checks -----------------------------------------------------------

  QString NextSavePath() { return dir_.filePath(QString("slika%1.VEZ").arg(++saves_)); }

  // A save writes what the window shows, and the file reads back and saves
  // to the same bytes.
  void CheckSavedFile(const QString& path) {
    Settle();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const std::vector<std::uint8_t> saved(data.begin(), data.end());
    const TMessageScope quiet([](const std::string&) {});
    std::unique_ptr<TSlika> reopened = LoadDocumentFile(path.toStdString());
    if (SaveDocumentBytes(*reopened) != saved) failures_.push_back("the saved file reopens to other bytes");
    lastSaved_ = path;
  }

  // The checks after every step.
  void CheckStep() {
    if (!dialogs_.empty()) {
      std::string list;
      for (const std::string& d : dialogs_) list += "\n  " + d;
      failures_.push_back("a dialog was left waiting:" + list);
      dialogs_.clear();
    }
    if (form->zoomBox->Dragging()) failures_.push_back("a drag goes on after the mouse button was released");
    if (Telement* e = Picture().Selected(); e && e->IsListed() && form->cbObjekti->currentText().toStdString() != e->longName())
      failures_.push_back("the element list shows '" + form->cbObjekti->currentText().toStdString() +
                          "' while '" + e->longName() + "' is selected");
    const std::vector<std::uint8_t> bytes = Bytes();
    // A faulty formula of the document names itself on reading; that is the
    // test's reading, not the user's.
    const TMessageScope quiet([](const std::string&) {});
    std::unique_ptr<TSlika> reopened = LoadDocumentBytes(bytes);
    if (SaveDocumentBytes(*reopened) != bytes) failures_.push_back("the document reads back to other bytes");
    // With nothing to undo or redo the picture is where its history starts.
    if (!UndoEnabled() && !RedoEnabled()) start_ = bytes;
  }

  // Brings the panel into a state that stores, as a user who wants to undo
  // would: the fields typed into get their earlier texts back, and the point
  // grid's cell its text from when the cursor came.
  void Repair() {
    for (auto it = typed_.rbegin(); it != typed_.rend(); ++it) {
      if (!it->first || !it->first->isVisible()) continue;
      if (auto* edit = qobject_cast<QLineEdit*>(it->first.data())) edit->setText(it->second);
      if (auto* memo = qobject_cast<QPlainTextEdit*>(it->first.data())) memo->setPlainText(it->second);
    }
    typed_.clear();
    for (QTableWidget* grid : PanelWidgets<QTableWidget>()) {
      QWidget* target = grid->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : grid;
      QTest::keyClick(target, Qt::Key_Escape);
    }
    Settle();
  }

  // One click of undo or redo; false (with the failure noted) when it was
  // refused: a message, and nothing changed. A message alone is no refusal:
  // a step whose picture holds a faulty formula names the fault when it is
  // put in place, as loading it does.
  bool StepHistory(const char* tool) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      const std::size_t before = messages.size();
      const std::vector<std::uint8_t> bytes = Bytes();
      const bool undo = UndoEnabled(), redo = RedoEnabled();
      QTest::mouseClick(Tool(tool), Qt::LeftButton);
      Settle();
      if (messages.size() == before || Bytes() != bytes || UndoEnabled() != undo || RedoEnabled() != redo)
        return true;
      if (attempt == 0) {
        // A half-typed row of the point grid that keeps the panel from
        // storing goes, as a user would take it away with Ctrl+Delete.
        Repair();
        for (QTableWidget* grid : PanelWidgets<QTableWidget>()) {
          QWidget* target = grid->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : grid;
          QTest::keyClick(target, Qt::Key_Delete, Qt::ControlModifier);
        }
        Settle();
      }
    }
    std::string fields;
    for (QLineEdit* e : PanelWidgets<QLineEdit>())
      fields += " " + e->objectName().toStdString() + "='" + e->text().toStdString() + "'";
    for (QPlainTextEdit* m : PanelWidgets<QPlainTextEdit>())
      fields += " " + m->objectName().toStdString() + "='" + m->toPlainText().toStdString() + "'";
    failures_.push_back(std::string(tool) + " was refused: " + messages.back() + "\n  the panel's fields:" + fields);
    return false;
  }

  // Undo back to where the history starts gives its first document; redo
  // all the way brings the newest one again.
  void CheckUndoRedo() {
    Note("check: redo to the newest, undo to the start, redo to the newest");
    Repair();
    // The first undo stores what the panel holds, as a step of its own.
    if (UndoEnabled() && !StepHistory("sbUndo")) return;
    int guard = 0;
    while (RedoEnabled() && guard++ < 300)
      if (!StepHistory("sbRedo")) return;
    const std::vector<std::uint8_t> newest = Bytes();
    while (UndoEnabled() && guard++ < 600)
      if (!StepHistory("sbUndo")) return;
    if (Bytes() != start_) {
      failures_.push_back("undo back to the start gives another document");
      if (const char* dump = std::getenv("VEZLA_RANDOM_DUMP")) {
        const auto write = [](const std::string& path, const std::vector<std::uint8_t>& b) {
          QFile f(QString::fromStdString(path));
          if (f.open(QIODevice::WriteOnly)) f.write(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
        };
        write(std::string(dump) + "-start.VEZ", start_);
        write(std::string(dump) + "-undone.VEZ", Bytes());
      }
    }
    while (RedoEnabled() && guard++ < 900)
      if (!StepHistory("sbRedo")) return;
    if (Bytes() != newest) failures_.push_back("redo to the end gives another document than the newest");
  }

  // The texts of the panel's fields before the step, for Repair.
  void RememberFields() {
    const auto remember = [this](QWidget* w, const QString& text) {
      for (const auto& [field, _] : typed_)
        if (field == w) return;
      typed_.emplace_back(w, text);
    };
    for (QLineEdit* e : PanelWidgets<QLineEdit>()) remember(e, e->text());
    for (QPlainTextEdit* m : PanelWidgets<QPlainTextEdit>()) remember(m, m->toPlainText());
  }

  // A new document, as the start of the next run of steps.
  void StartOver() {
    saveAnswer = TMainForm::TSaveAnswer::Discard;
    Repair();
    answers.assign({true});
    QTest::mouseClick(Tool("sbFileNew"), Qt::LeftButton);
    Settle();
    if (UndoEnabled() || RedoEnabled())
      failures_.push_back("a new document keeps the old history" +
                          (messages.empty() ? std::string() : ", with the message " + messages.back()));
    log_.clear();
    start_ = Bytes();
  }

  void Run() {
    seed_ = EnvNumber("VEZLA_RANDOM_SEED", 20270101);
    steps_ = EnvNumber("VEZLA_RANDOM_STEPS", 1000);
    trace_ = EnvNumber("VEZLA_RANDOM_TRACE", 0) != 0;
    rng_.seed(static_cast<std::mt19937::result_type>(seed_));
    std::fprintf(stderr, "random use: seed %lu, %lu steps\n", seed_, steps_);
    TWatchdog watchdog(std::chrono::seconds(60));
    start_ = Bytes();
    // Runs of 20 to 60 steps, each from a new document, so that the history
    // never outgrows what it keeps.
    unsigned long runEnd = 20 + static_cast<unsigned long>(Pick(41));
    for (step_ = 1; step_ <= steps_ && failures_.empty(); ++step_) {
      watchdog.Step(Report("a step hangs"));
      // Every question of the step is answered, Yes or No.
      answers.clear();
      for (int i = 0; i < 4; ++i) answers.push_back(Chance(70));
      RememberFields();
      const std::size_t messagesBefore = messages.size();
      RandomStep();
      Settle();
      for (std::size_t i = messagesBefore; i < messages.size(); ++i) Note("  message: " + messages[i]);
      CheckStep();
      if (failures_.empty() && (step_ == steps_ || step_ == runEnd || Chance(4))) CheckUndoRedo();
      if (failures_.empty() && step_ == runEnd) {
        StartOver();
        runEnd = step_ + 20 + static_cast<unsigned long>(Pick(41));
      }
    }
    watchdog.Step({});
    for (const std::string& f : failures_) ADD_FAILURE() << Report(f);
  }

  std::mt19937 rng_;
  unsigned long seed_ = 0;
  unsigned long steps_ = 0;
  unsigned long step_ = 0;
  bool trace_ = false;
  std::vector<std::string> log_;
  std::vector<std::string> dialogs_;
  std::vector<std::string> failures_;
  std::vector<std::pair<QPointer<QWidget>, QString>> typed_;
  std::vector<std::uint8_t> start_;
  QString lastSaved_;
  int saves_ = 0;
  QTemporaryDir dir_;
  QTimer guard_;
};

TEST_F(SeededUseTest, SeededSequencesKeepTheDocumentWhole) { Run(); }

// A key that selects another element, or makes a new one or a new document,
// pressed while a coordinate system's origin is dragged: the drag ends there,
// without a drop, before the editor whose hot spot it drags is replaced.
TEST_F(WindowTest, AKeyThatChangesTheEditorEndsTheDragWithoutADrop) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } rows[] = {{"F7, a new function", Qt::Key_F7, Qt::NoModifier},
              {"F5, the space", Qt::Key_F5, Qt::NoModifier},
              {"F6, the same system", Qt::Key_F6, Qt::NoModifier},
              {"F10, the next element", Qt::Key_F10, Qt::NoModifier},
              {"Ctrl+N, a new document", Qt::Key_N, Qt::ControlModifier}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    saveAnswer = TMainForm::TSaveAnswer::Discard;
    answers.assign({true});
    TKoordinatniS* ks = AddKS({500, 500});
    form->zoomBox->ZoomTo(0);
    const QPoint origin = PixelOf(ks->GetOrigin());
    QCursor::setPos(form->zoomBox->mapToGlobal(origin));
    QTest::mouseMove(form->zoomBox, origin + QPoint(0, 1));
    QTest::mouseMove(form->zoomBox, origin);
    QTest::mousePress(form->zoomBox, Qt::LeftButton, Qt::NoModifier, origin);
    ASSERT_TRUE(form->zoomBox->Dragging());
    const QPoint to = origin + QPoint(40, -30);
    QCursor::setPos(form->zoomBox->mapToGlobal(to));
    QTest::mouseMove(form->zoomBox, to);
    QTest::keyClick(form->zoomBox, r.key, r.modifiers);
    EXPECT_FALSE(form->zoomBox->Dragging());
    QTest::mouseRelease(form->zoomBox, Qt::LeftButton, Qt::NoModifier, to);
    QTest::qWait(1);
    // The system is where it was, or gone with its document.
    for (int i = 0; i < Picture().Count(); ++i)
      if (auto* kept = dynamic_cast<TKoordinatniS*>(Picture().Element(i))) {
        EXPECT_EQ(kept->GetOrigin().x, 500);
        EXPECT_EQ(kept->GetOrigin().y, 500);
      }
    QTest::mouseClick(form->sbFileNew, Qt::LeftButton);  // the next row starts afresh
    QTest::qWait(1);
  }
}

}  // namespace
