#include "qt/window/MessageBoxes.h"

#include <QApplication>
#include <QLocale>
#include <QAbstractButton>
#include <QMessageBox>

#include "platform/Messages.h"
#include "platform/Settings.h"

void InstallMessageBoxes() {
  SetMessageFunction([](const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), QCoreApplication::applicationName(),
                             QString::fromStdString(text), QMessageBox::Ok);
  });
  SetQuestionFunction([](const std::string& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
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
