#pragma once
// A tool button that shows one command's action. Unlike a button with a
// default action it keeps its own tooltip, so that a command can be shown
// without one; its click triggers the action, and its enabled and checked
// states follow the action's.
#include <QAction>
#include <QToolButton>

class TActionButton : public QToolButton {
  Q_OBJECT

 public:
  TActionButton(QAction* action, bool toolTip, QWidget* parent = nullptr);
  QAction* Action() const { return action_; }

 protected:
  // A click triggers the action; the check state then follows it.
  void nextCheckState() override;

 private:
  void Follow();
  QAction* action_;
  bool toolTip_;
};
