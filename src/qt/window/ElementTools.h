#pragma once
// The window's side of the kinds of element, one row each, keyed by the
// model's kind (model/ElementKinds.h): the tool that makes or selects the
// element, with its icon, hint and keys, and the factory of its editor
// panel, which makes the panel's hot spots. The tool bar, the menu, the
// tools' checked states and the tool box read it.
//
// A new kind of element is one row here, one in the model's table, its
// class, its panel and its icon.
#include <QKeySequence>
#include <QList>
#include <optional>
#include <vector>

#include "model/ElementKinds.h"
#include "qt/editing/Ceditor.h"
#include "qt/window/ToolIcons.h"

// What a tool does when it is used.
enum class TToolUse {
  None,          // the kind has no tool of its own
  SelectSpace,   // selects the page's space element
  NextOrPlace,   // selects the next element of the kind, or places a new one by a click
  AddWhenDown,   // adds one in the current coordinate system, only when the tool is down
  Add,           // adds one in the current coordinate system
  Place,         // places a new one by a click
};

struct TElementToolRow {
  TElementKind kind;
  // The tool's action and button name; null for a kind without a tool.
  const char* name;
  std::optional<TToolIcon> icon;
  // "short|long", marked for translation in the context "TMainForm".
  const char* hint;
  QList<QKeySequence> keys;
  TToolUse use;
  // Null for a kind without a panel.
  TPanelFactory makePanel;
  // What the status line asks for while a tool that places waits for the
  // click, marked for translation in the context "TMainForm".
  const char* placePrompt = nullptr;
};

// The rows in the order of the tool bar.
const std::vector<TElementToolRow>& ElementTools();
// The row of a kind; a row of nulls for a kind without one.
const TElementToolRow& ElementTool(TElementKind kind);
// The panel factory of an element's kind; null for none.
TPanelFactory PanelFactory(const Telement* element);
