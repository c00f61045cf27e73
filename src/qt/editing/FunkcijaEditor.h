#pragma once
// A function's panel "Funkcija" and its editor, which also edits a
// regression line: the formula, the x range or "do roba", the density of the
// samples and the graph's pen; previous and next step through the functions.
#include <QString>
#include <vector>

#include "model/Funkcija.h"
#include "platform/Messages.h"
#include "qt/editing/Ceditor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TColorCombo;
class TLinePen;
class TLineWCombo;

class TFunkcijaPanel : public TeditorBox {
  Q_OBJECT
 public:
  explicit TFunkcijaPanel(QWidget* parent = nullptr);
  static constexpr int kWidth = 185, kHeight = 323;

  QPushButton* funkcijaNazaj = nullptr;
  QPushButton* funkcijaNaprej = nullptr;
  QPlainTextEdit* funcFunkcija = nullptr;
  QPushButton* btnGoTocke = nullptr;
  // Under the formula, where a graph that draws nothing says why.
  QLabel* funcStanje = nullptr;
  QLineEdit* funcXMin = nullptr;
  QLineEdit* funcXMax = nullptr;
  QLineEdit* funcTockNaCm = nullptr;
  QCheckBox* funcDoRoba = nullptr;
  TLinePen* funcPen = nullptr;
  TLineWCombo* funcDebelina = nullptr;
  TColorCombo* funcBarva = nullptr;

 private:
  // "do roba" enables the range fields exactly when it is off; nothing is
  // stored until the next store of the panel.
  void DoRobaClick();
};

// Why the graph draws nothing: its formula's fault ("Napaka v formuli",
// "Manjka zaklepaj", ...), an empty x range, no value anywhere in the range,
// or every value outside the Y axis. Empty when it draws, or has no formula.
// Asks a parser of its own: the element and its messages are left alone.
QString GraphFault(const TFunkcija& f);

// Once it ends, each graph that could be drawn when it began and has turned
// itself off since, for a fault of its formula met while drawn, tells that
// fault with the graph and its formula named, as the panel's own message does
// (ShowMessage, so that a paint's holding of messages applies).
class TGraphFaultNames {
 public:
  explicit TGraphFaultNames(const TSlika& picture) : watch_(picture) {}
  ~TGraphFaultNames();
  TGraphFaultNames(const TGraphFaultNames&) = delete;
  TGraphFaultNames& operator=(const TGraphFaultNames&) = delete;

 private:
  TGraphFaultWatch watch_;
};

class TFunkcijaEditor : public TEditor {
 public:
  TFunkcijaEditor(Telement* element, QWidget* host);
  void LoadControls() override;
  void StoreControls() override;
  TeditorBox* GetBox() override;
  TFunkcijaPanel* Panel() const { return static_cast<TFunkcijaPanel*>(Box); }

 private:
  // The formula as the panel last showed it: the formula is set again only
  // when the memo holds another text.
  QString shownFormula_;
  const Telement* shownFor_ = nullptr;
  // The memo's text as the last store refused it (null when none was).
  QString refusedFormula_;
};
