#pragma once
// The holder form of the four editor panels and the editors of the element
// kinds: the space, a coordinate system, a function (or regression line) and
// a point set.
#include <QWidget>
#include <string>

#include "qt/editing/Ceditor.h"

class QCheckBox;
class QComboBox;
class TLineWCombo;
class TColorCombo;
class TFontNameCombo;
class TFontSizeCombo;
class TFontStyleCombo;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TMyGrid;
class THSTocka;
class TTocke;

// Owns the four panels with all their controls. It is never shown; each
// panel is lent to the tool box while its editor is shown.
class TEditorsForm : public QWidget {
  Q_OBJECT
 public:
  explicit TEditorsForm(QWidget* parent = nullptr);
  ~TEditorsForm() override;

  // The space.
  TeditorBox* ProstorEditor = nullptr;
  QLineEdit* ProstorSirina = nullptr;
  QLineEdit* ProstorVisina = nullptr;
  QCheckBox* ProstorRisiVezla = nullptr;
  TLineWCombo* prostorCMw = nullptr;
  TColorCombo* prostorCMc = nullptr;
  TLineWCombo* prostor5CMw = nullptr;
  TColorCombo* prostor5CMc = nullptr;
  TLineWCombo* prostorMMw = nullptr;
  TColorCombo* prostorMMc = nullptr;

  // A coordinate system.
  TeditorBox* ksEditor = nullptr;
  QLineEdit* ProstorIX = nullptr;
  QLineEdit* ProstorIY = nullptr;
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

  // A function or regression line.
  TeditorBox* funcEditor = nullptr;
  QPushButton* funkcijaNazaj = nullptr;
  QPushButton* funkcijaNaprej = nullptr;
  QPlainTextEdit* funcFunkcija = nullptr;
  QPushButton* btnGoTocke = nullptr;
  QLineEdit* funcXMin = nullptr;
  QLineEdit* funcXMax = nullptr;
  QLineEdit* funcTockNaCm = nullptr;
  QCheckBox* funcDoRoba = nullptr;
  TLineWCombo* funcDebelina = nullptr;
  TColorCombo* funcBarva = nullptr;

  // A point set.
  TeditorBox* tockeEditor = nullptr;
  QPushButton* TockeNazaj = nullptr;
  QPushButton* TockeNaprej = nullptr;
  TMyGrid* MyGrid1 = nullptr;
  TLineWCombo* tockaLineW = nullptr;
  TColorCombo* tockaColor = nullptr;
  QCheckBox* cbDrawRegresija = nullptr;
  QPushButton* btnGoRegresija = nullptr;
  // The line's equation, R² and the number of points; shown only.
  QLabel* lblRegresija = nullptr;

  // Handlers shared by the panels.
  void EditorEnterPressed(QWidget* sender);
  void EditorChanged(QWidget* sender);
  void koRaztegniXClick();
  void koRaztegniYClick();
  void funcDoRobaClick();
  void NaprejClick(QWidget* sender);
  void NazajClick(QWidget* sender);
  void btnGoRegresijaClick(QWidget* sender);
  void tockeEditorChanged(QWidget* sender);
  void cbDrawRegresijaClick();

 private:
  void BuildProstor();
  void BuildKs();
  void BuildFunc();
  void BuildTocke();
};

// The one holder form, made at start-up (after the QApplication, before the
// main window shows its first panel) and destroyed before the application.
TEditorsForm* CreateEditorsForm();
TEditorsForm* EditorsForm();
void DestroyEditorsForm();

class TProstorEditor : public TEditor {
 public:
  TProstorEditor(Telement* element, QWidget* host);
  void LoadControls() override;
  void StoreControls() override;
  TeditorBox* GetBox() override;
};

class TKoordinatniSEditor : public TEditor {
 public:
  TKoordinatniSEditor(Telement* element, QWidget* host);
  void LoadControls() override;
  void StoreControls() override;
  TeditorBox* GetBox() override;
  void MakeHotSpots() override;
};

class TFunkcijaEditor : public TEditor {
 public:
  TFunkcijaEditor(Telement* element, QWidget* host);
  void LoadControls() override;
  void StoreControls() override;
  TeditorBox* GetBox() override;

 private:
  // The formula as the panel last showed it: the formula is set again only
  // when the memo holds another text.
  QString shownFormula_;
  const Telement* shownFor_ = nullptr;
};

class TTockeEditor : public TEditor {
 public:
  TTockeEditor(Telement* element, QWidget* host);
  ~TTockeEditor() override;
  void LoadControls() override;
  void StoreControls() override;
  TeditorBox* GetBox() override;
  void PaintOverlay(TCanvas& canvas) override;
  THotSpot* HotSpotAt(TRealPoint p, double tolerance) override;

  // The one point hot spot the editor has made, or none.
  THSTocka* RowHotSpot = nullptr;
  // Index + 1 of the point drawn highlighted; 0 = none.
  int Highlighted = 0;
  // While set, loading and storing leave the grid and the points alone.
  bool KeepGrid = false;

  void MakeRowHotSpot(int i);
  void SelectRowPoint(int i);
  void HighlightPoint(int i, bool on) override;
  void MovePoint(int i, TRealPoint p) override;

  // The grid's events.
  void MyGrid1CellLeave(int col, int row, bool& ok);
  void MyGrid1RowLeave(int row, bool& ok);
  void MyGrid1KeyDown(int& key, Qt::KeyboardModifiers shift);
  void MyGrid1BeforeDeleteRow(int row, bool& ok);
  void MyGrid1AfterInsertRow(int row);
  void MyGrid1RowArrive(int row);
  // Rows of two numbers pasted into the grid: inserted before the current
  // row, or appended on the empty last row; rows that are not two numbers
  // are listed in one message.
  void MyGrid1Paste(const std::string& text);

  // Shows the regression line's equation, R² and point count under the switch.
  void ShowLineQuality();

  TTocke* Points() const;
  // Destroys and forgets RowHotSpot.
  void DestroyRowHotSpot();

 private:
  // Fills the grid from the points and puts the cursor on the row.
  void FillGrid(int row);

 protected:
  void ReleaseHotSpots() override;
};
