/*
 * Creates and wires the controls that the panels are made of, and moves the picture's selection
 * for the buttons they share. Each builder makes the widget as a child of the panel, which then
 * owns it, and where the control stores, its signal or callback is bound to the panel's Changed().
 * Bevels take two steps: Bevel() draws whole lines, and BreakBevels() later replaces those that a
 * control covers with shorter pieces.
 */
#include "qt/editing/PanelBuild.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "model/ElementKinds.h"
#include "model/Elementi.h"
#include "qt/controls/LinePen.h"
#include "qt/editing/Ceditor.h"

namespace {

// How far a bevel keeps off the panel's frame on either side.
constexpr int BevelInset = 3;
// The room a bevel keeps from the text of a control placed over it.
constexpr int BevelGap = 2;

// A raised line from x to x + width.
void BevelPiece(QWidget* panel, int x, int y, int width) {
  // The object name is how BreakBevels() tells lines from controls, so no other direct child of a
  // panel may be called "bevel".
  auto* line = new QFrame(panel);
  line->setObjectName("bevel");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Raised);
  line->setGeometry(x, y, width, 2);
}

// The part of a control that shows text or a box: a check box is often
// wider than what it draws.
QRect Drawn(QWidget* w) {
  // A check box 150 pixels wide whose size hint is 90 counts as 90, so the line goes on right
  // after its text.
  QRect r = w->geometry();
  if (qobject_cast<QCheckBox*>(w)) r.setWidth(std::min(r.width(), w->sizeHint().width()));
  return r;
}

}  // namespace

// A null or empty hint leaves the widget's tips as they are; Place() relies on this for its
// default.
void SetHint(QWidget* w, const char* hint) {
  if (!hint || !*hint) return;
  const QString text = PanelText(hint);
  w->setToolTip(text);
  w->setStatusTip(text);
}

// The size follows the translated text, so a longer translation widens the label and, over a
// bevel, the gap in the line.
QLabel* Label(QWidget* panel, const char* name, const char* text, int x, int y) {
  auto* label = new QLabel(PanelText(text), panel);
  label->setObjectName(name);
  label->adjustSize();
  label->move(x, y);
  return label;
}

// On a panel 185 pixels wide the line starts at 3, is 179 wide and ends before 182.
void Bevel(QWidget* panel, int y) { BevelPiece(panel, BevelInset, y, panel->width() - 2 * BevelInset); }

// Cuts each line by one sweep from left to right over the spans its controls cover. For a line
// over [3, 182) and a label at x 16, 40 wide, the covered span is [14, 58), which leaves the
// pieces [3, 14) and [58, 182).
void BreakBevels(QWidget* panel) {
  std::vector<QWidget*> lines, controls;
  // Direct children only, so the inner widgets of a combo don't count. The lists are filled before
  // any cutting, so the new pieces are not visited again.
  for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    (w->objectName() == "bevel" ? lines : controls).push_back(w);
  for (QWidget* line : lines) {
    std::vector<std::pair<int, int>> covered;  // [from, to) in x
    for (QWidget* w : controls) {
      if (!w->geometry().intersects(line->geometry())) continue;
      const QRect r = Drawn(w);
      // QRect::right() is the last pixel inside, hence the + 1 for an end that is exclusive.
      covered.emplace_back(r.left() - BevelGap, r.right() + 1 + BevelGap);
    }
    if (covered.empty()) continue;
    std::sort(covered.begin(), covered.end());
    int x = line->x();
    const int end = line->geometry().right() + 1;
    for (const auto& [from, to] : covered) {
      // Draws the free stretch before this span; a span that starts at or before x leaves none,
      // and min() keeps the piece within the line.
      if (from > x && x < end) BevelPiece(panel, x, line->y(), std::min(from, end) - x);
      // With [10, 50) followed by [20, 30), max() keeps x at 50; taking the later end would draw
      // through the first control.
      x = std::max(x, to);
    }
    if (x < end) BevelPiece(panel, x, line->y(), end - x);
    // The pieces stand in for the whole line, which would otherwise still show through the gaps.
    delete line;
  }
}

// Only Enter is bound: leaving the field by Tab or mouse does not call Changed() from here.
QLineEdit* NumberEdit(TeditorBox* panel, const char* name, int x, int y, int w, const char* hint) {
  auto* edit = Place(new QLineEdit(panel), name, x, y, w, 22, hint);
  QObject::connect(edit, &QLineEdit::returnPressed, panel, [panel] { panel->Changed(); });
  return edit;
}

QCheckBox* Check(TeditorBox* panel, const char* name, const char* text, int x, int y, int w, const char* hint,
                 bool changes) {
  auto* box = Place(new QCheckBox(PanelText(text), panel), name, x, y, w, 17, hint);
  // toggled is emitted for setChecked() as well as for a click, so a load that flips the box
  // reaches Changed() too.
  if (changes) QObject::connect(box, &QCheckBox::toggled, panel, [panel] { panel->Changed(); });
  return box;
}

TLinePen* Pen(TeditorBox* panel, const char* widthName, const char* colorName, int x, int y, int w,
              const char* widthHint, const char* colorHint, bool changes) {
  auto* pen = new TLinePen(panel, widthName, colorName, x, y, w, widthHint ? PanelText(widthHint) : QString(),
                           colorHint ? PanelText(colorHint) : QString());
  pen->setObjectName(QString::fromLatin1(widthName) + QStringLiteral("Pen"));
  if (changes) pen->OnChange = [panel](QWidget*) { panel->Changed(); };
  return pen;
}

QPushButton* Button(QWidget* panel, const char* name, const char* text, int x, int y, int w, int h,
                    const char* hint) {
  auto* button = Place(new QPushButton(PanelText(text), panel), name, x, y, w, h, hint);
  // A click therefore leaves the focus in the field where the user was typing.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void SelectNeighbour(TEditor* e, bool next) {
  RunReported([&] {
    if (!e || !e->Element || !e->Picture()) return;
    TSlika* picture = e->Picture();
    // The kinds' table says what previous/next steps through (a regression
    // line steps among the functions).
    TSlika::ClassTest test = KindRow(KindOf(e->Element)).steps;
    // Kinds without a step test in the table ignore the buttons.
    if (!test) return;
    // The kind comes from the editor's element, but the search starts at the picture's current
    // selection.
    Telement* target = next ? picture->NextOfClass(picture->Selected(), test)
                            : picture->PrevOfClass(picture->Selected(), test);
    picture->SetSelected(target);
  });
}

void NeighbourButtons(TeditorBox* panel, const char* prevName, const char* nextName, const char* prevHint,
                      const char* nextHint, QPushButton*& prev, QPushButton*& next) {
  // The buttons overlap by one pixel: the first covers 144 to 160, the second starts at 160.
  prev = Button(panel, prevName, "<", 144, 0, 17, 17, prevHint);
  next = Button(panel, nextName, ">", 160, 0, 17, 17, nextHint);
  // panel->Editor is read at the click, not now, so the panel can be built before its editor is
  // set.
  QObject::connect(prev, &QPushButton::clicked, panel, [panel] { SelectNeighbour(panel->Editor, false); });
  QObject::connect(next, &QPushButton::clicked, panel, [panel] { SelectNeighbour(panel->Editor, true); });
}

void SelectPointsOrLine(TEditor* e) {
  RunReported([&] {
    if (!e || !e->Picture()) return;
    Telement* target = nullptr;
    // The kind decides which static_cast is valid; any other kind returns before the selection is
    // touched.
    switch (KindOf(e->Element)) {
      case TElementKind::Tocke: target = static_cast<TTocke*>(e->Element)->regresijaF(); break;
      case TElementKind::Regresija: target = static_cast<TRegresija*>(e->Element)->tocke(); break;
      default: return;
    }
    e->Picture()->SetSelected(target);
  });
}
