#include "qt/window/RunWindow.h"

#include <QApplication>
#include <QLocale>

#include "model/Elementi.h"
#include "qt/Fonts.h"
#include "qt/editing/Ueditors.h"
#include "qt/window/Language.h"
#include "qt/window/MainForm.h"
#include "qt/window/MessageBoxes.h"
#include "qt/window/ProgramIcon.h"
#include "qt/window/StoredSettings.h"
#include "qt/zoom/ZoomCanvas.h"

int RunMainWindow(int& argc, char** argv, const std::string& document) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(TMainForm::kTitle);
  QCoreApplication::setApplicationName(TMainForm::kTitle);
  InstallProgramIdentity();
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
    form.show();
    // Read before the event loop runs, so that the first paint is the
    // document; a failure's message shows over the window.
    if (!document.empty() && form.LoadFile(QString::fromLocal8Bit(document.c_str()))) form.zoomAllClick();
    status = QApplication::exec();
  }
  // The panels of the window's last editor go with deleteLater.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
