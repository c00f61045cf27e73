#include "qt/editing/Ueditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "editing/EditText.h"
#include "formula/Real48.h"
#include "model/ElementKinds.h"
#include "model/Elementi.h"
#include "platform/PageGeometry.h"
#include "qt/editing/PanelValues.h"
#include "formula/Utils.h"
#include "platform/Messages.h"
#include "qt/controls/Ccolor.h"
#include "qt/controls/Cfonts.h"
#include "qt/controls/Clinew.h"
#include "qt/editing/PanelBuild.h"
#include "platform/Translate.h"

namespace {

TEditorsForm* form = nullptr;
// How far a bevel keeps off the panel's frame on either side.
constexpr int BevelInset = 3;
// The room a bevel keeps from the text of a control placed over it.
constexpr int BevelGap = 2;

QLabel* Label(QWidget* panel, const char* name, const char* text, int x, int y) {
  auto* label = new QLabel(PanelText(text), panel);
  label->setObjectName(name);
  label->adjustSize();
  label->move(x, y);
  return label;
}

// A raised line from x to x + width.
void BevelPiece(QWidget* panel, int x, int y, int width) {
  auto* line = new QFrame(panel);
  line->setObjectName("bevel");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Raised);
  line->setGeometry(x, y, width, 2);
}

// A raised line across the panel, inside its frame. Placed first, it is
// broken up by BreakBevels once the panel's controls are there.
void Bevel(QWidget* panel, int y) {
  BevelPiece(panel, BevelInset, y, panel->width() - 2 * BevelInset);
}

// The part of a control that shows text or a box: a check box is often
// wider than what it draws.
QRect Drawn(QWidget* w) {
  QRect r = w->geometry();
  if (qobject_cast<QCheckBox*>(w)) r.setWidth(std::min(r.width(), w->sizeHint().width()));
  return r;
}

// A line stops a little before a section label or check box placed over it
// and goes on after it, so that it never strikes through their text.
void BreakBevels(QWidget* panel) {
  std::vector<QWidget*> lines, controls;
  for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    (w->objectName() == "bevel" ? lines : controls).push_back(w);
  for (QWidget* line : lines) {
    std::vector<std::pair<int, int>> covered;  // [from, to) in x
    for (QWidget* w : controls) {
      if (!w->geometry().intersects(line->geometry())) continue;
      const QRect r = Drawn(w);
      covered.emplace_back(r.left() - BevelGap, r.right() + 1 + BevelGap);
    }
    if (covered.empty()) continue;
    std::sort(covered.begin(), covered.end());
    int x = line->x();
    const int end = line->geometry().right() + 1;
    for (const auto& [from, to] : covered) {
      if (from > x && x < end) BevelPiece(panel, x, line->y(), std::min(from, end) - x);
      x = std::max(x, to);
    }
    if (x < end) BevelPiece(panel, x, line->y(), end - x);
    delete line;
  }
}

// A memo in which Enter stores the panel instead of starting a new line,
// and whose text is selected when a key brings the focus, as a field's is.
class TEnterFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        if (auto* memo = qobject_cast<QPlainTextEdit*>(watched)) memo->selectAll();
    }
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        form->EditorEnterPressed(qobject_cast<QWidget*>(watched));
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void SetHint(QWidget* w, const char* hint) {
  if (!hint || !*hint) return;
  const QString text = PanelText(hint);
  w->setToolTip(text);
  w->setStatusTip(text);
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
  setObjectName("EditorsForm");
  form = this;
  BuildProstor();
  BuildKs();
  BuildFunc();
  BuildTocke();
  for (QWidget* panel :
       std::initializer_list<QWidget*>{ProstorEditor, ksEditor, funcEditor, tockeEditor})
    BreakBevels(panel);
}

TEditorsForm::~TEditorsForm() {
  if (form == this) form = nullptr;
}

QLineEdit* NumberEdit(TEditorsForm* f, QWidget* panel, const char* name, int x, int y, int w,
                      const char* hint) {
  auto* edit = Place(new QLineEdit(panel), name, x, y, w, 22, hint);
  QObject::connect(edit, &QLineEdit::returnPressed, f, [f, edit] { f->EditorEnterPressed(edit); });
  return edit;
}

QCheckBox* Check(TEditorsForm* f, QWidget* panel, const char* name, const char* text, int x, int y,
                 int w, const char* hint, bool changes) {
  auto* box = Place(new QCheckBox(PanelText(text), panel), name, x, y, w, 17, hint);
  if (changes) QObject::connect(box, &QCheckBox::toggled, f, [f, box] { f->EditorChanged(box); });
  return box;
}

TLineWCombo* WidthCombo(TEditorsForm* f, QWidget* panel, const char* name, int x, int y, int w,
                        const char* hint, bool changes) {
  auto* combo = Place(new TLineWCombo(panel), name, x, y, w, 22, hint);
  combo->setFont(PanelFont());
  combo->SetSelectedLineWidth(1);
  if (changes) combo->OnChange = [f](QWidget* sender) { f->EditorChanged(sender); };
  return combo;
}

TColorCombo* ColorCombo(TEditorsForm* f, QWidget* panel, const char* name, int x, int y, int w,
                        const char* hint, bool changes) {
  auto* combo = Place(new TColorCombo(panel), name, x, y, w, 22, hint);
  combo->setFont(PanelFont());
  combo->SetSelectedColor(clGreen);
  if (changes) combo->OnChange = [f](QWidget* sender) { f->EditorChanged(sender); };
  return combo;
}

QPushButton* Button(QWidget* panel, const char* name, const char* text, int x, int y, int w,
                    int h, const char* hint) {
  auto* button = Place(new QPushButton(PanelText(text), panel), name, x, y, w, h, hint);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void TEditorsForm::BuildProstor() {
  auto* p = ProstorEditor = new TeditorBox(QCoreApplication::translate("Editors", "Prostor"), this);
  p->setObjectName("ProstorEditor");
  p->resize(185, 379);
  Label(p, "Label1", QT_TRANSLATE_NOOP("Editors", "Širina"), 12, 31);
  ProstorSirina = NumberEdit(this, p, "ProstorSirina", 56, 24, 121, QT_TRANSLATE_NOOP("Editors", "Širina slike v mm"));
  Label(p, "Label2", QT_TRANSLATE_NOOP("Editors", "Višina"), 13, 59);
  ProstorVisina = NumberEdit(this, p, "ProstorVisina", 56, 56, 121, QT_TRANSLATE_NOOP("Editors", "Višina slike v mm"));
  ProstorRisiVezla = Check(this, p, "ProstorRisiVezla", QT_TRANSLATE_NOOP("Editors", "Riši Vezla"), 56, 88, 97);
  Bevel(p, 117);
  Label(p, "Label9", QT_TRANSLATE_NOOP("Editors", "Centimetrske črte"), 16, 109);
  prostorCMw = WidthCombo(this, p, "prostorCMw", 16, 130, 145, QT_TRANSLATE_NOOP("Editors", "Debelina črt"));
  prostorCMc = ColorCombo(this, p, "prostorCMc", 16, 162, 145, QT_TRANSLATE_NOOP("Editors", "Barva črt"));
  Bevel(p, 203);
  Label(p, "Label10", QT_TRANSLATE_NOOP("Editors", "Polcentimetrske črte"), 16, 195);
  prostor5CMw = WidthCombo(this, p, "prostor5CMw", 16, 218, 145, QT_TRANSLATE_NOOP("Editors", "Debelina črt"));
  prostor5CMc = ColorCombo(this, p, "prostor5CMc", 16, 250, 145, QT_TRANSLATE_NOOP("Editors", "Barva črt"));
  Bevel(p, 290);
  Label(p, "Label11", QT_TRANSLATE_NOOP("Editors", "Milimetrske črte"), 16, 282);
  prostorMMw = WidthCombo(this, p, "prostorMMw", 16, 306, 145, QT_TRANSLATE_NOOP("Editors", "Debelina črt"));
  prostorMMc = ColorCombo(this, p, "prostorMMc", 16, 338, 145, QT_TRANSLATE_NOOP("Editors", "Barva črt"));
  p->firstControl = ProstorSirina;
}

void TEditorsForm::BuildKs() {
  auto* p = ksEditor = new TeditorBox(QCoreApplication::translate("Editors", "Koordinatni sistem"), this);
  p->setObjectName("ksEditor");
  p->resize(185, 441);
  p->setAutoFillBackground(true);
  p->setBackgroundRole(QPalette::Button);
  Label(p, "Label3", QT_TRANSLATE_NOOP("Editors", "Izhodišče X"), 12, 30);
  ProstorIX = NumberEdit(this, p, "ProstorIX", 96, 24, 81);
  Label(p, "Label4", QT_TRANSLATE_NOOP("Editors", "Izhodišče Y"), 13, 59);
  ProstorIY = NumberEdit(this, p, "ProstorIY", 96, 56, 81);
  koDebelina = WidthCombo(this, p, "koDebelina", 8, 93, 169, QT_TRANSLATE_NOOP("Editors", "Debelina koordinatnih osi"));
  koBarva = ColorCombo(this, p, "koBarva", 8, 125, 169, QT_TRANSLATE_NOOP("Editors", "Barva koordinatnih osi"));
  const char* marksHint = QT_TRANSLATE_NOOP("Editors", "Ali naj ima koordinatna os številke oznake");
  const char* reverseHint = QT_TRANSLATE_NOOP("Editors", "Ali naj bo koordinatna os nasprotno usmerjena");
  const char* stretchHint = QT_TRANSLATE_NOOP("Editors", "Raztegni koordinatno os do roba slika");
  const char* scaleHint = QT_TRANSLATE_NOOP("Editors", "Koliko enotam ustreza 1 cm");
  Bevel(p, 160);
  Label(p, "Label5", QT_TRANSLATE_NOOP("Editors", "X os"), 16, 152);
  koXoznake = Check(this, p, "koXoznake", QT_TRANSLATE_NOOP("Editors", "oznake"), 56, 152, 73, marksHint);
  koObrnjenaX = Check(this, p, "koObrnjenaX", QT_TRANSLATE_NOOP("Editors", "Obrnjena"), 16, 170, 97, reverseHint);
  koRaztegniX = Button(p, "koRaztegniX", QT_TRANSLATE_NOOP("Editors", "Raztegni"), 96, 170, 81, 17, stretchHint);
  connect(koRaztegniX, &QPushButton::clicked, this, [this] { koRaztegniXClick(); });
  Label(p, "Label7", QT_TRANSLATE_NOOP("Editors", "Merilo"), 16, 200);
  koMeriloX = NumberEdit(this, p, "koMeriloX", 64, 192, 113, scaleHint);
  Bevel(p, 240);
  Label(p, "Label6", QT_TRANSLATE_NOOP("Editors", "Y os"), 16, 232);
  koYoznake = Check(this, p, "koYoznake", QT_TRANSLATE_NOOP("Editors", "oznake"), 57, 231, 72, marksHint);
  koObrnjenaY = Check(this, p, "koObrnjenaY", QT_TRANSLATE_NOOP("Editors", "Obrnjena"), 16, 248, 97, reverseHint);
  koRaztegniY = Button(p, "koRaztegniY", QT_TRANSLATE_NOOP("Editors", "Raztegni"), 96, 248, 81, 17, stretchHint);
  connect(koRaztegniY, &QPushButton::clicked, this, [this] { koRaztegniYClick(); });
  Label(p, "Label8", QT_TRANSLATE_NOOP("Editors", "Merilo"), 16, 280);
  koMeriloY = NumberEdit(this, p, "koMeriloY", 64, 272, 113, scaleHint);
  Bevel(p, 314);
  Label(p, "Label12", QT_TRANSLATE_NOOP("Editors", "Številke"), 16, 306);
  koProzorne = Check(this, p, "koProzorne", QT_TRANSLATE_NOOP("Editors", "Prozorne"), 16, 324, 81, QT_TRANSLATE_NOOP("Editors", "Ali naj bodo številke prozorne"));
  Label(p, "Label13", QT_TRANSLATE_NOOP("Editors", "Velikost"), 16, 347);

  auto changed = [this](QWidget* sender) { EditorChanged(sender); };
  koFontSize = Place(new TFontSizeCombo(p), "koFontSize", 96, 341, 72, 22);
  koFontSize->setGeometry(96, 341, 72, 22);
  koFontSize->SetSelectedFontSize(0);
  koFontSize->onChange = changed;
  koFontName = Place(new TFontNameCombo(p), "koFontName", 16, 373, 153, 22);
  koFontName->SetSelectedFont("koFontName");
  koFontName->onChange = changed;
  koFontStyle = Place(new TFontStyleCombo(p), "koFontStyle", 16, 409, 153, 22);
  koFontStyle->SetSelectedFontStyle(0);
  koFontStyle->onChange = changed;
  for (QComboBox* c : std::initializer_list<QComboBox*>{koFontSize, koFontName, koFontStyle})
    c->setFont(PanelFont());
  p->firstControl = ProstorIX;
}

void TEditorsForm::BuildFunc() {
  auto* p = funcEditor = new TeditorBox(QCoreApplication::translate("Editors", "Funkcija"), this);
  p->setObjectName("funcEditor");
  p->resize(185, 323);
  funkcijaNazaj = Button(p, "funkcijaNazaj", "<", 144, 0, 17, 17, QT_TRANSLATE_NOOP("Editors", "Predhodna funkcija"));
  funkcijaNaprej = Button(p, "funkcijaNaprej", ">", 160, 0, 17, 17, QT_TRANSLATE_NOOP("Editors", "Naslednja funkcija"));
  connect(funkcijaNazaj, &QPushButton::clicked, this, [this] { NazajClick(funkcijaNazaj); });
  connect(funkcijaNaprej, &QPushButton::clicked, this, [this] { NaprejClick(funkcijaNaprej); });
  funcFunkcija = Place(new QPlainTextEdit(p), "funcFunkcija", 14, 24, 156, 89,
                       QT_TRANSLATE_NOOP("Editors", "Vnesi funkcijo spremenljivke x, na primer sin(x)/x"));
  funcFunkcija->installEventFilter(new TEnterFilter(funcFunkcija));
  // A formula holds no tabs: Tab goes on to the next field.
  funcFunkcija->setTabChangesFocus(true);
  btnGoTocke = Button(p, "btnGoTocke", QT_TRANSLATE_NOOP("Editors", "Uredi točke  \u25B6"), 16, 114, 153, 17,
                      QT_TRANSLATE_NOOP("Editors", "Naslednja skupina točk"));
  btnGoTocke->hide();
  connect(btnGoTocke, &QPushButton::clicked, this, [this] { btnGoRegresijaClick(btnGoTocke); });
  Label(p, "labelx", QT_TRANSLATE_NOOP("Editors", "Min X"), 33, 143);
  funcXMin = NumberEdit(this, p, "funcXMin", 72, 136, 98);
  Label(p, "Label15", QT_TRANSLATE_NOOP("Editors", "Max X"), 29, 171);
  funcXMax = NumberEdit(this, p, "funcXMax", 72, 168, 98);
  SetHint(Label(p, "Label14", QT_TRANSLATE_NOOP("Editors", "Točk/cm"), 16, 203), QT_TRANSLATE_NOOP("Editors", "Kako natančno je izrisana funkcija"));
  funcTockNaCm = NumberEdit(this, p, "funcTockNaCm", 72, 200, 98);
  funcDoRoba = Check(this, p, "funcDoRoba", QT_TRANSLATE_NOOP("Editors", "do roba"), 65, 232, 97, nullptr, false);
  connect(funcDoRoba, &QCheckBox::toggled, this, [this] { funcDoRobaClick(); });
  funcDebelina = WidthCombo(this, p, "funcDebelina", 16, 253, 154, QT_TRANSLATE_NOOP("Editors", "Debelina črte za funkcijo"));
  funcBarva = ColorCombo(this, p, "funcBarva", 16, 285, 154, QT_TRANSLATE_NOOP("Editors", "Barva črt za funkijo"));
  p->firstControl = funcFunkcija;
}


void TEditorsForm::EditorEnterPressed(QWidget* sender) { EditorBoxChanged(sender); }
void TEditorsForm::EditorChanged(QWidget* sender) { EditorBoxChanged(sender); }

namespace {

TKoordinatniS* KSOfEditor(TEditor* e) {
  return e && KindOf(e->Element) == TElementKind::KoordinatniS ? static_cast<TKoordinatniS*>(e->Element) : nullptr;
}

void Stretch(QWidget* button, bool x) {
  RunReported([&] {
    TEditor* e = FindEditor(button);
    TKoordinatniS* ks = KSOfEditor(e);
    if (!ks || !ks->HasAxes()) return;
    (x ? ks->X() : ks->Y())->ResetLengths();
    e->MakeHotSpots();
  });
}

void Navigate(QWidget* button, bool next) {
  RunReported([&] {
    TEditor* e = FindEditor(button);
    if (!e || !e->Element || !e->Picture()) return;
    TSlika* picture = e->Picture();
    // The kinds' table says what previous/next steps through (a regression
    // line steps among the functions).
    TSlika::ClassTest test = KindRow(KindOf(e->Element)).steps;
    if (!test) return;
    Telement* target = next ? picture->NextOfClass(picture->Selected(), test)
                            : picture->PrevOfClass(picture->Selected(), test);
    picture->SetSelected(target);
  });
}

}  // namespace

void TEditorsForm::koRaztegniXClick() { Stretch(koRaztegniX, true); }
void TEditorsForm::koRaztegniYClick() { Stretch(koRaztegniY, false); }

void TEditorsForm::funcDoRobaClick() {
  const bool free = !funcDoRoba->isChecked();
  funcXMin->setEnabled(free);
  funcXMax->setEnabled(free);
}

void TEditorsForm::NaprejClick(QWidget* sender) { Navigate(sender, true); }
void TEditorsForm::NazajClick(QWidget* sender) { Navigate(sender, false); }

void TEditorsForm::btnGoRegresijaClick(QWidget* sender) {
  RunReported([&] {
    TEditor* e = FindEditor(sender);
    if (!e || !e->Picture()) return;
    Telement* target = nullptr;
    switch (KindOf(e->Element)) {
      case TElementKind::Tocke: target = static_cast<TTocke*>(e->Element)->regresijaF(); break;
      case TElementKind::Regresija: target = static_cast<TRegresija*>(e->Element)->tocke(); break;
      default: return;
    }
    e->Picture()->SetSelected(target);
  });
}


// --- the space ---------------------------------------------------------

TProstorEditor::TProstorEditor(Telement* element, QWidget* host) : TEditor(element, host) {
  InitBox();
}

TeditorBox* TProstorEditor::GetBox() { return EditorsForm()->ProstorEditor; }

void TProstorEditor::LoadControls() {
  auto* s = dynamic_cast<TProstor*>(Element);
  TEditorsForm* f = EditorsForm();
  if (!s) return;
  ShowNumber(f->ProstorSirina, static_cast<double>(PageToMm(s->Width())), 15);
  ShowNumber(f->ProstorVisina, static_cast<double>(PageToMm(s->Height())), 15);
  f->ProstorRisiVezla->setChecked(s->vezlaVidna());
  f->prostorMMw->SetSelectedLineWidth(s->LineWidth(0));
  f->prostor5CMw->SetSelectedLineWidth(s->LineWidth(1));
  f->prostorCMw->SetSelectedLineWidth(s->LineWidth(2));
  f->prostorMMc->SetSelectedColor(s->LineColor(0));
  f->prostor5CMc->SetSelectedColor(s->LineColor(1));
  f->prostorCMc->SetSelectedColor(s->LineColor(2));
}

void TProstorEditor::StoreControls() {
  auto* s = dynamic_cast<TProstor*>(Element);
  TEditorsForm* f = EditorsForm();
  if (!s) return;
  // A field left alone gives the stored size as it is.
  const int w = Edited(f->ProstorSirina) ? ReadPageUnits(f->ProstorSirina) : s->Width();
  const int h = Edited(f->ProstorVisina) ? ReadPageUnits(f->ProstorVisina) : s->Height();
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

// --- a coordinate system -------------------------------------------------

TKoordinatniSEditor::TKoordinatniSEditor(Telement* element, QWidget* host)
    : TEditor(element, host) {
  InitBox();
}

TeditorBox* TKoordinatniSEditor::GetBox() { return EditorsForm()->ksEditor; }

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
  const double scale = static_cast<double>(std::fabs(static_cast<long double>(ReadNumber(edit))) / kPageUnitsPerCm);
  if (!TKoordinatnaOs::DrawableScale(scale)) throw Exception(Translate("EditText", kInvalidValue));
  return scale;
}

}  // namespace

void TKoordinatniSEditor::LoadControls() {
  auto* ks = dynamic_cast<TKoordinatniS*>(Element);
  TEditorsForm* f = EditorsForm();
  if (!ks || !ks->HasAxes()) return;
  const TRealPoint o = ks->GetOrigin();
  ShowNumber(f->ProstorIX, static_cast<double>(PageToMm(o.x)), 15);
  ShowNumber(f->ProstorIY, static_cast<double>(PageToMm(o.y)), 15);
  ShowNumber(f->koMeriloX, UnitsPerCm(ks->X()), 5);
  ShowNumber(f->koMeriloY, UnitsPerCm(ks->Y()), 5);
  f->koDebelina->SetSelectedLineWidth(ks->debelina());
  f->koBarva->SetSelectedColor(ks->barva());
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
  TEditorsForm* f = EditorsForm();
  if (!ks || !ks->HasAxes()) return;
  auto pageUnits = [](QLineEdit* e) {
    return Round48Saturate(std::nearbyint(MmToPage(std::fabs(static_cast<long double>(ReadNumber(e))))));
  };
  // Fields left alone give the element's values as they are, not as
  // converted back from the millimetres and units per centimetre shown.
  const TRealPoint o = ks->GetOrigin();
  const double x = Edited(f->ProstorIX) ? pageUnits(f->ProstorIX) : o.x;
  const double y = Edited(f->ProstorIY) ? pageUnits(f->ProstorIY) : o.y;
  ks->SetOrigin({x, y});
  if (Edited(f->koMeriloX)) ks->X()->SetMerilo(ScaleFromField(f->koMeriloX));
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
  MakeHotSpots();
}

// --- a function or regression line ----------------------------------------

// More samples per centimetre than this are refused: beyond it a graph
// takes longer to draw than any screen or printer can show.
constexpr double kMaxSamplesPerCm = 1000;

TFunkcijaEditor::TFunkcijaEditor(Telement* element, QWidget* host) : TEditor(element, host) {
  InitBox();
}

TeditorBox* TFunkcijaEditor::GetBox() { return EditorsForm()->funcEditor; }

void TFunkcijaEditor::LoadControls() {
  auto* fn = dynamic_cast<TFunkcija*>(Element);
  TEditorsForm* f = EditorsForm();
  if (!fn) return;
  const bool regression = dynamic_cast<TRegresija*>(fn) != nullptr;
  shownFormula_ = QString::fromStdString(fn->funkcija());
  shownFor_ = fn;
  // A regression line's formula is one long run of digits and operators,
  // which wrapping would break inside a number: it stays on one line and
  // scrolls sideways.
  f->funcFunkcija->setLineWrapMode(regression ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  f->funcFunkcija->setPlainText(shownFormula_);
  ShowNumber(f->funcXMin, fn->xMin(), 5);
  ShowNumber(f->funcXMax, fn->xMax(), 5);
  f->funcDebelina->SetSelectedLineWidth(fn->debelina());
  f->funcBarva->SetSelectedColor(fn->barva());
  f->funcDoRoba->setChecked(fn->doRoba());
  f->funcXMin->setEnabled(!fn->doRoba());
  f->funcXMax->setEnabled(!fn->doRoba());
  ShowNumber(f->funcTockNaCm, fn->tockNaCm(), 5);
  const bool many = Picture() && !Picture()->AtMostOneOf<TFunkcija>();
  f->funkcijaNazaj->setEnabled(many);
  f->funkcijaNaprej->setEnabled(many);
  f->btnGoTocke->setVisible(regression);
  f->funcFunkcija->setReadOnly(regression);
}

void TFunkcijaEditor::StoreControls() {
  auto* fn = dynamic_cast<TFunkcija*>(Element);
  TEditorsForm* f = EditorsForm();
  if (!fn) return;
  // Setting the formula prepares it anew, and a faulty one would show its
  // message at every store (leaving the panel, Enter in another field)
  // although nobody touched it: it is set only when its text was changed.
  const QString text = f->funcFunkcija->toPlainText();
  if (shownFor_ != fn || text != shownFormula_) {
    fn->SetFunkcija(ElementText(text));
    shownFormula_ = text;
    shownFor_ = fn;
  }
  fn->SetXMin(ReadNumber(f->funcXMin));
  fn->SetXMax(ReadNumber(f->funcXMax));
  fn->SetDebelina(f->funcDebelina->SelectedLineWidth());
  fn->SetBarva(f->funcBarva->selectedColor());
  fn->SetDoRoba(f->funcDoRoba->isChecked());
  // A document may hold a higher density; it is kept as long as the field
  // is left alone.
  const double density = std::fabs(ReadNumber(f->funcTockNaCm));
  if (density > kMaxSamplesPerCm && density != fn->tockNaCm()) throw Exception(Translate("EditText", kInvalidValue));
  fn->SetTockNaCm(density);
}

