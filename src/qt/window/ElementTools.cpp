/*
 * Keeps one constant table that ties each kind of element to its tool and its editor panel. The
 * table is built at the first call and searched by kind; PanelFactory goes from an element to its
 * kind, to that kind's row, to the function that makes the panel.
 */
#include "qt/window/ElementTools.h"

#include <QtGlobal>

#include "qt/editing/NapisEditor.h"
#include "qt/editing/Ueditors.h"

namespace {
// Gives every panel class's constructor the same plain function form, so that its address can
// stand in the table.
template <typename T>
TEditor* MakePanel(Telement* element, QWidget* host) {
  return new T(element, host);
}

std::vector<TElementToolRow> MakeTable() {
  using K = TElementKind;
  using I = TToolIcon;
  // QT_TRANSLATE_NOOP only marks the texts: the rows hold the Slovenian source, which must be
  // translated where it is shown. Rows without a last text keep the null placePrompt.
  return {
      {K::Prostor, "sbProstor", I::Prostor, QT_TRANSLATE_NOOP("TMainForm", "Prostor |F5 - Lastnosti prostora in vezla"),
       {QKeySequence(Qt::Key_F5)}, TToolUse::SelectSpace, &MakePanel<TProstorEditor>},
      {K::KoordinatniS, "sbKoordinatniS", I::KoordinatniS,
       QT_TRANSLATE_NOOP("TMainForm", "Koordinatni sistem|F6 - Lastnosti koordinatnega sistema in osi"),
       {QKeySequence(Qt::Key_F6)}, TToolUse::NextOrPlace, &MakePanel<TKoordinatniSEditor>,
       QT_TRANSLATE_NOOP("TMainForm", "Izberi koordinatno izhodišče")},
      {K::Funkcija, "sbFunkcija", I::Funkcija, QT_TRANSLATE_NOOP("TMainForm", "Dodaj funkcijo | F7 - Dodaj novo funkcijo"),
       {QKeySequence(Qt::Key_F7)}, TToolUse::AddWhenDown, &MakePanel<TFunkcijaEditor>},
      // F8 is no key of the point sets' tool: a point set is added only by
      // its button.
      {K::Tocke, "sbTocke", I::Tocke, QT_TRANSLATE_NOOP("TMainForm", "Točke | F8 - Dodaj novo skupino točk"), {},
       TToolUse::Add, &MakePanel<TTockeEditor>},
      {K::Napis, "sbNapis", I::Napis,
       QT_TRANSLATE_NOOP("TMainForm", "Napis | F11 - Dodaj napis: naslov, ime osi ali opombo"),
       {QKeySequence(Qt::Key_F11)}, TToolUse::Place, &MakePanel<TNapisEditor>,
       QT_TRANSLATE_NOOP("TMainForm", "Izberi mesto napisa")},
      // A regression line is edited in the function's panel and shown by the
      // function's tool.
      {K::Regresija, nullptr, std::nullopt, nullptr, {}, TToolUse::None, &MakePanel<TFunkcijaEditor>},
  };
}
}  // namespace

const std::vector<TElementToolRow>& ElementTools() {
  // Built once and never changed, so references to its rows stay valid.
  static const std::vector<TElementToolRow> table = MakeTable();
  return table;
}

const TElementToolRow& ElementTool(TElementKind kind) {
  for (const TElementToolRow& row : ElementTools())
    if (row.kind == kind) return row;
  // Static because a reference to it is returned; callers must expect null in name, hint and
  // makePanel.
  static const TElementToolRow none{TElementKind::None, nullptr, std::nullopt, nullptr, {}, TToolUse::None, nullptr,
                                    nullptr};
  return none;
}

TPanelFactory PanelFactory(const Telement* element) { return ElementTool(KindOf(element)).makePanel; }
