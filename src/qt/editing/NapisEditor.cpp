/*
 * Builds the label panel's controls and carries values between them and a TNapis. A choice, a tick
 * or Enter in a control calls the panel's Changed(); LoadControls() fills the controls from the
 * element and StoreControls() writes them back. Both share systems_, which turns an entry of the
 * place combo into a coordinate system, so a store depends on the list that the last load built.
 * The text changes its line ends on the way, through ShownText() and StoredText().
 */
#include "qt/editing/NapisEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "editing/NapisHotSpot.h"
#include "model/Elementi.h"
#include "platform/PageGeometry.h"
#include "qt/controls/Ccolor.h"
#include "qt/controls/Cfonts.h"
#include "qt/editing/PanelBuild.h"
#include "qt/editing/PanelValues.h"

namespace {

// In the text, Enter stores the panel, as in every field; Shift+Enter
// starts a new line of the label.
class TTextKeys : public QObject {
 public:
  // The panel is the filter's QObject parent and deletes it, so panel_ needs no check and nobody
  // else has to free the filter.
  explicit TTextKeys(TeditorBox* panel) : QObject(panel), panel_(panel) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Key_Return is the main key, Key_Enter the one on the numeric keypad; both must be tested.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The cast holds because the filter is installed on a QPlainTextEdit alone. A plain "\n"
        // is inserted here because the edit's own Shift+Enter would put in a Unicode line
        // separator.
        if (key->modifiers() & Qt::ShiftModifier)
          static_cast<QPlainTextEdit*>(watched)->insertPlainText(QStringLiteral("\n"));
        else
          panel_->Changed();
        // The key is consumed in both cases; passed on, Enter would also break the line in the
        // text.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TeditorBox* panel_;
};

// Listens to activated, which Qt emits for a user's choice but not for setCurrentIndex(), so
// LoadControls() can set the combo without starting a store.
QComboBox* Choice(TeditorBox* panel, const char* name, std::initializer_list<const char*> items, int x, int y, int w,
                  const char* hint) {
  auto* combo = Place(new QComboBox(panel), name, x, y, w, 22, hint);
  combo->setFont(PanelFont());
  for (const char* item : items) combo->addItem(PanelText(item));
  QObject::connect(combo, &QComboBox::activated, panel, [panel](int) { panel->Changed(); });
  return combo;
}

}  // namespace

TNapisPanel::TNapisPanel(QWidget* parent) : TeditorBox(PanelText(QT_TRANSLATE_NOOP("Editors", "Napis")), parent) {
  auto* p = this;
  setObjectName("napisEditor");
  resize(kWidth, kHeight);
  NeighbourButtons(p, "napisNazaj", "napisNaprej", QT_TRANSLATE_NOOP("Editors", "Predhodni napis"),
                   QT_TRANSLATE_NOOP("Editors", "Naslednji napis"), napisNazaj, napisNaprej);
  napisBesedilo = Place(new QPlainTextEdit(p), "napisBesedilo", 14, 24, 156, 64,
                        QT_TRANSLATE_NOOP("Editors", "Besedilo napisa. Shift+Enter začne novo vrstico; "
                                                     "m/s^2 dvigne, v_0 spusti znak, x_{max} skupino"));
  // Tab then moves to the next control instead of putting a tab character into the label's text.
  napisBesedilo->setTabChangesFocus(true);
  napisBesedilo->installEventFilter(new TTextKeys(this));

  Label(p, "napisLabelMesto", QT_TRANSLATE_NOOP("Editors", "Mesto"), 16, 100);
  // Holds just the page entry for now; LoadControls() rebuilds the list with the picture's
  // coordinate systems.
  napisMesto = Choice(p, "napisMesto", {QT_TRANSLATE_NOOP("Editors", "na strani")}, 64, 96, 106,
                      QT_TRANSLATE_NOOP("Editors", "Ali je napis na strani ali v koordinatnem sistemu, s katerim se premika"));
  const char* placeHint = QT_TRANSLATE_NOOP("Editors", "Lega napisa: v mm na strani ali v enotah koordinatnega sistema");
  Label(p, "napisLabelX", "X", 16, 131);
  napisX = NumberEdit(p, "napisX", 30, 126, 60, placeHint);
  Label(p, "napisLabelY", "Y", 96, 131);
  napisY = NumberEdit(p, "napisY", 110, 126, 60, placeHint);

  Bevel(p, 166);
  Label(p, "napisLabelPoravnava", QT_TRANSLATE_NOOP("Editors", "Poravnava"), 16, 158);
  // The order of the entries is the numeric order of TVodoravno: load and store cast between index
  // and enum, so index 2 must stay "desno". Reordering or inserting an entry here needs the same
  // change in the enum.
  napisVodoravno = Choice(p, "napisVodoravno",
                          {QT_TRANSLATE_NOOP("Editors", "levo"), QT_TRANSLATE_NOOP("Editors", "sredina"),
                           QT_TRANSLATE_NOOP("Editors", "desno")},
                          16, 178, 75, QT_TRANSLATE_NOOP("Editors", "Kje je točka napisa vodoravno"));
  // The same tie holds between these entries and TNavpicno.
  napisNavpicno = Choice(p, "napisNavpicno",
                         {QT_TRANSLATE_NOOP("Editors", "spodaj"), QT_TRANSLATE_NOOP("Editors", "sredina"),
                          QT_TRANSLATE_NOOP("Editors", "zgoraj")},
                         95, 178, 75, QT_TRANSLATE_NOOP("Editors", "Kje je točka napisa navpično"));
  napisZasukan = Check(p, "napisZasukan", QT_TRANSLATE_NOOP("Editors", "Navpičen (90°)"), 16, 208, 150,
                       QT_TRANSLATE_NOOP("Editors", "Ali naj napis teče navzgor, kot ime osi Y"));

  Bevel(p, 240);
  Label(p, "napisLabelPisava", QT_TRANSLATE_NOOP("Editors", "Pisava"), 16, 232);
  napisProzoren = Check(p, "napisProzoren", QT_TRANSLATE_NOOP("Editors", "Prozoren"), 16, 250, 150,
                        QT_TRANSLATE_NOOP("Editors", "Ali naj bo napis brez bele podlage"));
  const char* sizeHint = QT_TRANSLATE_NOOP("Editors", "Višina črk v desetinkah milimetra");
  SetHint(Label(p, "napisLabelVelikost", QT_TRANSLATE_NOOP("Editors", "Višina"), 16, 277), sizeHint);
  auto changed = [this](QWidget*) { Changed(); };
  napisFontSize = Place(new TFontSizeCombo(p), "napisFontSize", 96, 271, 72, 22, sizeHint);
  napisFontSize->setGeometry(96, 271, 72, 22);
  napisFontSize->onChange = changed;
  napisFontName = Place(new TFontNameCombo(p), "napisFontName", 8, 303, 169, 22);
  napisFontName->onChange = changed;
  napisFontStyle = Place(new TFontStyleCombo(p), "napisFontStyle", 8, 333, 169, 22);
  napisFontStyle->onChange = changed;
  napisBarva = Place(new TColorCombo(p), "napisBarva", 8, 363, 169, 22, QT_TRANSLATE_NOOP("Editors", "Barva napisa"));
  napisBarva->OnChange = changed;
  // The list's type is spelled out because the four pointers have different classes and share only
  // the base QComboBox.
  for (QComboBox* c : std::initializer_list<QComboBox*>{napisFontSize, napisFontName, napisFontStyle, napisBarva})
    c->setFont(PanelFont());
  // Must come after the last control is placed, since it looks at the children the panel has at
  // this moment.
  BreakBevels(p);
  firstControl = napisBesedilo;
}

namespace {

// The label's text with its lines as the document keeps them, and back.
QString ShownText(const std::string& text) {
  // The pair "\r\n" is replaced before a lone "\r"; the other way round, "a\r\nb" would become
  // "a\n\nb" and show an empty line.
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

// Both Unicode separators become "\n" first, so that one last step gives every line end its
// "\r\n". That step expects text without "\r\n", as the edit returns it: "a\nb" gives "a\r\nb",
// but "a\r\nb" would get a second "\r".
QString StoredText(QString text) {
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

}  // namespace

// InitBox() is called from this constructor, where virtual calls already reach this class's
// overrides; during TEditor's own constructor they would not.
TNapisEditor::TNapisEditor(Telement* element, QWidget* host) : TEditor(element, host) { InitBox(); }

// Panel() casts Box to TNapisPanel without a check, so the class created here and that cast must
// change together.
TeditorBox* TNapisEditor::GetBox() { return new TNapisPanel; }

void TNapisEditor::MakeHotSpots() { SetHotSpots(MakeNapisHotSpotList(this, dynamic_cast<TNapis*>(Element))); }

void TNapisEditor::LoadControls() {
  auto* label = dynamic_cast<TNapis*>(Element);
  TNapisPanel& n = *Panel();
  if (!label) return;
  const QString text = ShownText(label->napis());
  // Equal text is left alone because setPlainText() would reset the cursor and the undo history on
  // each reload.
  if (n.napisBesedilo->toPlainText() != text) n.napisBesedilo->setPlainText(text);

  // The combo and systems_ are rebuilt together: combo index i stands for systems_[i - 1], and
  // index 0 for the page. The pointers are not owned.
  systems_.clear();
  n.napisMesto->clear();
  n.napisMesto->addItem(PanelText(QT_TRANSLATE_NOOP("Editors", "na strani")));
  int current = 0;
  if (TSlika* picture = Picture())
    for (int i = 0; i < picture->Count(); ++i)
      if (auto* ks = dynamic_cast<TKoordinatniS*>(picture->Element(i))) {
        systems_.push_back(ks);
        n.napisMesto->addItem(QString::fromStdString(ks->longName()));
        // After the push the vector's size equals the index of the entry just added: the first
        // system gives 1. A label on the page keeps 0.
        if (ks == label->KS()) current = static_cast<int>(systems_.size());
      }
  n.napisMesto->setCurrentIndex(current);
  // In a coordinate system the fields show the label's own coordinates; on the page they show
  // millimetres.
  if (label->KS()) {
    ShowNumber(n.napisX, label->x(), 10);
    ShowNumber(n.napisY, label->y(), 10);
  } else {
    ShowNumber(n.napisX, static_cast<double>(PageToMm(label->x())), 15);
    ShowNumber(n.napisY, static_cast<double>(PageToMm(label->y())), 15);
  }
  n.napisVodoravno->setCurrentIndex(static_cast<int>(label->vodoravno()));
  n.napisNavpicno->setCurrentIndex(static_cast<int>(label->navpicno()));
  n.napisZasukan->setChecked(label->zasukan());
  n.napisProzoren->setChecked(label->prozorne());
  n.napisFontSize->SetSelectedFontSize(label->FontSize());
  const QString fontName = QString::fromStdString(label->FontName());
  if (n.napisFontName->SelectedFont() != fontName) n.napisFontName->SetSelectedFont(fontName);
  n.napisFontStyle->SetSelectedFontStyle(label->FontStyle());
  n.napisBarva->SetSelectedColor(label->barva());
  // With a single label there is nowhere to step to, so both buttons are disabled.
  const bool many = Picture() && !Picture()->AtMostOneOf<TNapis>();
  n.napisNazaj->setEnabled(many);
  n.napisNaprej->setEnabled(many);
}

void TNapisEditor::StoreControls() {
  auto* label = dynamic_cast<TNapis*>(Element);
  TNapisPanel& n = *Panel();
  if (!label) return;
  // Runs before the other setters: when ElementText() refuses a character, it throws with the
  // label still untouched.
  label->SetNapis(ElementText(StoredText(n.napisBesedilo->toPlainText())));
  const int place = n.napisMesto->currentIndex();
  // The range check covers -1 (nothing chosen) and 0 (the page), which both give null; index 2
  // gives systems_[1].
  TKoordinatniS* ks = place > 0 && place <= static_cast<int>(systems_.size()) ? systems_[place - 1] : nullptr;
  if (ks != label->KS()) {
    // A new place keeps the label where it is on the page; the fields
    // show the old place's values and are read at the next store.
    label->TieTo(ks);
  } else if (ks) {
    // An untouched field skips the setter, so the rounded text on show never replaces the exact
    // coordinate.
    if (Edited(n.napisX)) label->SetX(ReadNumber(n.napisX));
    if (Edited(n.napisY)) label->SetY(ReadNumber(n.napisY));
  } else {
    // Rounds to whole page units with the sign kept, since a label's position may be negative;
    // ties go to even, so 12.25 mm is 122.5 units and gives 122.
    auto pageUnits = [](QLineEdit* e) { return static_cast<double>(std::nearbyint(MmToPage(ReadNumber(e)))); };
    if (Edited(n.napisX)) label->SetX(pageUnits(n.napisX));
    if (Edited(n.napisY)) label->SetY(pageUnits(n.napisY));
  }
  // A combo with no current entry returns -1, which max() turns into the first choice before the
  // cast.
  label->SetVodoravno(static_cast<TVodoravno>(std::max(0, n.napisVodoravno->currentIndex())));
  label->SetNavpicno(static_cast<TNavpicno>(std::max(0, n.napisNavpicno->currentIndex())));
  label->SetZasukan(n.napisZasukan->isChecked());
  label->SetProzorne(n.napisProzoren->isChecked());
  // A size emptied while typing keeps the stored one.
  if (const int size = n.napisFontSize->SelectedFontSize(); size > 0) label->SetFontSize(size);
  label->SetFontName(ElementText(n.napisFontName->SelectedFont()));
  label->SetFontStyle(n.napisFontStyle->SelectedFontStyle());
  label->SetBarva(n.napisBarva->selectedColor());
  // Comes last so that the hot spots are made from the values just stored.
  MakeHotSpots();
}
