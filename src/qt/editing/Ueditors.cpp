#include "qt/editing/Ueditors.h"

#include "model/Elementi.h"

namespace {
TEditorsForm* form = nullptr;
}

TEditorsForm* CreateEditorsForm() {
  if (!form) form = new TEditorsForm;
  return form;
}
TEditorsForm* EditorsForm() { return CreateEditorsForm(); }
void DestroyEditorsForm() {
  delete form;
  form = nullptr;
}

TEditorsForm::TEditorsForm(QWidget* parent) : QWidget(parent) {
  BuildProstor();
  BuildKs();
  BuildFunc();
  BuildTocke();
}

TEditorsForm::~TEditorsForm() = default;

void TEditorsForm::BuildProstor() {
  ProstorEditor = new TeditorBox("Prostor", this);
  ProstorEditor->resize(185, 379);
}
void TEditorsForm::BuildKs() {
  ksEditor = new TeditorBox("Koordinatni sistem", this);
  ksEditor->resize(185, 441);
}
void TEditorsForm::BuildFunc() {
  funcEditor = new TeditorBox("Funkcija", this);
  funcEditor->resize(185, 323);
}
void TEditorsForm::BuildTocke() {
  tockeEditor = new TeditorBox("Točke", this);
  tockeEditor->resize(185, 371);
}

void TEditorsForm::EditorEnterPressed(QWidget* sender) { EditorBoxChanged(sender); }
void TEditorsForm::EditorChanged(QWidget* sender) { EditorBoxChanged(sender); }
void TEditorsForm::koRaztegniXClick() {}
void TEditorsForm::koRaztegniYClick() {}
void TEditorsForm::funcDoRobaClick() {}
void TEditorsForm::NaprejClick(QWidget*) {}
void TEditorsForm::NazajClick(QWidget*) {}
void TEditorsForm::btnGoRegresijaClick(QWidget*) {}
void TEditorsForm::tockeEditorChanged(QWidget*) {}
void TEditorsForm::cbDrawRegresijaClick() {}

TProstorEditor::TProstorEditor(Telement* element, QWidget* host) : TEditor(element, host) { InitBox(); }
void TProstorEditor::LoadControls() {}
void TProstorEditor::StoreControls() {}
TeditorBox* TProstorEditor::GetBox() { return EditorsForm()->ProstorEditor; }

TKoordinatniSEditor::TKoordinatniSEditor(Telement* element, QWidget* host) : TEditor(element, host) {
  InitBox();
}
void TKoordinatniSEditor::LoadControls() {}
void TKoordinatniSEditor::StoreControls() {}
TeditorBox* TKoordinatniSEditor::GetBox() { return EditorsForm()->ksEditor; }
void TKoordinatniSEditor::MakeHotSpots() {
  SetHotSpots(MakeKSHotSpotList(this, dynamic_cast<TKoordinatniS*>(Element)));
}

TFunkcijaEditor::TFunkcijaEditor(Telement* element, QWidget* host) : TEditor(element, host) { InitBox(); }
void TFunkcijaEditor::LoadControls() {}
void TFunkcijaEditor::StoreControls() {}
TeditorBox* TFunkcijaEditor::GetBox() { return EditorsForm()->funcEditor; }

TTockeEditor::TTockeEditor(Telement* element, QWidget* host) : TEditor(element, host) { InitBox(); }
TTockeEditor::~TTockeEditor() { SetCurrent(nullptr); }
void TTockeEditor::LoadControls() {}
void TTockeEditor::StoreControls() {}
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
TTocke* TTockeEditor::Points() const { return dynamic_cast<TTocke*>(Element); }
void TTockeEditor::DestroyRowHotSpot() {}
