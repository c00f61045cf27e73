/*
 * Puts the settings of a coordinate system into a panel and takes them back: origin, pen,
 * direction and scale of both axes, and the font of the numbers. The panel's constructor only
 * builds and connects controls; the editor's LoadControls and StoreControls move the values, run
 * through the base class's Refresh and Apply. A font combo stores and reloads the whole panel as
 * soon as it changes, while the two kinds of button act on the element or the picture themselves.
 * Origin and scales are shown in other units than the element keeps, so those fields are converted
 * in both directions and written only when edited.
 */
#include "qt/editing/KoordinatniSEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "editing/EditText.h"
#include "formula/Real48.h"
#include "model/ElementKinds.h"
#include "model/Elementi.h"
#include "platform/PageGeometry.h"
#include "platform/Translate.h"
#include "qt/controls/Ccolor.h"
#include "qt/controls/Cfonts.h"
#include "qt/controls/Clinew.h"
#include "qt/controls/LinePen.h"
#include "qt/editing/PanelBuild.h"
#include "qt/editing/PanelValues.h"

TKoordinatniSPanel::TKoordinatniSPanel(QWidget* parent)
    : TeditorBox(PanelText(QT_TRANSLATE_NOOP("Editors", "Koordinatni sistem")), parent) {
  auto* p = this;
  setObjectName("ksEditor");
  resize(kWidth, kHeight);
  p->setAutoFillBackground(true);
  p->setBackgroundRole(QPalette::Button);
  Label(p, "Label3", QT_TRANSLATE_NOOP("Editors", "Izhodišče X"), 12, 30);
  ProstorIX = NumberEdit(p, "ProstorIX", 96, 24, 81);
  Label(p, "Label4", QT_TRANSLATE_NOOP("Editors", "Izhodišče Y"), 13, 59);
  ProstorIY = NumberEdit(p, "ProstorIY", 96, 56, 81);
  koPen = Pen(p, "koDebelina", "koBarva", 8, 93, 169, QT_TRANSLATE_NOOP("Editors", "Debelina koordinatnih osi"),
              QT_TRANSLATE_NOOP("Editors", "Barva koordinatnih osi"));
  // These two belong to koPen: loading goes through koPen->Show, while storing reads width and
  // colour from them separately.
  koDebelina = koPen->Width();
  koBarva = koPen->Color();
  const char* marksHint = QT_TRANSLATE_NOOP("Editors", "Ali naj ima koordinatna os številke oznake");
  const char* reverseHint = QT_TRANSLATE_NOOP("Editors", "Ali naj bo koordinatna os nasprotno usmerjena");
  const char* stretchHint = QT_TRANSLATE_NOOP("Editors", "Raztegni koordinatno os do roba slika");
  const char* scaleHint = QT_TRANSLATE_NOOP("Editors", "Koliko enotam ustreza 1 cm");
  Bevel(p, 160);
  Label(p, "Label5", QT_TRANSLATE_NOOP("Editors", "X os"), 16, 152);
  koXoznake = Check(p, "koXoznake", QT_TRANSLATE_NOOP("Editors", "oznake"), 56, 152, 73, marksHint);
  koObrnjenaX = Check(p, "koObrnjenaX", QT_TRANSLATE_NOOP("Editors", "Obrnjena"), 16, 170, 97, reverseHint);
  koRaztegniX = Button(p, "koRaztegniX", QT_TRANSLATE_NOOP("Editors", "Raztegni"), 96, 170, 81, 17, stretchHint);
  connect(koRaztegniX, &QPushButton::clicked, this, [this] { Stretch(true); });
  Label(p, "Label7", QT_TRANSLATE_NOOP("Editors", "Merilo"), 16, 200);
  koMeriloX = NumberEdit(p, "koMeriloX", 64, 192, 113, scaleHint);
  Bevel(p, 240);
  Label(p, "Label6", QT_TRANSLATE_NOOP("Editors", "Y os"), 16, 232);
  koYoznake = Check(p, "koYoznake", QT_TRANSLATE_NOOP("Editors", "oznake"), 57, 231, 72, marksHint);
  koObrnjenaY = Check(p, "koObrnjenaY", QT_TRANSLATE_NOOP("Editors", "Obrnjena"), 16, 248, 97, reverseHint);
  koRaztegniY = Button(p, "koRaztegniY", QT_TRANSLATE_NOOP("Editors", "Raztegni"), 96, 248, 81, 17, stretchHint);
  connect(koRaztegniY, &QPushButton::clicked, this, [this] { Stretch(false); });
  Label(p, "Label8", QT_TRANSLATE_NOOP("Editors", "Merilo"), 16, 280);
  koMeriloY = NumberEdit(p, "koMeriloY", 64, 272, 113, scaleHint);
  Bevel(p, 314);
  Label(p, "Label12", QT_TRANSLATE_NOOP("Editors", "Številke"), 16, 306);
  koProzorne = Check(p, "koProzorne", QT_TRANSLATE_NOOP("Editors", "Prozorne"), 16, 324, 81, QT_TRANSLATE_NOOP("Editors", "Ali naj bodo številke prozorne"));
  Label(p, "Label13", QT_TRANSLATE_NOOP("Editors", "Velikost"), 16, 347);

  // Shared by the three font combos. Each gets it after its first selection is set, so building
  // the panel does not trigger it. While LoadControls fills the combos, EditorBoxChanged returns
  // at once because the editor is loading.
  auto changed = [this](QWidget*) { Changed(); };
  koFontSize = Place(new TFontSizeCombo(p), "koFontSize", 96, 341, 72, 22);
  koFontSize->setGeometry(96, 341, 72, 22);
  koFontSize->SetSelectedFontSize(0);
  koFontSize->onChange = changed;
  koFontName = Place(new TFontNameCombo(p), "koFontName", 8, 373, 169, 22);
  koFontName->SetSelectedFont("koFontName");
  koFontName->onChange = changed;
  koFontStyle = Place(new TFontStyleCombo(p), "koFontStyle", 8, 409, 169, 22);
  koFontStyle->SetSelectedFontStyle(0);
  koFontStyle->onChange = changed;
  for (QComboBox* c : std::initializer_list<QComboBox*>{koFontSize, koFontName, koFontStyle})
    c->setFont(PanelFont());
  const char* nameHint = QT_TRANSLATE_NOOP("Editors", "Dodaj napis z imenom osi ob njeni puščici");
  koImeX = Button(p, "koImeX", QT_TRANSLATE_NOOP("Editors", "Ime osi X"), 8, 443, 84, 20, nameHint);
  koImeY = Button(p, "koImeY", QT_TRANSLATE_NOOP("Editors", "Ime osi Y"), 93, 443, 84, 20, nameHint);
  connect(koImeX, &QPushButton::clicked, this, [this] { AxisName(true); });
  connect(koImeY, &QPushButton::clicked, this, [this] { AxisName(false); });
  BreakBevels(p);
  // TEditor::Show gives this field the focus and selects its text, so typing replaces the X
  // origin.
  firstControl = ProstorIX;
}

// Changes the axis directly, without storing the panel first or reloading it; edits still waiting
// in the fields stay there. An exception ends as a message through RunReported.
void TKoordinatniSPanel::Stretch(bool x) {
  RunReported([&] {
    TEditor* e = Editor;
    // Editor is null once the editor is destroyed, since the panel lives on until its deleteLater
    // is carried out. The kind test comes before the static_cast, which checks nothing itself.
    auto* ks = e && KindOf(e->Element) == TElementKind::KoordinatniS ? static_cast<TKoordinatniS*>(e->Element) : nullptr;
    if (!ks || !ks->HasAxes()) return;
    (x ? ks->X() : ks->Y())->ResetLengths();
    // The hot spots were made for the earlier axis lengths, so they are made again after the
    // reset.
    e->MakeHotSpots();
  });
}

// Stores the panel first, so that the label is created from the settings the user sees. When that
// store fails, the message has already been shown and no label is added.
void TKoordinatniSPanel::AxisName(bool x) {
  if (!Changed()) return;
  RunReported([&] {
    TEditor* e = Editor;
    auto* ks = e && KindOf(e->Element) == TElementKind::KoordinatniS ? static_cast<TKoordinatniS*>(e->Element) : nullptr;
    TSlika* picture = e ? e->Picture() : nullptr;
    if (!ks || !ks->HasAxes() || !picture) return;
    // Kept as the last step: a new selection can make the window replace this editor, after which
    // e and ks must not be used.
    picture->SetSelected(TNapis::CreateAxisName(picture, ks, x));
  });
}

TKoordinatniSEditor::TKoordinatniSEditor(Telement* element, QWidget* host)
    : TEditor(element, host) {
  // GetBox is virtual and pure in TEditor, so the panel can be made only here, not in the base
  // constructor.
  InitBox();
}

// Made without a parent; TEditor::Show places it in Host, and the editor's destructor disposes of
// it.
TeditorBox* TKoordinatniSEditor::GetBox() { return new TKoordinatniSPanel; }

void TKoordinatniSEditor::MakeHotSpots() {
  SetHotSpots(MakeKSHotSpotList(this, dynamic_cast<TKoordinatniS*>(Element)));
}

namespace {

// The field shows value units per centimetre; the axis keeps units per page
// unit.
double UnitsPerCm(const TKoordinatnaOs* axis) {
  return static_cast<double>(axis->Merilo() * static_cast<long double>(kPageUnitsPerCm));
}

// A scale no axis can be drawn with is refused.
double ScaleFromField(QLineEdit* edit) {
  // The sign is dropped before dividing: both 2 and -2 give 2 / kPageUnitsPerCm, which UnitsPerCm
  // shows as 2 again. Direction is set by the "Obrnjena" boxes instead.
  const double scale = static_cast<double>(std::fabs(static_cast<long double>(ReadNumber(edit))) / kPageUnitsPerCm);
  // From EditorBoxChanged the exception becomes a message and the field returns to the axis's
  // scale; from SelectEditor it reaches the caller and the old editor stays.
  if (!TKoordinatnaOs::DrawableScale(scale)) throw Exception(Translate("EditText", kInvalidValue));
  return scale;
}

}  // namespace

void TKoordinatniSEditor::LoadControls() {
  auto* ks = dynamic_cast<TKoordinatniS*>(Element);
  TKoordinatniSPanel* f = Panel();
  if (!ks || !ks->HasAxes()) return;
  const TRealPoint o = ks->GetOrigin();
  ShowNumber(f->ProstorIX, static_cast<double>(PageToMm(o.x)), 15);
  ShowNumber(f->ProstorIY, static_cast<double>(PageToMm(o.y)), 15);
  ShowNumber(f->koMeriloX, UnitsPerCm(ks->X()), 5);
  ShowNumber(f->koMeriloY, UnitsPerCm(ks->Y()), 5);
  f->koPen->Show(ks->debelina(), ks->barva());
  f->koObrnjenaX->setChecked(ks->X()->obrnjena());
  f->koObrnjenaY->setChecked(ks->Y()->obrnjena());
  f->koXoznake->setChecked(ks->X()->oznake());
  f->koYoznake->setChecked(ks->Y()->oznake());
  f->koProzorne->setChecked(ks->prozorne());
  f->koFontStyle->SetSelectedFontStyle(ks->FontStyle());
  // A long name shows its beginning; the name being typed (stored after
  // every key) keeps its caret where the user has it.
  const QString fontName = QString::fromStdString(ks->FontName());
  if (f->koFontName->SelectedFont() != fontName) {
    f->koFontName->SetSelectedFont(fontName);
    if (f->koFontName->lineEdit()) f->koFontName->lineEdit()->setCursorPosition(0);
  }
  f->koFontSize->SetSelectedFontSize(ks->FontSize());
}

void TKoordinatniSEditor::StoreControls() {
  auto* ks = dynamic_cast<TKoordinatniS*>(Element);
  TKoordinatniSPanel* f = Panel();
  if (!ks || !ks->HasAxes()) return;
  auto pageUnits = [](QLineEdit* e) {
    // Millimetres become whole page units, without sign: -20 is stored as 20 mm. In the default
    // rounding mode halves go to the even number, so 10.5 units give 10 and 11.5 give 12.
    return Round48Saturate(std::nearbyint(MmToPage(std::fabs(static_cast<long double>(ReadNumber(e))))));
  };
  // Fields left alone give the element's values as they are, not as
  // converted back from the millimetres and units per centimetre shown.
  const TRealPoint o = ks->GetOrigin();
  // Each coordinate is decided by itself: if only X was edited, SetOrigin receives the new x and
  // the unchanged o.y.
  const double x = Edited(f->ProstorIX) ? pageUnits(f->ProstorIX) : o.x;
  const double y = Edited(f->ProstorIY) ? pageUnits(f->ProstorIY) : o.y;
  ks->SetOrigin({x, y});
  if (Edited(f->koMeriloX)) ks->X()->SetMerilo(ScaleFromField(f->koMeriloX));
  // A scale refused here leaves the method with the origin and X scale already set and everything
  // below untouched.
  if (Edited(f->koMeriloY)) ks->Y()->SetMerilo(ScaleFromField(f->koMeriloY));
  ks->X()->SetObrnjena(f->koObrnjenaX->isChecked());
  ks->Y()->SetObrnjena(f->koObrnjenaY->isChecked());
  ks->SetDebelina(f->koDebelina->SelectedLineWidth());
  ks->SetBarva(f->koBarva->selectedColor());
  ks->SetProzorne(f->koProzorne->isChecked());
  ks->X()->SetOznake(f->koXoznake->isChecked());
  ks->Y()->SetOznake(f->koYoznake->isChecked());
  ks->SetFontStyle(f->koFontStyle->SelectedFontStyle());
  ks->SetFontName(ElementText(f->koFontName->SelectedFont()));
  ks->SetFontSize(f->koFontSize->SelectedFontSize());
  // Comes last because the hot spots depend on the values just stored.
  MakeHotSpots();
}

