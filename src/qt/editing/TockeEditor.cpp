// The point-set panel: the point grid, the markers' width and colour, the
// regression switch, and the point hot spots.
#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "editing/EditText.h"
#include "formula/Real48.h"
#include "formula/Utils.h"
#include "model/Elementi.h"
#include "model/PointData.h"
#include "platform/Settings.h"
#include "platform/Messages.h"
#include "qt/controls/Ccolor.h"
#include "qt/controls/Clinew.h"
#include "qt/controls/Mysgrid.h"
#include "qt/editing/PanelBuild.h"
#include "qt/editing/PanelValues.h"
#include "qt/controls/LinePen.h"
#include "qt/editing/TockeEditor.h"
#include "platform/Translate.h"

// --- a point set ------------------------------------------------------------

namespace {

// The editor that shows the grid's panel now, or none.
TTockeEditor* PointEditorOf(QWidget* grid) {
  auto* panel = qobject_cast<TTockePanel*>(grid->parentWidget());
  return panel ? dynamic_cast<TTockeEditor*>(panel->Editor) : nullptr;
}

QString Cell(TMyGrid* g, int col, int row) { return g->Cells(col, row); }

// A cell holds a number: the grid shows "." and takes a decimal comma (or
// the system's separator) as well, typed as pasted.
bool CellIsNumber(TMyGrid* g, int col, int row) {
  std::string text = Cell(g, col, row).toStdString();
  for (char& c : text)
    if (c == ',' || c == RunSettings().DecimalSeparator) c = '.';
  return IsNumber(text);
}

// One coordinate of a grid row. A cell that still shows what the editor
// wrote for the point gives the point's exact value; a typed one is read and
// rounded to the 6-byte real it will be saved as.
double CellValue(TMyGrid* g, int col, int row, const TTocke* points) {
  const QString text = Cell(g, col, row);
  const int i = row - 1;
  if (points && i >= 0 && i < points->Count()) {
    const TRealPoint q = points->GetPoint(i);
    const double exact = col == 0 ? q.x : q.y;
    // The comparison is by text, so retyping exactly what the cell showed also keeps the stored
    // coordinate with all its digits.
    if (text == QString::fromStdString(PointCellText(exact))) return exact;
  }
  const double v = TypedNumber(text.toStdString());
  // Tested before rounding, so that a number beyond the range is refused with a message and not
  // quietly replaced by a limit.
  if (std::fabs(v) > kReal48Max) throw Exception(Translate("EditText", kInvalidValue));
  return Round48Saturate(v);
}

// Throws when either cell cannot be read, so a caller never gets half a point. x is read first,
// and its error is the one reported when both are bad.
TRealPoint RowToPoint(TMyGrid* g, int row, const TTocke* points) {
  const double x = CellValue(g, 0, row, points);
  const double y = CellValue(g, 1, row, points);
  return {x, y};
}

// Points count from 0 and data rows from 1, below the heading: point 0 is shown in row 1.
void PointToRow(TMyGrid* g, int i, TRealPoint p) {
  g->SetCells(0, i + 1, QString::fromStdString(PointCellText(p.x)));
  g->SetCells(1, i + 1, QString::fromStdString(PointCellText(p.y)));
}

// On the empty row below the last point this equals Count(): with 3 points, row 4 gives 3.
// MyGrid1CellLeave and MyGrid1Paste take that index as "append".
int CurrentPointIndex(TMyGrid* g) { return g->Row() - 1; }

std::string PointHint(TRealPoint q) {
  // Made with "." whatever the C library's locale, then given the system's
  // separator; the comma between the coordinates stays.
  std::string shown = "(" + QString::number(q.x, 'f', 2).toStdString() + ", " +
                      QString::number(q.y, 'f', 2).toStdString() + ")";
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i] == '.') shown[i] = RunSettings().DecimalSeparator;
  return FillIn(Translate("Editors", "Premik točke %1"), {shown});
}

// A number as the user reads it: general format with the system's decimal
// separator, as the axes show theirs.
std::string ShownNumber(double value, int digits) { return ShownDecimal(FloatToStrGeneral(value, digits)); }

// "y = 1.234·x + 0.567" on the first line, "R² = 0.9876   n = 5" on the
// second; "ni premice" when there is no line.
QString LineQualityText(const TLineQuality& q) {
  const std::string count = "n = " + std::to_string(q.count);
  if (!q.ok) return QCoreApplication::translate("Editors", "ni premice") + QString::fromStdString("\n" + count);
  std::string line = "y = " + ShownNumber(q.k, 5) + "·x";
  line += q.n < 0 ? " - " + ShownNumber(-q.n, 5) : " + " + ShownNumber(q.n, 5);
  std::string fit = Translate("Editors", "R² ni določen");
  if (q.hasR2) {
    fit = "R² = " + QString::number(q.r2, 'f', 4).toStdString();
    for (char& c : fit)
      if (c == '.') c = RunSettings().DecimalSeparator;
  }
  return QString::fromStdString(line + "\n" + fit + "   " + count);
}

}  // namespace

TTockePanel::TTockePanel(QWidget* parent) : TeditorBox(PanelText(QT_TRANSLATE_NOOP("Editors", "Točke")), parent) {
  auto* p = this;
  setObjectName("tockeEditor");
  resize(kWidth, kHeight);
  NeighbourButtons(p, "TockeNazaj", "TockeNaprej", QT_TRANSLATE_NOOP("Editors", "Predhodna skupina točk"),
                   QT_TRANSLATE_NOOP("Editors", "Naslednja skupina točk"), TockeNazaj, TockeNaprej);

  auto* g = MyGrid1 = Place(new TMyGrid(p), "MyGrid1", 16, 24, 153, 217, QT_TRANSLATE_NOOP("Editors", "Seznam točk"));
  g->SetColCount(2);
  g->SetRowCount(2);
  g->setColumnWidth(0, 64);
  g->setColumnWidth(1, 64);
  g->SetCells(0, 0, "X");
  g->SetCells(1, 0, "Y");
  g->CanAddRows = true;
  g->PasteCommandText = QCoreApplication::translate("Editors", "Prilepi točke");
  // Each event goes to the editor that shows the grid now; an error in one
  // is reported here, since the grid's own event dispatch cannot show it.
  g->OnKeyDown = [](TMyGrid* s, int& key, Qt::KeyboardModifiers shift) {
    if (TTockeEditor* e = PointEditorOf(s)) RunReported([&] { e->MyGrid1KeyDown(key, shift); });
  };
  g->OnRowArrive = [](TMyGrid* s, int row) {
    if (TTockeEditor* e = PointEditorOf(s)) RunReported([&] { e->MyGrid1RowArrive(row); });
  };
  g->OnCellLeave = [](TMyGrid* s, int col, int row, bool& ok) {
    if (TTockeEditor* e = PointEditorOf(s))
      if (!RunReported([&] { e->MyGrid1CellLeave(col, row, ok); })) ok = false;
  };
  g->OnRowLeave = [](TMyGrid* s, int row, bool& ok) {
    if (TTockeEditor* e = PointEditorOf(s))
      if (!RunReported([&] { e->MyGrid1RowLeave(row, ok); })) ok = false;
  };
  g->AfterInsertRow = [](TMyGrid* s, int row) {
    if (TTockeEditor* e = PointEditorOf(s)) RunReported([&] { e->MyGrid1AfterInsertRow(row); });
  };
  g->BeforeDeleteRow = [](TMyGrid* s, int row, bool& ok) {
    if (TTockeEditor* e = PointEditorOf(s))
      if (!RunReported([&] { e->MyGrid1BeforeDeleteRow(row, ok); })) ok = false;
  };
  g->OnPaste = [](TMyGrid* s, const QString& text) {
    if (TTockeEditor* e = PointEditorOf(s)) RunReported([&] { e->MyGrid1Paste(text.toStdString()); });
  };

  tockaPen = Pen(p, "tockaLineW", "tockaColor", 16, 253, 154, QT_TRANSLATE_NOOP("Editors", "Debelina točk"),
                 QT_TRANSLATE_NOOP("Editors", "Barva točk"), false);
  tockaPen->OnChange = [this](QWidget*) { MarkersChanged(); };
  tockaLineW = tockaPen->Width();
  tockaColor = tockaPen->Color();
  cbDrawRegresija = Check(p, "cbDrawRegresija", QT_TRANSLATE_NOOP("Editors", "Regresija"), 16, 320, 97, nullptr, false);
  connect(cbDrawRegresija, &QCheckBox::toggled, this, [this] { DrawRegresijaClick(); });
  btnGoRegresija = Button(p, "btnGoRegresija", QT_TRANSLATE_NOOP("Editors", "Uredi regresijo  \u25B6"), 16, 344, 153, 17,
                          QT_TRANSLATE_NOOP("Editors", "Naslednja skupina točk"));
  btnGoRegresija->setEnabled(false);
  connect(btnGoRegresija, &QPushButton::clicked, this,
          [this] { SelectPointsOrLine(Editor); });
  lblRegresija = Place(new QLabel(p), "lblRegresija", 16, 366, 153, 34, QT_TRANSLATE_NOOP("Editors", "Premica regresije in njena kakovost"));
  lblRegresija->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblRegresija->setTextInteractionFlags(Qt::TextSelectableByMouse);
  firstControl = MyGrid1;
}

void TTockePanel::MarkersChanged() {
  auto* e = dynamic_cast<TTockeEditor*>(Editor);
  if (!e) return;
  struct Keep {
    TTockeEditor* e;
    bool before = e->KeepGrid;
    ~Keep() { e->KeepGrid = before; }
  } keep{e};
  e->KeepGrid = true;
  Changed();
}

void TTockePanel::DrawRegresijaClick() {
  btnGoRegresija->setEnabled(cbDrawRegresija->isChecked());
  MarkersChanged();
}

TTockeEditor::TTockeEditor(Telement* element, QWidget* host) : TEditor(element, host) { InitBox(); }

TTockeEditor::~TTockeEditor() {
  // The grid's events, raised while the panel goes, reach no editor.
  if (Box) Box->Editor = nullptr;
  // Told while this editor is still whole: the point loses its highlight.
  SetCurrent(nullptr);
  DestroyRowHotSpot();
}

TeditorBox* TTockeEditor::GetBox() { return new TTockePanel; }
TTocke* TTockeEditor::Points() const { return dynamic_cast<TTocke*>(Element); }

void TTockeEditor::LoadControls() {
  TTocke* points = Points();
  TTockePanel* f = Panel();
  TMyGrid* g = f->MyGrid1;
  if (!points) return;
  TMyGrid::UpdateScope update(*g);
  f->tockaPen->Show(points->debelina(), points->barva());
  f->cbDrawRegresija->setChecked(points->drawRegresija());
  f->btnGoRegresija->setEnabled(points->drawRegresija());
  const bool many = Picture() && !Picture()->AtMostOneOf<TTocke>();
  f->TockeNazaj->setEnabled(many);
  f->TockeNaprej->setEnabled(many);
  ShowLineQuality();
  if (KeepGrid) return;
  FillGrid(1);
}

void TTockeEditor::FillGrid(int row) {
  TTocke* points = Points();
  TMyGrid* g = Panel()->MyGrid1;
  TMyGrid::UpdateScope update(*g);
  struct Done {
    TMyGrid* g;
    ~Done() { g->RefreshEditor(); }
  } done{g};
  const int n = points->Count();
  if (n > 0) {
    g->SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r) PointToRow(g, r - 1, points->GetPoint(r - 1));
  } else {
    g->SetRowCount(2);
    g->SetCells(0, 1, "");
    g->SetCells(1, 1, "");
  }
  g->MoveTo(0, std::clamp(row, 1, g->RowCount() - 1));
}

void TTockeEditor::ShowLineQuality() {
  TTocke* points = Points();
  QLabel* label = Panel()->lblRegresija;
  if (!points) return;
  const bool line = points->drawRegresija() && points->regresijaOk();
  label->setText(LineQualityText(
      LineQuality(points->Points(), line, points->regresijaK(), points->regresijaN())));
}

void TTockeEditor::MyGrid1Paste(const std::string& text) {
  TTocke* points = Points();
  TMyGrid* g = Panel()->MyGrid1;
  if (!points) return;
  const TPointColumns rows = ParsePointColumns(text);
  if (!rows.points.empty()) {
    // The row being typed is checked and stored first, as when the user
    // leaves it: a bad cell keeps the paste out ("napaka!" was shown).
    bool ok = true;
    MyGrid1RowLeave(g->Row(), ok);
    if (!ok) return;
    // Before the current row; on the empty row below the last point the
    // points are appended.
    const int at = std::clamp(CurrentPointIndex(g), 0, points->Count());
    ReleaseHotSpots();
    for (std::size_t k = 0; k < rows.points.size(); ++k) {
      const int i = at + static_cast<int>(k);
      if (i < points->Count()) points->InsertPoint(i);
      points->SetPoint(i, rows.points[k]);
    }
    FillGrid(at + 1);
    points->Changed();
    ShowLineQuality();
  }
  if (!rows.bad.empty()) ShowMessage(BadRowsMessage(rows.bad));
}

void TTockeEditor::StoreControls() {
  TTocke* points = Points();
  TTockePanel* f = Panel();
  TMyGrid* g = f->MyGrid1;
  if (!points) return;
  const int last = g->RowCount() - 1;
  bool ok = true;
  // A change of the markers or of the line leaves a row being typed alone.
  if (!KeepGrid && !g->RowIsEmpty(last)) {
    MyGrid1RowLeave(g->Row(), ok);
    if (!ok) throw EAbort();
  }
  int n = g->RowCount() - 1;
  if (g->RowIsEmpty(n)) --n;
  if (!KeepGrid)
    for (int r = 1; r <= n; ++r) points->SetPoint(r - 1, RowToPoint(g, r, points));
  points->SetDebelina(f->tockaLineW->SelectedLineWidth());
  points->SetBarva(f->tockaColor->selectedColor());
  points->SetDrawRegresija(f->cbDrawRegresija->isChecked());
}

void TTockeEditor::MyGrid1CellLeave(int col, int row, bool& ok) {
  TTocke* points = Points();
  TMyGrid* g = Panel()->MyGrid1;
  ok = CellIsNumber(g, col, row) || g->RowIsEmpty(row);
  if (!ok) {
    ShowMessage(GridCellFault(row, Cell(g, col, 0).toStdString(), Cell(g, col, row).toStdString()));
    return;
  }
  const int current = g->Row();
  if (!points || !CellIsNumber(g, 0, current) || !CellIsNumber(g, 1, current)) return;
  TRealPoint p;
  try {
    p = RowToPoint(g, current, points);
  } catch (...) {
    // A text that looks like a number but is none (a lone "."), or one no
    // point can hold: the cell is kept like any other bad cell.
    ok = false;
    throw;
  }
  const int i = CurrentPointIndex(g);
  if (i == points->Count() || (i < points->Count() && !RealPointsEqual(points->GetPoint(i), p))) {
    points->SetPoint(i, p);
    points->Changed();
    ShowLineQuality();
    // The cell's text is the point now: Escape gives back this one.
    g->RefreshEditor();
  }
}

void TTockeEditor::MyGrid1RowLeave(int, bool& ok) {
  TMyGrid* g = Panel()->MyGrid1;
  const int current = g->Row();
  if (g->RowIsEmpty(current)) {
    if (current != g->RowCount() - 1) g->DeleteRow(current);
    return;
  }
  for (int c = g->FixedCols(); c < g->ColCount(); ++c) {
    MyGrid1CellLeave(c, current, ok);
    if (!ok) {
      TMyGrid::UpdateScope update(*g);
      g->SetCol(c);
      return;
    }
  }
}

void TTockeEditor::MyGrid1KeyDown(int& key, Qt::KeyboardModifiers shift) {
  TMyGrid* g = Panel()->MyGrid1;
  if (key == Qt::Key_Delete && (shift & Qt::ControlModifier)) {
    g->DeleteRow(g->Row());
    key = 0;
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    key = 0;
    bool ok = true;
    MyGrid1RowLeave(g->Row(), ok);
  }
}

namespace {
// Keeps a point hot spot on its point when a row above it comes or goes.
void ShiftIndex(THotSpot* h, int from, int by) {
  if (auto* spot = dynamic_cast<THSTocka*>(h); spot && spot->Index >= from) spot->Index += by;
}
}  // namespace

void TTockeEditor::MyGrid1BeforeDeleteRow(int row, bool&) {
  TTocke* points = Points();
  if (RowHotSpot && RowHotSpot == Current()) {
    // It stays current, but is no longer the editor's point hot spot; it is
    // freed once it stops being current.
    THotSpot* kept = RowHotSpot;
    // Cleared so that the editor does not hold a pointer to a hot spot that may be freed at any
    // time from here on.
    RowHotSpot = nullptr;
    ReleaseWhenUnused(kept);
  }
  // A hot spot on the deleted row loses its point and has to go; row 3 is Index 2.
  if (auto* spot = dynamic_cast<THSTocka*>(Current()); spot && spot->Index + 1 == row) {
    DestroyHotSpot(spot);
  }
  if (!points) return;
  if (points->Count() > 0) {
    points->DeletePoint(row - 1);
    // Only points after the deleted one move up: deleting row 3 removes index 2, and Index 3
    // becomes 2. The two calls cannot shift the same object twice, as a row hot spot that was
    // current has been detached above.
    ShiftIndex(Current(), row, -1);
    ShiftIndex(RowHotSpot, row, -1);
    // Highlighted counts from 1, like the rows, with 0 for none, so it is compared with row
    // directly.
    if (Highlighted > row) --Highlighted;
  }
  points->Changed();
  ShowLineQuality();
}

void TTockeEditor::MyGrid1AfterInsertRow(int row) {
  TTocke* points = Points();
  if (!points) return;
  // The new row gets its point at once, even before anything is typed, so that row r keeps
  // matching point r - 1 for all rows below it.
  points->InsertPoint(row - 1);
  ShiftIndex(Current(), row - 1, 1);
  ShiftIndex(RowHotSpot, row - 1, 1);
  if (Highlighted >= row) ++Highlighted;
  points->Changed();
  ShowLineQuality();
}

void TTockeEditor::MyGrid1RowArrive(int row) {
  TTocke* points = Points();
  // Uses the row passed in, because the grid's current cell has not changed yet. The empty row
  // below the last point has no point to select, and the earlier selection stays.
  if (points && row - 1 <= points->Count() - 1 && row >= 1) SelectRowPoint(row - 1);
}

void TTockeEditor::ReleaseHotSpots() {
  // The base goes first: the current hot spot takes its highlight off the view while it and
  // Highlighted are still intact.
  TEditor::ReleaseHotSpots();
  DestroyRowHotSpot();
  Highlighted = 0;
}

void TTockeEditor::DestroyRowHotSpot() {
  THotSpot* h = RowHotSpot;
  // Cleared before the object is destroyed, so that anything called back meanwhile does not find a
  // dying hot spot here.
  RowHotSpot = nullptr;
  DestroyHotSpot(h);
}

// Replaces the row hot spot in every case; when there is no such point or no KS() to give its page
// position, RowHotSpot is left null.
void TTockeEditor::MakeRowHotSpot(int i) {
  DestroyRowHotSpot();
  TTocke* points = Points();
  if (!points || !points->KS() || i < 0 || i >= points->Count()) return;
  const TRealPoint q = points->GetPoint(i);
  const TRealPoint position = PointToRealPoint(points->KS()->WorldToPage(q));
  // Adopt takes over the unique_ptr; RowHotSpot only refers to the object, so it is released
  // through DestroyHotSpot and not deleted here.
  RowHotSpot = static_cast<THSTocka*>(
      Adopt(std::make_unique<THSTocka>(this, points, position, PointHint(q), i)));
}

void TTockeEditor::SelectRowPoint(int i) {
  MakeRowHotSpot(i);
  SetCurrent(RowHotSpot);
  // Marks the spot as chosen from the grid. HotSpotAt keeps a passive spot when the pointer is
  // near no point, and clears the mark once the pointer finds it.
  if (Current()) Current()->Passive = true;
}

void TTockeEditor::HighlightPoint(int i, bool on) {
  TTocke* points = Points();
  if (!points || !Shown) return;
  if (on) {
    // Takes the mark off the previous point first, so that only one is highlighted. With
    // Highlighted 1, a call for point 2 redraws point 0 plain, marks point 2 and leaves
    // Highlighted at 3.
    if (Highlighted > 0) points->DrawPoint(nullptr, Highlighted - 1, false);
    points->DrawPoint(nullptr, i, true);
    Highlighted = i + 1;
  } else {
    points->DrawPoint(nullptr, i, false);
    Highlighted = 0;
  }
}

void TTockeEditor::PaintOverlay(TCanvas& canvas) {
  TTocke* points = Points();
  // Painting the picture covers the mark, so it is drawn again on top from the remembered number.
  if (points && Highlighted > 0) points->DrawPoint(&canvas, Highlighted - 1, true);
}

THotSpot* TTockeEditor::HotSpotAt(TRealPoint p, double tolerance) {
  TTocke* points = Points();
  if (!points || !points->KS() || points->Count() <= 0) return nullptr;
  std::vector<TRealPoint> positions;
  for (int i = 0; i < points->Count(); ++i)
    positions.push_back(PointToRealPoint(points->KS()->WorldToPage(points->GetPoint(i))));
  const int best = NearestHotSpot(this, p, positions, tolerance);
  if (RowHotSpot && RowHotSpot->Index == best) {
    RowHotSpot->Passive = false;
    return RowHotSpot;
  }
  if (best >= 0) {
    MakeRowHotSpot(best);
    return RowHotSpot;
  }
  if (RowHotSpot && !RowHotSpot->Passive) DestroyRowHotSpot();
  return RowHotSpot;
}

void TTockeEditor::MovePoint(int i, TRealPoint p) {
  TTocke* points = Points();
  if (!points || i < 0 || i >= points->Count()) return;
  TRealPoint w = p;
  points->PageToWorld(w);
  w = {Round48Saturate(w.x), Round48Saturate(w.y)};
  if (RealPointsEqual(w, points->GetPoint(i))) return;
  struct Forget {
    TTockeEditor* e;
    ~Forget() { e->DestroyRowHotSpot(); }
  } forget{this};
  points->SetPoint(i, w);
  PointToRow(Panel()->MyGrid1, i, w);
  points->Changed();
  ShowLineQuality();
}
