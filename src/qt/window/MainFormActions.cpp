// The main window's commands: the actions made from the command table, the
// tool bar and the menu bar that show them, what each command runs, and the
// one function that keeps their enabled and checked states.
#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "model/Elementi.h"
#include "qt/window/ActionButton.h"
#include "qt/window/ElementTools.h"
#include "qt/window/Help.h"
#include "qt/window/MainForm.h"
#include "qt/window/Nastavi.h"
#include "qt/window/StatusLine.h"
#include "qt/window/Uabout.h"
#include "qt/window/ZoomField.h"
#include "qt/zoom/Uzoom.h"

namespace {
QAction* MakeAction(QWidget* window, const char* name, const std::optional<TToolIcon>& icon, const char* hintText,
                    const QList<QKeySequence>& keys) {
  auto* action = new QAction(window);
  action->setObjectName(QString::fromLatin1(name));
  if (icon) action->setIcon(ToolIcon(*icon));
  const QString hint = QCoreApplication::translate("TMainForm", hintText);
  action->setText(ShortHint(hint).trimmed());
  action->setToolTip(ShortHint(hint).trimmed());
  action->setStatusTip(LongHint(hint));
  action->setShortcuts(keys);
  // The keys work wherever the focus is in the window.
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  return action;
}
}  // namespace

void TMainForm::CreateActions() {
  for (const TCommandRow& row : CommandTable()) {
    QAction* action = MakeAction(this, row.name, row.icon, row.hint, row.keys);
    const TCommand command = row.command;
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    actions_[static_cast<std::size_t>(command)] = action;
  }
  // The element tools: at most one is down, the one of the selected element.
  elementTools_ = new QActionGroup(this);
  elementTools_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (const TElementToolRow& row : ElementTools()) {
    if (!row.name) continue;
    QAction* action = MakeAction(this, row.name, row.icon, row.hint, row.keys);
    action->setCheckable(true);
    elementTools_->addAction(action);
    const TElementKind kind = row.kind;
    connect(action, &QAction::triggered, this, [this, kind] { UseTool(kind); });
    tools_.emplace_back(kind, action);
  }
}

QAction* TMainForm::ToolAction(TElementKind kind) const {
  for (const auto& [k, action] : tools_)
    if (k == kind) return action;
  return nullptr;
}

void TMainForm::UseTool(TElementKind kind) {
  Guarded([&] {
    switch (ElementTool(kind).use) {
      case TToolUse::SelectSpace: sbProstorClick(); break;
      case TToolUse::NextOrPlace: sbKoordinatniSClick(); break;
      case TToolUse::AddWhenDown: AddTool(kind, true); break;
      case TToolUse::Add: AddTool(kind, false); break;
      case TToolUse::Place: PlaceTool(kind); break;
      case TToolUse::None: break;
    }
  });
}

void TMainForm::RunCommand(TCommand command) {
  Guarded([&] {
    switch (command) {
      case TCommand::FileNew: sbFileNewClick(); break;
      case TCommand::Load: sbLoadDataClick(); break;
      case TCommand::Save: sbSaveDataClick(); break;
      case TCommand::SaveAs: sbSaveDataAsClick(); break;
      case TCommand::Export: sbShraniClick(); break;
      case TCommand::Print: sbPrintClick(); break;
      case TCommand::Preview: sbPreviewClick(); break;
      case TCommand::ImportPoints: sbUvoziTockeClick(); break;
      case TCommand::Quit: close(); break;
      case TCommand::Undo: sbUndoClick(); break;
      case TCommand::Redo: sbRedoClick(); break;
      case TCommand::Copy: sbCopyClick(); break;
      case TCommand::Delete: sbDeleteClick(); break;
      case TCommand::Settings:
        if (!nastavitve) nastavitve = new Tnastavitve(this);
        nastavitve->exec();
        // A new calibration changes how much of the page the view shows.
        zoomBox->ResolutionChanged();
        break;
      case TCommand::ZoomIn: sbZoomINClick(1); break;
      case TCommand::ZoomOut: sbZoomINClick(-1); break;
      case TCommand::ZoomAll: zoomAllClick(); break;
      case TCommand::Prev: sbPrevClick(); break;
      case TCommand::Next: sbNextClick(); break;
      case TCommand::Help: ShowHelp(); break;
      case TCommand::About:
        if (!fAbout) fAbout = new TfAbout(this);
        fAbout->exec();
        break;
    }
  });
}

void TMainForm::BuildToolBar() {
  ToolBar = new QFrame(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setFixedHeight(30);
  // The controls lie on a strip of their own full width, which the bar
  // shows from its left end: a window narrower than the strip cuts off its
  // right end instead of squeezing the controls into one another (and the
  // zoom field below its text), and the strip sets no least width of the
  // window.
  auto* strip = new QWidget(ToolBar);
  strip->setObjectName(QStringLiteral("ToolStrip"));
  auto* row = new QHBoxLayout(strip);
  row->setSizeConstraint(QLayout::SetFixedSize);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);

  auto button = [&](QToolButton*& b, TCommand command) {
    b = new TActionButton(Action(command), CommandRow(command).toolTip, ToolBar);
    b->setIconSize(QSize(20, 20));
    b->setFixedSize(26, 26);
    b->setAutoRaise(true);
    row->addWidget(b);
  };
  auto gap = [&] { row->addSpacing(8); };

  for (const auto& [kind, action] : tools_) {
    auto* b = new TActionButton(action, true, ToolBar);
    b->setIconSize(QSize(20, 20));
    b->setFixedSize(26, 26);
    b->setAutoRaise(true);
    row->addWidget(b);
  }
  // The tools of the first kinds by the names the window's handlers use.
  const auto toolButton = [this](TElementKind kind) {
    return ToolBar->findChild<QToolButton*>(ToolAction(kind)->objectName());
  };
  sbProstor = toolButton(TElementKind::Prostor);
  sbKoordinatniS = toolButton(TElementKind::KoordinatniS);
  sbFunkcija = toolButton(TElementKind::Funkcija);
  sbTocke = toolButton(TElementKind::Tocke);
  sbNapis = toolButton(TElementKind::Napis);
  button(sbUvoziTocke, TCommand::ImportPoints);
  gap();
  button(sbPrev, TCommand::Prev);
  button(sbNext, TCommand::Next);
  gap();
  button(sbZoomIN, TCommand::ZoomIn);
  button(SpeedButton3, TCommand::ZoomOut);
  button(zoomAll, TCommand::ZoomAll);

  cbZoom = new QComboBox(ToolBar);
  cbZoom->setObjectName(QStringLiteral("cbZoom"));
  cbZoom->setEditable(true);
  cbZoom->setInsertPolicy(QComboBox::NoInsert);
  // What is typed stays as typed: no completion from the list.
  cbZoom->setCompleter(nullptr);
  cbZoom->addItems({QStringLiteral("20%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                    QStringLiteral("200%"), QStringLiteral("500%")});
  cbZoom->setCurrentIndex(-1);
  cbZoom->setEditText(QStringLiteral("100%"));
  cbZoom->setToolTip(tr("Povečava"));
  cbZoom->setStatusTip(tr("Povečava"));
  cbZoom->setFixedWidth(90);
  LimitZoomTyping(cbZoom);
  cbZoom->lineEdit()->installEventFilter(this);
  // Choosing an item zooms; typing alone does not, Return applies the text.
  connect(cbZoom, &QComboBox::activated, this,
          [this](int index) { Guarded([&] { if (index >= 0) ApplyZoomText(cbZoom->currentText()); }); });
  connect(cbZoom->lineEdit(), &QLineEdit::returnPressed, this,
          [this] { Guarded([&] { ApplyZoomText(cbZoom->currentText()); }); });
  row->addWidget(cbZoom);
  gap();

  cbObjekti = new QComboBox(ToolBar);
  cbObjekti->setObjectName(QStringLiteral("cbObjekti"));
  cbObjekti->setToolTip(tr("Izbrani objekt"));
  cbObjekti->setStatusTip(tr("Izbrani objekt"));
  cbObjekti->setMinimumWidth(150);
  connect(cbObjekti, &QComboBox::activated, this, [this](int) { Guarded([&] { cbObjektiChange(); }); });
  row->addWidget(cbObjekti);
  gap();

  button(sbFileNew, TCommand::FileNew);
  button(sbLoadData, TCommand::Load);
  button(sbSaveData, TCommand::Save);
  button(sbSaveDataAs, TCommand::SaveAs);
  button(sbShrani, TCommand::Export);
  button(sbPrint, TCommand::Print);
  button(sbPreview, TCommand::Preview);
  gap();
  button(sbUndo, TCommand::Undo);
  button(sbRedo, TCommand::Redo);
  button(sbCopy, TCommand::Copy);
  gap();
  button(sbDelete, TCommand::Delete);
  button(SpeedButton1, TCommand::Settings);
  button(sbInfo, TCommand::About);
  row->addStretch();
}


void TMainForm::BuildMenuBar() {
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName(QStringLiteral("MenuBar"));
  struct TMenuTitle {
    TCommandMenu menu;
    const char* title;
  };
  const TMenuTitle titles[] = {
      {TCommandMenu::File, QT_TRANSLATE_NOOP("TMainForm", "&Datoteka")},
      {TCommandMenu::Edit, QT_TRANSLATE_NOOP("TMainForm", "&Urejanje")},
      {TCommandMenu::View, QT_TRANSLATE_NOOP("TMainForm", "&Pogled")},
      {TCommandMenu::Elements, QT_TRANSLATE_NOOP("TMainForm", "&Elementi")},
      {TCommandMenu::Help, QT_TRANSLATE_NOOP("TMainForm", "Po&moč")},
  };
  for (const TMenuTitle& title : titles) {
    QMenu* menu = MenuBar->addMenu(tr(title.title));
    menu->setToolTipsVisible(true);
    if (title.menu == TCommandMenu::Elements)
      for (const auto& [kind, action] : tools_) menu->addAction(action);
    for (const TCommandRow& row : CommandTable()) {
      if (row.menu != title.menu) continue;
      if (row.separatorBefore) menu->addSeparator();
      menu->addAction(Action(row.command));
      // The recent documents follow the command that loads a document.
      if (row.command == TCommand::Load) {
        QAction* recent = menu->addMenu(recentMenu);
        recent->setText(tr("Zadnji grafi"));
      }
    }
  }
}

void TMainForm::UpdateButtons() {
  Telement* selected = Pic().Selected();
  const TElementKindRow& kind = KindRow(KindOf(selected));
  if (QAction* tool = ToolAction(kind.tool)) {
    tool->setChecked(true);
  } else if (!selected) {
    // Nothing selected (after a failed load): no element tool stays down.
    elementTools_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction* a : elementTools_->actions()) a->setChecked(false);
    elementTools_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  }
  // The tools that add in a coordinate system need one.
  const bool hasKS = Pic().NextOfClass<TKoordinatniS>(nullptr) != nullptr;
  for (const auto& [k, action] : tools_)
    if (KindRow(k).createInKS) action->setEnabled(hasKS);
  Action(TCommand::Delete)->setEnabled(kind.deletable);
  Action(TCommand::Save)->setEnabled(!Pic().FileName.empty());
  Action(TCommand::Undo)->setEnabled(doc_->History().CanUndo());
  Action(TCommand::Redo)->setEnabled(doc_->History().CanRedo());
}

void TMainForm::ShowHelp() {
  if (!Help) Help = new THelpDialog(this);
  Help->show();
  Help->raise();
  Help->activateWindow();
}
