#include "qt/window/MessageBoxes.h"

#include <QApplication>
#include <QLocale>
#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

#include "platform/Messages.h"
#include "platform/Settings.h"

QWidget* MessageParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  // No window is active while the main window closes, or just after another
  // box went: the box then goes over the program's window all the same,
  // rather than to the middle of the screen.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() == Qt::Window) return w;
  return nullptr;
}

void InstallMessageBoxes() {
  SetMessageFunction([](const std::string& text) {
    QMessageBox::information(MessageParent(), QCoreApplication::applicationName(),
                             QString::fromStdString(text), QMessageBox::Ok);
  });
  SetQuestionFunction([](const std::string& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, MessageParent());
    // The program's own words for the buttons, whatever Qt's language.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBoxes", "&Da"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBoxes", "&Ne"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  });
}

char SystemDecimalSeparator() { return DecimalSeparatorOf(QLocale::system()); }

char DecimalSeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  if (point.size() == 1 && point[0].unicode() > 32 && point[0].unicode() < 127)
    return static_cast<char>(point[0].unicode());
  return '.';
}

void UseSystemDecimalSeparator() { RunSettings().DecimalSeparator = SystemDecimalSeparator(); }
