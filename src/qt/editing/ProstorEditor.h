#pragma once
// The space's panel "Prostor" and its editor: the page size, the grid switch
// and the pens of the centimetre, half-centimetre and millimetre lines.
#include "qt/editing/Ceditor.h"

class QCheckBox;
class QLineEdit;
class TColorCombo;
class TLinePen;
class TLineWCombo;

class TProstorPanel : public TeditorBox {
  Q_OBJECT
 public:
  explicit TProstorPanel(QWidget* parent = nullptr);
  static constexpr int kWidth = 185, kHeight = 379;

  QLineEdit* ProstorSirina = nullptr;
  QLineEdit* ProstorVisina = nullptr;
  QCheckBox* ProstorRisiVezla = nullptr;
  TLinePen* prostorCM = nullptr;
  TLinePen* prostor5CM = nullptr;
  TLinePen* prostorMM = nullptr;
  // The pens' combos.
  TLineWCombo *prostorCMw = nullptr, *prostor5CMw = nullptr, *prostorMMw = nullptr;
  TColorCombo *prostorCMc = nullptr, *prostor5CMc = nullptr, *prostorMMc = nullptr;
};

class TProstorEditor : public TEditor {
 public:
  TProstorEditor(Telement* element, QWidget* host);
  void LoadControls() override;
  void StoreControls() override;
  TeditorBox* GetBox() override;
  TProstorPanel* Panel() const { return static_cast<TProstorPanel*>(Box); }
};
