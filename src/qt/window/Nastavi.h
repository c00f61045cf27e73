#pragma once
// The settings dialog: whether an export leaves the page unfilled, the border
// an export adds around the page, how close grid lines may come on screen
// before they are left out, the screen's calibration for true size at
// 100 %, and the interface's language. It edits the run's settings
// (platform/Settings.h); OK also keeps them in the user's settings for the
// next start (StoredSettings.h, Language.h).
//
// Calibration: the dialog draws a line that is 100 mm long at the view's
// present pixels per millimetre; the user holds a ruler to it and types what
// it measures. The true pixels per millimetre follow from the two lengths.
// "Po zaslonu" puts in the length that the screen's reported physical size
// gives, where the system knows it; "Ponastavi" goes back to the logical
// inch. A measurement of exactly 100 mm keeps the calibration as it is.
#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The line of the calibration, drawn at a given length in pixels.
class TCalibrationLine : public QWidget {
 public:
  explicit TCalibrationLine(QWidget* parent = nullptr);
  void SetLength(double pixels);
  double Length() const { return length_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double length_ = 0;
};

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
  // Only digits, however many: a number, if perhaps too big.
  static bool AllDigits(const QString& text);
  // A length in millimetres: digits with at most one decimal comma or point,
  // within [kMinMeasuredMm, kMaxMeasuredMm]; nothing otherwise.
  static std::optional<double> MeasuredLength(const QString& text);

  static constexpr double kLineMm = 100;
  static constexpr double kMinMeasuredMm = 25;
  static constexpr double kMaxMeasuredMm = 400;

  // Pixels per millimetre the line is drawn at: the calibration the dialog
  // holds (the run's, until reset), or the logical inch.
  double LinePixelsPerMm() const;
  // The line's length as the screen's physical size gives it, where known.
  std::optional<double> SuggestedLength() const;
  void poZaslonuClick();
  void ponastaviClick();

  QCheckBox* prozorna = nullptr;
  QCheckBox* rob = nullptr;
  QLineEdit* robKoliko = nullptr;
  QLabel* LabelMM = nullptr;
  QLineEdit* kakoBlizu = nullptr;
  TCalibrationLine* crta = nullptr;
  QLineEdit* izmerjeno = nullptr;
  QPushButton* poZaslonu = nullptr;
  QPushButton* ponastavi = nullptr;
  QComboBox* jezik = nullptr;  // the interface language, from the next start
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void robClick();
  bool Validate();
  void ShowLine();

  double calibration_ = 0;
};
