#pragma once
// The editor panel of a kind that the tool box shows now, for the widget
// tests: the current editor's panel is the one of its kind with a parent.
#include <QApplication>
#include <QWidget>

template <class Panel>
Panel* ShownPanel() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* p = qobject_cast<Panel*>(w); p && p->parentWidget()) return p;
  return nullptr;
}
