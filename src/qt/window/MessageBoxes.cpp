#include "qt/window/MessageBoxes.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include "platform/Messages.h"
#include "platform/Settings.h"

void InstallMessageBoxes() {
  SetMessageFunction([](const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), QCoreApplication::applicationName(),
                             QString::fromStdString(text), QMessageBox::Ok);
  });
  SetQuestionFunction([](const std::string& text) {
    return QMessageBox::question(QApplication::activeWindow(), QCoreApplication::applicationName(),
                                 QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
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
