// The main of the widget tests: one QApplication for the whole program, the
// program's font substitutions and print module, then GoogleTest, on the
// offscreen platform so that no display is needed. The user's settings are never read or
// written: every QSettings of the run lives in a temporary folder that goes
// with the run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "qt/Fonts.h"
#include "qt/print/PrintSupport.h"

namespace {
// Sets a variable of the environment unless the run has set it already.
void DefaultEnvironment(const char* name, const char* value) {
  if (qEnvironmentVariableIsEmpty(name)) qputenv(name, value);
}
}  // namespace

int main(int argc, char** argv) {
  // Every run sees the same platform, font resolution and locale, whoever
  // starts it; a run may still choose its own (the comma-locale runs do).
  DefaultEnvironment("QT_QPA_PLATFORM", "offscreen");
  DefaultEnvironment("QT_FONT_DPI", "96");
  DefaultEnvironment("LC_ALL", "C.UTF-8");
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  const QTemporaryDir settingsDir;
  if (!settingsDir.isValid()) return 1;
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
      QSettings::setPath(format, scope, settingsDir.path());
  InstallFontSubstitutes();
  // Printing comes from the print module of the build, found here once for
  // the whole run.
  if (!PrintSupport({QStringLiteral(VEZLA_PRINT_MODULE_FOLDER)})) return 1;
  const int status = RUN_ALL_TESTS();
  // What went with deleteLater after the last test's events.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
