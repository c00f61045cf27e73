#include "qt/window/ProgramIcon.h"

#include <QGuiApplication>

#include "qt/window/LazyIcon.h"

QIcon ProgramIcon() {
  // The PNGs rather than the scalable picture: the small sizes are drawn for
  // their size, and no SVG icon plugin is needed. Read when the window system
  // first asks for a picture of it, if ever.
  return LazyIcon([] {
    QIcon icon;
    for (int size : {16, 22, 32, 48, 64, 128, 256})
      icon.addFile(QStringLiteral(":/icons/vezla-%1.png").arg(size), QSize(size, size));
    return icon;
  });
}

void InstallProgramIdentity() {
  QGuiApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("vezla"));
}
