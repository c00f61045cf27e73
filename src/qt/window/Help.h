#pragma once
// The short help: the keys, dragging the marks on the picture, snapping and
// the outputs, in the user's language, with a picture of the window.
#include <QDialog>

class QTextBrowser;

class THelpDialog : public QDialog {
  Q_OBJECT

 public:
  explicit THelpDialog(QWidget* parent = nullptr);

  QTextBrowser* Text = nullptr;

  // The help's page as HTML, in the installed language.
  static QString Html();
};
