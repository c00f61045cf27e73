#pragma once
// A coordinate system's panel "Koordinatni sistem" and its editor: the
// origin, the axes' pen, for each axis its marks, direction, stretch button
// and scale, and the font of the numbers.
#include "qt/editing/Ceditor.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TColorCombo;
class TFontNameCombo;
class TFontSizeCombo;
class TFontStyleCombo;
class TLinePen;
class TLineWCombo;

class TKoordinatniSPanel : public TeditorBox {
  Q_OBJECT
 public:
  explicit TKoordinatniSPanel(QWidget* parent = nullptr);
  static constexpr int kWidth = 185, kHeight = 472;

  QLineEdit* ProstorIX = nullptr;
  QLineEdit* ProstorIY = nullptr;
  TLinePen* koPen = nullptr;
  TLineWCombo* koDebelina = nullptr;
  TColorCombo* koBarva = nullptr;
  QCheckBox* koXoznake = nullptr;
  QCheckBox* koObrnjenaX = nullptr;
  QPushButton* koRaztegniX = nullptr;
  QLineEdit* koMeriloX = nullptr;
  QCheckBox* koYoznake = nullptr;
  QCheckBox* koObrnjenaY = nullptr;
  QPushButton* koRaztegniY = nullptr;
  QLineEdit* koMeriloY = nullptr;
  QCheckBox* koProzorne = nullptr;
  TFontSizeCombo* koFontSize = nullptr;
  TFontNameCombo* koFontName = nullptr;
  TFontStyleCombo* koFontStyle = nullptr;
  // Add a label with the axis's name at its arrow.
  QPushButton* koImeX = nullptr;
  QPushButton* koImeY = nullptr;

 private:
  // The stretch buttons: the axis reaches to 5 mm inside both page edges;
  // typed fields are neither stored nor reloaded.
  void Stretch(bool x);
  // The typed fields are stored first; the new label is then selected, so
  // that its panel opens with its text ready to be typed over.
  void AxisName(bool x);
};

class TKoordinatniSEditor : public TEditor {
 public:
  TKoordinatniSEditor(Telement* element, QWidget* host);
  void LoadControls() override;
  void StoreControls() override;
  TeditorBox* GetBox() override;
  void MakeHotSpots() override;
  TKoordinatniSPanel* Panel() const { return static_cast<TKoordinatniSPanel*>(Box); }
};
