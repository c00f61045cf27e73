#include "qt/window/RunWindow.h"

#include <QApplication>

#include "model/Elementi.h"
#include "qt/Fonts.h"
#include "qt/window/MainForm.h"
#include "qt/window/MessageBoxes.h"

int RunMainWindow(int& argc, char** argv, const std::string& document) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(TMainForm::kTitle);
  InstallFontSubstitutes();
  InstallMessageBoxes();
  UseSystemDecimalSeparator();
  RegisterElementClasses();

  TMainForm form;
  // Read before the window shows, so that its first paint is the document.
  if (!document.empty()) form.LoadFile(QString::fromLocal8Bit(document.c_str()));
  form.show();
  return QApplication::exec();
}
