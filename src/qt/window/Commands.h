#pragma once
// The window's commands. Each is one QAction, made once from its row of the
// command table: the tool bar's buttons, the menu bar and the keys all use
// that one action. The element tools are commands too, made from the
// window's table of element kinds (ElementTools.h).
#include <QKeySequence>
#include <QList>
#include <optional>
#include <vector>

#include "qt/window/ToolIcons.h"

enum class TCommand {
  FileNew, Load, Save, SaveAs, Export, Print, Preview, ImportPoints, Quit,
  Undo, Redo, Copy, Delete, Settings,
  ZoomIn, ZoomOut, ZoomAll,
  Prev, Next,
  Help, About,
};
inline constexpr int kCommandCount = static_cast<int>(TCommand::About) + 1;

// The menu a command is listed in.
enum class TCommandMenu { File, Edit, View, Elements, Help };

struct TCommandRow {
  TCommand command;
  // The name of the action and of its tool button.
  const char* name;
  std::optional<TToolIcon> icon;
  // "short|long", marked for translation in the context "TMainForm": the
  // short part is the action's text and tooltip, the long part its status tip.
  const char* hint;
  // False where the button shows no tooltip.
  bool toolTip;
  TCommandMenu menu;
  // The keys: the desktop's standard ones and the program's own.
  QList<QKeySequence> keys;
  // A separator goes in the menu before the command.
  bool separatorBefore = false;
};

// Every command, in the order of the menus.
const std::vector<TCommandRow>& CommandTable();
const TCommandRow& CommandRow(TCommand command);
