#pragma once
// A label's panel "Napis" and its editor: the text, where the label is
// placed (on the page or in a coordinate system, and at which point), its
// alignment and direction, its font and colour, and whether a white box lies
// behind it; previous and next step through the labels. Its one hot spot
// drags the label.
#include <vector>

#include "qt/editing/Ceditor.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TColorCombo;
class TFontNameCombo;
class TFontSizeCombo;
class TFontStyleCombo;
class TKoordinatniS;

class TNapisPanel : public TeditorBox {
  Q_OBJECT
 public:
  explicit TNapisPanel(QWidget* parent = nullptr);
  static constexpr int kWidth = 185, kHeight = 390;

  QPushButton* napisNazaj = nullptr;
  QPushButton* napisNaprej = nullptr;
  QPlainTextEdit* napisBesedilo = nullptr;
  QComboBox* napisMesto = nullptr;  // "na strani", then the coordinate systems
  QLineEdit* napisX = nullptr;
  QLineEdit* napisY = nullptr;
  QComboBox* napisVodoravno = nullptr;
  QComboBox* napisNavpicno = nullptr;
  QCheckBox* napisZasukan = nullptr;
  QCheckBox* napisProzoren = nullptr;
  TFontSizeCombo* napisFontSize = nullptr;
  TFontNameCombo* napisFontName = nullptr;
  TFontStyleCombo* napisFontStyle = nullptr;
  TColorCombo* napisBarva = nullptr;
};

class TNapisEditor : public TEditor {
 public:
  TNapisEditor(Telement* element, QWidget* host);
  void LoadControls() override;
  void StoreControls() override;
  TeditorBox* GetBox() override;
  void MakeHotSpots() override;
  TNapisPanel* Panel() const { return static_cast<TNapisPanel*>(Box); }

 private:
  // The coordinate systems the place combo lists after "na strani".
  std::vector<TKoordinatniS*> systems_;
};
