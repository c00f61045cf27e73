#include "qt/window/RunWindow.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <utility>

#include "model/Elementi.h"
#include "qt/Fonts.h"
#include "qt/editing/Ueditors.h"
#include "qt/window/Language.h"
#include "qt/window/MainForm.h"
#include "qt/window/MessageBoxes.h"
#include "qt/window/ProgramIcon.h"
#include "qt/window/StoredSettings.h"
#include "qt/zoom/ZoomCanvas.h"

namespace {
// Runs once, queued behind the program's first paint: what the first page on
// the screen does not need waits until it is there.
class TAfterFirstPaint : public QObject {
 public:
  explicit TAfterFirstPaint(std::function<void()> run) : run_(std::move(run)) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && run_) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, qApp, std::exchange(run_, nullptr));
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> run_;
};
}  // namespace

void RunAfterFirstPaint(std::function<void()> run) { new TAfterFirstPaint(std::move(run)); }

void OnePainterWorkerUntilFirstPaint() {
  QThreadPool* const workers = QThreadPool::globalInstance();
  const int all = workers->maxThreadCount();
  workers->setMaxThreadCount(1);
  RunAfterFirstPaint([workers, all] { workers->setMaxThreadCount(all); });
}

int RunMainWindow(int& argc, char** argv, const std::string& document) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(TMainForm::kTitle);
  QCoreApplication::setApplicationName(TMainForm::kTitle);
  OnePainterWorkerUntilFirstPaint();
  // The window icon is read from its pictures after the first paint; the
  // window manager takes it whenever it comes.
  RunAfterFirstPaint(&InstallProgramIdentity);
  InstallFontSubstitutes();
  SetTextMeasure(&MeasureTextWithQt);
  InstallMessageBoxes();
  // The language first: every text is made with its widget.
  InstallLanguage(ChoosesEnglish(StoredLanguage(), QLocale::system()));
  UseSystemDecimalSeparator();
  RegisterElementClasses();
  // The settings dialog's settings as the last run left them.
  LoadStoredSettings();

  int status = 0;
  {
    TMainForm form;
    // Read before the event loop runs, so that the first paint is the
    // document.
    form.ShowWithDocument(document.empty() ? QString() : QString::fromLocal8Bit(document.c_str()));
    status = QApplication::exec();
  }
  // The panels of the window's last editor go with deleteLater.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
