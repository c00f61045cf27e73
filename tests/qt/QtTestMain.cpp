// The main of the widget tests: one QApplication for the whole program, the
// program's font substitutions, then GoogleTest. Run with the offscreen
// platform (QT_QPA_PLATFORM=offscreen) so that no display is needed.
#include <gtest/gtest.h>

#include <QApplication>

#include "qt/Fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  return RUN_ALL_TESTS();
}
