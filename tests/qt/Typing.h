#pragma once
// What a user does in a text field, for the widget tests: replace its text
// and press Enter.
#include <QLineEdit>
#include <QString>
#include <QTest>

inline void TypeAndEnter(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}
