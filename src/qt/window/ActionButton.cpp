/*
 * Mirrors an action in a tool button: the action owns the state, Follow copies it on each change,
 * and a click only triggers the action. Checkable actions are triggered from nextCheckState and
 * plain ones from the clicked signal, so one click triggers once.
 */
#include "qt/window/ActionButton.h"

TActionButton::TActionButton(QAction* action, bool toolTip, QWidget* parent)
    : QToolButton(parent), action_(action), toolTip_(toolTip) {
  setObjectName(action->objectName());
  Follow();
  connect(action, &QAction::changed, this, &TActionButton::Follow);
  connect(action, &QAction::toggled, this, [this](bool on) {
    if (isChecked() != on) setChecked(on);
  });
  // Not checkable: a click is a trigger and nothing more.
  connect(this, &QToolButton::clicked, this, [this] {
    if (!action_->isCheckable()) action_->trigger();
  });
}

void TActionButton::Follow() {
  setIcon(action_->icon());
  setStatusTip(action_->statusTip());
  setToolTip(toolTip_ ? action_->toolTip() : QString());
  setEnabled(action_->isEnabled());
  setCheckable(action_->isCheckable());
  if (action_->isCheckable() && isChecked() != action_->isChecked()) setChecked(action_->isChecked());
}

// The base method is not called, since it would flip the button without asking the action.
void TActionButton::nextCheckState() {
  if (action_->isCheckable()) action_->trigger();
}
