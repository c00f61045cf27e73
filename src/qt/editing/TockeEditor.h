#pragma once
// A point set's panel "Točke" and its editor: the points in a grid, the
// markers' pen, the regression switch with the line's quality; previous and
// next step through the point sets. The editor gives the points their hot
// spots, one at a time, and highlights the chosen point in the view.
#include <string>

#include "qt/editing/Ceditor.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TColorCombo;
class THSTocka;
class TLinePen;
class TLineWCombo;
class TMyGrid;
class TTocke;

class TTockePanel : public TeditorBox {
  Q_OBJECT
 public:
  explicit TTockePanel(QWidget* parent = nullptr);
  static constexpr int kWidth = 185, kHeight = 405;

  QPushButton* TockeNazaj = nullptr;
  QPushButton* TockeNaprej = nullptr;
  TMyGrid* MyGrid1 = nullptr;
  TLinePen* tockaPen = nullptr;
  TLineWCombo* tockaLineW = nullptr;
  TColorCombo* tockaColor = nullptr;
  QCheckBox* cbDrawRegresija = nullptr;
  QPushButton* btnGoRegresija = nullptr;
  // The line's equation, R² and the number of points; shown only.
  QLabel* lblRegresija = nullptr;

  // The markers' pen or the line switch changed: only those are stored and
  // reloaded; the grid and a cell being edited stay as they are.
  void MarkersChanged();

 private:
  void DrawRegresijaClick();
};

class TTockeEditor : public TEditor {
 public:
  TTockeEditor(Telement* element, QWidget* host);
  ~TTockeEditor() override;
  void LoadControls() override;
  void StoreControls() override;
  TeditorBox* GetBox() override;
  TTockePanel* Panel() const { return static_cast<TTockePanel*>(Box); }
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
