// How the panels look: the raised lines between their sections stay inside
// the panel's frame and never strike through the section labels and check
// boxes placed over them.
#include <gtest/gtest.h>

#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <set>

#include "EditorFixture.h"
#include "qt/editing/Ceditor.h"

namespace {

QRect FrameOf(QGroupBox* box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
}

TEST(PanelLook, BevelsStayInTheFrameAndLeaveTheLabelsWhole) {
  EditorFixture t;
  TEditorsForm* f = t.F();
  int whole = 0;
  for (QGroupBox* panel : {static_cast<QGroupBox*>(f->ProstorEditor),
                           static_cast<QGroupBox*>(f->ksEditor),
                           static_cast<QGroupBox*>(f->funcEditor),
                           static_cast<QGroupBox*>(f->tockeEditor)}) {
    SCOPED_TRACE(panel->title().toStdString());
    const QRect frame = FrameOf(panel);
    const auto lines = panel->findChildren<QFrame*>("bevel", Qt::FindDirectChildrenOnly);
    std::set<int> rows;
    for (QFrame* line : lines) {
      EXPECT_GT(line->x(), frame.left());
      EXPECT_LT(line->geometry().right(), frame.right());
      EXPECT_GT(line->width(), 0);
      rows.insert(line->y());
    }
    const QImage with = panel->grab().toImage();
    for (QFrame* line : lines) line->hide();
    const QImage without = panel->grab().toImage();
    for (QFrame* line : lines) line->show();
    // What shows of a label or check box over a line is the same with the
    // line and without it.
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!qobject_cast<QLabel*>(w) && !qobject_cast<QCheckBox*>(w)) continue;
      QRect drawn = w->geometry();
      drawn.setWidth(std::min(drawn.width(), w->sizeHint().width()));
      for (int y : rows) {
        if (!drawn.intersects(QRect(frame.left(), y, frame.width(), 2))) continue;
        ++whole;
        EXPECT_EQ(with.copy(drawn), without.copy(drawn)) << w->objectName().toStdString();
      }
    }
  }
  // The section labels of the space and coordinate-system panels at least.
  EXPECT_GE(whole, 6);
}

}  // namespace
