/*
 * Builds the panel for a TProstor and carries its values between the controls and the element.
 * LoadControls fills the panel from the element; StoreControls writes the size, the switch and the
 * three line pens back and then calls MakeHotSpots(). Sizes are shown in millimetres but stored in
 * page units. Both directions do nothing when the element is not a TProstor.
 */
#include "qt/editing/ProstorEditor.h"

#include <QCheckBox>
#include <QLineEdit>

#include "model/Elementi.h"
#include "platform/PageGeometry.h"
#include "qt/controls/Ccolor.h"
#include "qt/controls/Clinew.h"
#include "qt/controls/LinePen.h"
#include "qt/editing/PanelBuild.h"
#include "qt/editing/PanelValues.h"

TProstorPanel::TProstorPanel(QWidget* parent) : TeditorBox(PanelText(QT_TRANSLATE_NOOP("Editors", "Prostor")), parent) {
  auto* p = this;
  setObjectName("ProstorEditor");
  resize(kWidth, kHeight);
  const char* widthHint = QT_TRANSLATE_NOOP("Editors", "Debelina črt");
  const char* colorHint = QT_TRANSLATE_NOOP("Editors", "Barva črt");
  Label(p, "Label1", QT_TRANSLATE_NOOP("Editors", "Širina"), 12, 31);
  ProstorSirina = NumberEdit(p, "ProstorSirina", 56, 24, 121, QT_TRANSLATE_NOOP("Editors", "Širina slike v mm"));
  Label(p, "Label2", QT_TRANSLATE_NOOP("Editors", "Višina"), 13, 59);
  ProstorVisina = NumberEdit(p, "ProstorVisina", 56, 56, 121, QT_TRANSLATE_NOOP("Editors", "Višina slike v mm"));
  ProstorRisiVezla = Check(p, "ProstorRisiVezla", QT_TRANSLATE_NOOP("Editors", "Riši Vezla"), 56, 88, 97);
  // Each caption's top is set 8 pixels above its bevel's, here 109 against 117, so the two have to
  // be moved together.
  Bevel(p, 117);
  Label(p, "Label9", QT_TRANSLATE_NOOP("Editors", "Centimetrske črte"), 16, 109);
  prostorCM = Pen(p, "prostorCMw", "prostorCMc", 16, 130, 145, widthHint, colorHint);
  Bevel(p, 203);
  Label(p, "Label10", QT_TRANSLATE_NOOP("Editors", "Polcentimetrske črte"), 16, 195);
  prostor5CM = Pen(p, "prostor5CMw", "prostor5CMc", 16, 218, 145, widthHint, colorHint);
  Bevel(p, 290);
  Label(p, "Label11", QT_TRANSLATE_NOOP("Editors", "Milimetrske črte"), 16, 282);
  prostorMM = Pen(p, "prostorMMw", "prostorMMc", 16, 306, 145, widthHint, colorHint);
  // StoreControls reads these combos directly while LoadControls goes through the pens, so both
  // must lead to the same widgets.
  prostorCMw = prostorCM->Width();
  prostorCMc = prostorCM->Color();
  prostor5CMw = prostor5CM->Width();
  prostor5CMc = prostor5CM->Color();
  prostorMMw = prostorMM->Width();
  prostorMMc = prostorMM->Color();
  BreakBevels(p);
  firstControl = ProstorSirina;
}

TProstorEditor::TProstorEditor(Telement* element, QWidget* host) : TEditor(element, host) { InitBox(); }

// Panel() casts Box to TProstorPanel without a check, so the box made here has to be of that type.
TeditorBox* TProstorEditor::GetBox() { return new TProstorPanel; }

void TProstorEditor::LoadControls() {
  auto* s = dynamic_cast<TProstor*>(Element);
  TProstorPanel* f = Panel();
  if (!s) return;
  ShowNumber(f->ProstorSirina, static_cast<double>(PageToMm(s->Width())), 15);
  ShowNumber(f->ProstorVisina, static_cast<double>(PageToMm(s->Height())), 15);
  f->ProstorRisiVezla->setChecked(s->vezlaVidna());
  // Lines are numbered from finest to coarsest, 0 for millimetres, 1 for half-centimetres and 2
  // for centimetres, the reverse of their order on the panel; StoreControls has to use the same
  // numbers.
  f->prostorMM->Show(s->LineWidth(0), s->LineColor(0));
  f->prostor5CM->Show(s->LineWidth(1), s->LineColor(1));
  f->prostorCM->Show(s->LineWidth(2), s->LineColor(2));
}

void TProstorEditor::StoreControls() {
  auto* s = dynamic_cast<TProstor*>(Element);
  TProstorPanel* f = Panel();
  if (!s) return;
  // A field left alone gives the stored size as it is.
  const int w = Edited(f->ProstorSirina) ? ReadPageUnits(f->ProstorSirina) : s->Width();
  const int h = Edited(f->ProstorVisina) ? ReadPageUnits(f->ProstorVisina) : s->Height();
  // Both sizes are settled before the first setter runs, so an exception while reading either one
  // leaves the element unchanged.
  s->SetSize(w, h);
  s->SetVezlaVidna(f->ProstorRisiVezla->isChecked());
  s->SetLineWidth(0, f->prostorMMw->SelectedLineWidth());
  s->SetLineWidth(1, f->prostor5CMw->SelectedLineWidth());
  s->SetLineWidth(2, f->prostorCMw->SelectedLineWidth());
  s->SetLineColor(0, f->prostorMMc->selectedColor());
  s->SetLineColor(1, f->prostor5CMc->selectedColor());
  s->SetLineColor(2, f->prostorCMc->selectedColor());
  MakeHotSpots();
}
