// Stand-in of the point-set panel for builds without the point grid.
#include "qt/editing/Ueditors.h"

#include "model/Elementi.h"

// The box gets no controls of its own here, yet it has to exist: the form's constructor passes
// tockeEditor to BreakBevels, which walks its children, and GetBox returns it.
void TEditorsForm::BuildTocke() {
  tockeEditor = new TeditorBox("Točke", this);
  tockeEditor->setObjectName("tockeEditor");
  tockeEditor->resize(185, 371);
}
void TEditorsForm::tockeEditorChanged(QWidget*) {}
void TEditorsForm::cbDrawRegresijaClick() {}
TTockeEditor::TTockeEditor(Telement* element, QWidget* host) : TEditor(element, host) { InitBox(); }
TTockeEditor::~TTockeEditor() { SetCurrent(nullptr); }
void TTockeEditor::LoadControls() {}
void TTockeEditor::StoreControls() {}
// EditorsForm() creates the form on its first call, so asking for the box also builds the panels
// if they are not there yet.
TeditorBox* TTockeEditor::GetBox() { return EditorsForm()->tockeEditor; }
void TTockeEditor::PaintOverlay(TCanvas&) {}
THotSpot* TTockeEditor::HotSpotAt(TRealPoint, double) { return nullptr; }
void TTockeEditor::MakeRowHotSpot(int) {}
void TTockeEditor::SelectRowPoint(int) {}
void TTockeEditor::HighlightPoint(int, bool) {}
void TTockeEditor::MovePoint(int, TRealPoint) {}
void TTockeEditor::MyGrid1CellLeave(int, int, bool&) {}
void TTockeEditor::MyGrid1RowLeave(int, bool&) {}
void TTockeEditor::MyGrid1KeyDown(int&, Qt::KeyboardModifiers) {}
void TTockeEditor::MyGrid1BeforeDeleteRow(int, bool&) {}
void TTockeEditor::MyGrid1AfterInsertRow(int) {}
void TTockeEditor::MyGrid1RowArrive(int) {}
// Gives nullptr when Element is null or is not a TTocke, so a caller has to test the result before
// using it.
TTocke* TTockeEditor::Points() const { return dynamic_cast<TTocke*>(Element); }
void TTockeEditor::DestroyRowHotSpot() {}
