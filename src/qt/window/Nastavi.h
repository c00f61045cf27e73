#pragma once
// The settings dialog: whether an export leaves the page unfilled, the border
// an export adds around the page, and how close grid lines may come on screen
// before they are left out. It edits the run's settings (platform/Settings.h),
// which start at their defaults at every start of the program.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Tnastavitve : public QDialog {
  Q_OBJECT

 public:
  explicit Tnastavitve(QWidget* parent = nullptr);

  // Loads the controls from the settings; runs each time the dialog is shown.
  void FormShow();
  // Checks both number fields; on success stores the settings and closes with
  // OK, otherwise shows the message, focuses the faulty field and stays open.
  void BitBtn1Click();
  // A border and a distance are whole, unsigned numbers that fit the
  // settings' 16-bit range (a border in whole millimetres).
  static bool ValidWholeNumber(const QString& text, int max);

  QCheckBox* prozorna = nullptr;
  QCheckBox* rob = nullptr;
  QLineEdit* robKoliko = nullptr;
  QLabel* LabelMM = nullptr;
  QLineEdit* kakoBlizu = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void robClick();
  bool Validate();
};
