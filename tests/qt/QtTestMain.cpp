// The main of the widget tests: one QApplication for the whole program, the
// program's font substitutions, then GoogleTest. Run with the offscreen
// platform (QT_QPA_PLATFORM=offscreen) so that no display is needed. The
// user's settings are never read or written: every QSettings of the run
// lives in a temporary folder that goes with the run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "qt/Fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  const QTemporaryDir settingsDir;
  if (!settingsDir.isValid()) return 1;
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
      QSettings::setPath(format, scope, settingsDir.path());
  InstallFontSubstitutes();
  const int status = RUN_ALL_TESTS();
  // What went with deleteLater after the last test's events.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
