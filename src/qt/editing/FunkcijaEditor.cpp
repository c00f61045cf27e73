#include "qt/editing/FunkcijaEditor.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "editing/EditText.h"
#include "formula/MathParser.h"
#include "formula/Real48.h"
#include "model/Elementi.h"
#include "platform/Messages.h"
#include "platform/Translate.h"
#include "qt/controls/Ccolor.h"
#include "qt/controls/Clinew.h"
#include "qt/controls/LinePen.h"
#include "qt/editing/PanelBuild.h"
#include "qt/editing/PanelValues.h"

namespace {

// A memo in which Enter stores the panel instead of starting a new line,
// and whose text is selected when a key brings the focus, as a field's is.
class TEnterFilter : public QObject {
 public:
  explicit TEnterFilter(TeditorBox* panel) : QObject(panel), panel_(panel) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        if (auto* memo = qobject_cast<QPlainTextEdit*>(watched)) memo->selectAll();
    }
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        panel_->Changed();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
 private:
  TeditorBox* panel_;
};

}  // namespace

TFunkcijaPanel::TFunkcijaPanel(QWidget* parent) : TeditorBox(PanelText(QT_TRANSLATE_NOOP("Editors", "Funkcija")), parent) {
  auto* p = this;
  setObjectName("funcEditor");
  resize(kWidth, kHeight);
  NeighbourButtons(p, "funkcijaNazaj", "funkcijaNaprej", QT_TRANSLATE_NOOP("Editors", "Predhodna funkcija"),
                   QT_TRANSLATE_NOOP("Editors", "Naslednja funkcija"), funkcijaNazaj, funkcijaNaprej);
  funcFunkcija = Place(new QPlainTextEdit(p), "funcFunkcija", 14, 24, 156, 89,
                       QT_TRANSLATE_NOOP("Editors", "Vnesi funkcijo spremenljivke x, na primer sin(x)/x"));
  funcFunkcija->installEventFilter(new TEnterFilter(this));
  // A formula holds no tabs: Tab goes on to the next field.
  funcFunkcija->setTabChangesFocus(true);
  btnGoTocke = Button(p, "btnGoTocke", QT_TRANSLATE_NOOP("Editors", "Uredi točke  \u25B6"), 16, 114, 153, 17,
                      QT_TRANSLATE_NOOP("Editors", "Naslednja skupina točk"));
  btnGoTocke->hide();
  connect(btnGoTocke, &QPushButton::clicked, this, [this] { SelectPointsOrLine(Editor); });
  funcStanje = Place(new QLabel(p), "funcStanje", 16, 114, 153, 17);
  funcStanje->setStyleSheet(QStringLiteral("color: #b00000"));
  QFont small = PanelFont();
  small.setPixelSize(12);
  funcStanje->setFont(small);
  Label(p, "labelx", QT_TRANSLATE_NOOP("Editors", "Min X"), 33, 143);
  funcXMin = NumberEdit(p, "funcXMin", 72, 136, 98);
  Label(p, "Label15", QT_TRANSLATE_NOOP("Editors", "Max X"), 29, 171);
  funcXMax = NumberEdit(p, "funcXMax", 72, 168, 98);
  SetHint(Label(p, "Label14", QT_TRANSLATE_NOOP("Editors", "Točk/cm"), 16, 203), QT_TRANSLATE_NOOP("Editors", "Kako natančno je izrisana funkcija"));
  funcTockNaCm = NumberEdit(p, "funcTockNaCm", 72, 200, 98);
  funcDoRoba = Check(p, "funcDoRoba", QT_TRANSLATE_NOOP("Editors", "do roba"), 65, 232, 97, nullptr, false);
  connect(funcDoRoba, &QCheckBox::toggled, this, [this] { DoRobaClick(); });
  funcPen = Pen(p, "funcDebelina", "funcBarva", 16, 253, 154, QT_TRANSLATE_NOOP("Editors", "Debelina črte za funkcijo"),
                QT_TRANSLATE_NOOP("Editors", "Barva črt za funkijo"));
  funcDebelina = funcPen->Width();
  funcBarva = funcPen->Color();
  firstControl = funcFunkcija;
}

void TFunkcijaPanel::DoRobaClick() {
  const bool free = !funcDoRoba->isChecked();
  funcXMin->setEnabled(free);
  funcXMax->setEnabled(free);
}

namespace {

// The graph as the element list names it.
std::string GraphName(const TFunkcija& f) { return f.longName().empty() ? f.Name() : f.longName(); }

}  // namespace

TGraphFaultNames::~TGraphFaultNames() {
  // Nothing may leave a destructor; a message that cannot be shown is lost.
  try {
    for (const TFunkcija* f : watch_.Failed()) ShowMessage(FormulaFault(f->fault(), GraphName(*f), f->funkcija()));
  } catch (...) {
  }
}

QString GraphFault(const TFunkcija& f) {
  if (f.funkcija().empty()) return {};
  TMathParser parser;
  try {
    parser.Prepare(f.funkcija());
  } catch (const EMathParser& e) {
    return QString::fromStdString(e.Message());
  }
  if (parser.IsEmpty()) return PanelText(QT_TRANSLATE_NOOP("Editors", "Brez točk: prazna formula"));
  const TKoordinatniS* ks = f.KS();
  if (!ks || !ks->HasAxes()) return {};
  const double n = f.SampleCount();
  const double lo = f.xMin(), hi = f.xMax();
  const double step = n > 0 ? Round48Saturate((static_cast<long double>(hi) - lo) / n) : 0;
  if (n <= 0 || step == 0 || !(std::trunc(n) <= INT_MAX))
    return PanelText(QT_TRANSLATE_NOOP("Editors", "Brez točk: prazno območje X"));
  // The samples as the graph takes them, a few thousand at most: a graph
  // with a value in the Y range somewhere has one among them.
  const long long count = static_cast<long long>(std::trunc(n));
  const long long stride = std::max<long long>(1, count / 4096);
  bool anyValue = false;
  for (long long i = 0; i <= count; i += stride) {
    const double x = Round48Saturate(lo + static_cast<long double>(step) * i);
    double y = 0;
    const TMathFault fault = parser.TryEvaluate(x, y);
    if (fault != TMathFault::None && !IsMathError(fault)) {
      std::string text = MathFaultMessage(fault);
      if (const std::string unknown = UnknownFormulaName(f.funkcija()); !unknown.empty())
        text += ": '" + unknown + "'";
      return QString::fromStdString(text);
    }
    if (fault != TMathFault::None) continue;
    anyValue = true;
    if (y >= ks->YMin() && y <= ks->YMax()) return {};
  }
  return anyValue ? PanelText(QT_TRANSLATE_NOOP("Editors", "Brez točk: zunaj osi Y"))
                  : PanelText(QT_TRANSLATE_NOOP("Editors", "Brez točk: ni vrednosti"));
}

// The longest formula a graph keeps (a document's string).
constexpr qsizetype kMaxFormulaLength = 255;

// More samples per centimetre than this are refused: beyond it a graph
// takes longer to draw than any screen or printer can show.
constexpr double kMaxSamplesPerCm = 1000;

TFunkcijaEditor::TFunkcijaEditor(Telement* element, QWidget* host) : TEditor(element, host) {
  InitBox();
}

TeditorBox* TFunkcijaEditor::GetBox() { return new TFunkcijaPanel; }

void TFunkcijaEditor::LoadControls() {
  auto* fn = dynamic_cast<TFunkcija*>(Element);
  TFunkcijaPanel* f = Panel();
  if (!fn) return;
  const bool regression = dynamic_cast<TRegresija*>(fn) != nullptr;
  const QString formula = QString::fromStdString(fn->funkcija());
  // A text refused by the last store stays as the user typed it, caret and
  // all, so that it can be mended, as long as the element still holds the
  // formula the memo showed before it.
  const bool keepRefused = shownFor_ == fn && formula == shownFormula_ && !refusedFormula_.isNull() &&
                           f->funcFunkcija->toPlainText() == refusedFormula_;
  if (!keepRefused) refusedFormula_.clear();
  shownFormula_ = formula;
  shownFor_ = fn;
  // A regression line's formula is one long run of digits and operators,
  // which wrapping would break inside a number: it stays on one line and
  // scrolls sideways.
  f->funcFunkcija->setLineWrapMode(regression ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  // Set only when it differs: a new text would take the cursor, the
  // selection and the field's own undo from whoever is typing in it.
  if (!keepRefused && f->funcFunkcija->toPlainText() != shownFormula_) f->funcFunkcija->setPlainText(shownFormula_);
  ShowNumber(f->funcXMin, fn->xMin(), 5);
  ShowNumber(f->funcXMax, fn->xMax(), 5);
  f->funcPen->Show(fn->debelina(), fn->barva());
  f->funcDoRoba->setChecked(fn->doRoba());
  f->funcXMin->setEnabled(!fn->doRoba());
  f->funcXMax->setEnabled(!fn->doRoba());
  ShowNumber(f->funcTockNaCm, fn->tockNaCm(), 5);
  const bool many = Picture() && !Picture()->AtMostOneOf<TFunkcija>();
  f->funkcijaNazaj->setEnabled(many);
  f->funkcijaNaprej->setEnabled(many);
  f->btnGoTocke->setVisible(regression);
  // The line under the formula; a regression line has its button there.
  const QString fault = regression ? QString() : GraphFault(*fn);
  f->funcStanje->setText(f->funcStanje->fontMetrics().elidedText(fault, Qt::ElideRight, f->funcStanje->width()));
  f->funcStanje->setToolTip(fault);
  f->funcStanje->setVisible(!fault.isEmpty());
  f->funcFunkcija->setReadOnly(regression);
}

void TFunkcijaEditor::StoreControls() {
  auto* fn = dynamic_cast<TFunkcija*>(Element);
  TFunkcijaPanel* f = Panel();
  if (!fn) return;
  // Setting the formula prepares it anew, and a faulty one would show its
  // message at every store (leaving the panel, Enter in another field)
  // although nobody touched it: it is set only when its text was changed.
  const QString text = f->funcFunkcija->toPlainText();
  if (shownFor_ != fn || text != shownFormula_) {
    // A graph keeps at most 255 characters of its formula: a longer one is
    // refused rather than cut where the user cannot see it.
    const qsizetype length = text.trimmed().toUcs4().size();
    if (length > kMaxFormulaLength) {
      refusedFormula_ = text;
      throw Exception(FillIn(Translate("Editors", "Formula ima %1 znakov, največ jih sme imeti %2."),
                             {std::to_string(length), std::to_string(kMaxFormulaLength)}));
    }
    // The formula's fault is told with the graph and the formula named.
    fn->SetFunkcija(ElementText(text));
    if (!fn->fault().empty()) ShowMessage(FormulaFault(fn->fault(), GraphName(*fn), fn->funkcija()));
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

