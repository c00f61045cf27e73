/*
 * Keeps the program's commands in one fixed table, a row for each, grouped by menu. MakeTable
 * fills it, with Keys merging the desktop's shortcuts and the program's own. CommandTable builds
 * it on first use and hands out the same vector from then on, and CommandRow searches that vector
 * for a single command.
 */
#include "qt/window/Commands.h"

#include <QtGlobal>
#include <stdexcept>

namespace {
// The standard key of the desktop followed by the program's own, each once.
QList<QKeySequence> Keys(std::optional<QKeySequence::StandardKey> standard, QList<QKeySequence> own = {}) {
  QList<QKeySequence> keys;
  // The list comes from the platform's theme and can be empty where the desktop has no key for the
  // command, which is why rows such as Quit and SaveAs also bring their own.
  if (standard) keys = QKeySequence::keyBindings(*standard);
  // Standard keys keep their place at the front. If the desktop gives Ctrl+Y for Redo, the row's
  // own Ctrl+Y is skipped and Ctrl+Shift+Z is appended.
  for (const QKeySequence& k : own)
    if (!keys.contains(k)) keys.append(k);
  return keys;
}

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is, so code
// that shows a hint has to translate it in the TMainForm context. A bar parts the short name from
// the longer hint; some texts have blanks around it, which a plain split would keep.
std::vector<TCommandRow> MakeTable() {
  using C = TCommand;
  using M = TCommandMenu;
  using I = TToolIcon;
  // Serves two kinds of optional: the icon of rows without one (Quit, Help) and the standard key
  // of rows with only their own keys (Export, ZoomAll).
  const auto none = std::nullopt;
  // Values go by position, so a change to the order in TCommandRow has to be made in every row
  // here. Empty braces in the place of the keys, as for Preview, mean no shortcut.
  return {
      {C::FileNew, "sbFileNew", I::FileNew, QT_TRANSLATE_NOOP("TMainForm", "Nov graf|Kreiraj nov, prazen graf"), true,
       M::File, Keys(QKeySequence::New)},
      {C::Load, "sbLoadData", I::Load, QT_TRANSLATE_NOOP("TMainForm", "Naloži|Naloži graf"), true, M::File,
       Keys(QKeySequence::Open)},
      {C::Save, "sbSaveData", I::Save, QT_TRANSLATE_NOOP("TMainForm", "Shrani|Shrani graf"), true, M::File,
       Keys(QKeySequence::Save), true},
      {C::SaveAs, "sbSaveDataAs", I::SaveAs, QT_TRANSLATE_NOOP("TMainForm", "Shrani kot|Shrani graf pod novim imenom"),
       true, M::File, Keys(QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)})},
      {C::Export, "sbShrani", I::Export, QT_TRANSLATE_NOOP("TMainForm", "Shrani sliko|Shrani graf kot WMF, PDF, SVG ali PNG"),
       true, M::File, Keys(none, {QKeySequence(Qt::CTRL | Qt::Key_E)}), true},
      {C::Print, "sbPrint", I::Print, QT_TRANSLATE_NOOP("TMainForm", "Natisni|Natisni graf v pravi velikosti"), true,
       M::File, Keys(QKeySequence::Print)},
      {C::Preview, "sbPreview", I::PrintPreview, QT_TRANSLATE_NOOP("TMainForm", "Predogled|Predogled tiskanja"), true,
       M::File, {}},
      {C::ImportPoints, "sbUvoziTocke", I::UvoziTocke,
       QT_TRANSLATE_NOOP("TMainForm", "Uvozi točke | Uvozi skupino točk iz datoteke CSV ali besedila"), true, M::File, {},
       true},
      {C::Quit, "actQuit", none, QT_TRANSLATE_NOOP("TMainForm", "Izhod|Zapri program"), true, M::File,
       Keys(QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}), true},

      {C::Undo, "sbUndo", I::Undo, QT_TRANSLATE_NOOP("TMainForm", "Razveljavi | Ctrl+Z - Razveljavi zadnjo spremembo"),
       true, M::Edit, Keys(QKeySequence::Undo)},
      {C::Redo, "sbRedo", I::Redo,
       QT_TRANSLATE_NOOP("TMainForm", "Uveljavi | Ctrl+Y - Ponovno uveljavi razveljavljeno spremembo"), true, M::Edit,
       Keys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})},
      {C::Copy, "sbCopy", I::Copy, QT_TRANSLATE_NOOP("TMainForm", "Kopiraj | Ctrl+C - Kopiraj sliko na odložišče"), true,
       M::Edit, Keys(QKeySequence::Copy), true},
      // Delete has no key: in a panel or the point grid the key is the
      // field's, and an element must not go by a stray key.
      {C::Delete, "sbDelete", I::Delete, QT_TRANSLATE_NOOP("TMainForm", "Briši|Briši izbrani objekt"), false, M::Edit, {}},
      {C::Settings, "SpeedButton1", I::Settings, QT_TRANSLATE_NOOP("TMainForm", "Nastavitve|Nastavitve"), false, M::Edit,
       Keys(QKeySequence::Preferences), true},

      {C::ZoomIn, "sbZoomIN", I::ZoomIn, QT_TRANSLATE_NOOP("TMainForm", "Povečaj | Povečaj povečavo"), true, M::View,
       Keys(QKeySequence::ZoomIn, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)})},
      {C::ZoomOut, "SpeedButton3", I::ZoomOut, QT_TRANSLATE_NOOP("TMainForm", "Zmanjšaj | Zmanjšaj povečavo"), true,
       M::View, Keys(QKeySequence::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)})},
      {C::ZoomAll, "zoomAll", I::ZoomAll,
       QT_TRANSLATE_NOOP("TMainForm", "Pokaži vse | Spremeni povečavo tako, da je vidna cela slika"), true, M::View,
       Keys(none, {QKeySequence(Qt::CTRL | Qt::Key_0)})},

      {C::Prev, "sbPrev", I::Prev, QT_TRANSLATE_NOOP("TMainForm", "Predhodni | F9 - Predhodni element"), true, M::Elements,
       Keys(none, {QKeySequence(Qt::Key_F9)}), true},
      {C::Next, "sbNext", I::Next, QT_TRANSLATE_NOOP("TMainForm", "Naslednji | F10 - Naslednji element"), true,
       M::Elements, Keys(none, {QKeySequence(Qt::Key_F10)})},

      {C::Help, "actHelp", none, QT_TRANSLATE_NOOP("TMainForm", "Pomoč|F1 - Kratka navodila za delo s programom"), true,
       M::Help, Keys(QKeySequence::HelpContents, {QKeySequence(Qt::Key_F1)})},
      // The About button has no hint of its own.
      {C::About, "sbInfo", I::Info, QT_TRANSLATE_NOOP("TMainForm", "O programu|"), false, M::Help, {}},
  };
}
}  // namespace

const std::vector<TCommandRow>& CommandTable() {
  // The first call must come after the QGuiApplication exists, because the key bindings are asked
  // of its platform theme. The keys found then stay for the rest of the run.
  static const std::vector<TCommandRow> table = MakeTable();
  return table;
}

// The reference points into the static table, so it stays valid after the call. If a command had
// two rows, the first would be returned.
const TCommandRow& CommandRow(TCommand command) {
  for (const TCommandRow& row : CommandTable())
    if (row.command == command) return row;
  // Reached when a TCommand value has no row in MakeTable. That is a programming mistake, so it
  // throws and callers need no check for a missing row.
  throw std::logic_error("a command without its row");
}
