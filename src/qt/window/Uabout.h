#pragma once
// The About box: the program's name and version, who makes it, its licence
// and address, and the animated logo, which restarts with its sound every
// time the box is shown.
#include <QDialog>

class QLabel;
class QPushButton;
class Tlogo;

class TfAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TfAbout(QWidget* parent = nullptr);

  Tlogo* logo1 = nullptr;
  QLabel* ProductLabel = nullptr;
  QLabel* VersionLabel = nullptr;  // the program's version, under the box's own text
  QLabel* AuthorLabel = nullptr;
  QLabel* LicenceLabel = nullptr;
  QLabel* MailLabel = nullptr;
  QLabel* AddressLabel = nullptr;
  QPushButton* OKButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};
