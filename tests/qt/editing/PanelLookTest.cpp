// How the panels look: every control at its place and size, the raised lines
// between their sections inside the panel's frame and never through the
// section labels and check boxes placed over them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <set>
#include <string>
#include <vector>

#include "qt/FieldRoom.h"
#include "qt/controls/Cfonts.h"
#include "qt/editing/Ueditors.h"

namespace {

// Asks the widget's own style where it draws the group box frame, so the answer follows the style
// in use. initFrom fills in only the general widget state; the title and the sub-controls must be
// added by hand, because the room kept for the title can shift the frame's top edge.
QRect FrameOf(QGroupBox* box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
}

// Draws each panel twice, with its bevels and with them hidden, and compares the pixels of the
// labels and check boxes that share a row with a bevel. A line showing through a text would make
// the two pictures differ.
TEST(PanelLook, BevelsStayInTheFrameAndLeaveTheLabelsWhole) {
  TProstorPanel prostor;
  TKoordinatniSPanel ks;
  TFunkcijaPanel func;
  TTockePanel tocke;
  // Counts the comparisons really made. Without the check on it at the end, the test would pass
  // even if no label met a line.
  int whole = 0;
  for (QGroupBox* panel : {static_cast<QGroupBox*>(&prostor), static_cast<QGroupBox*>(&ks),
                           static_cast<QGroupBox*>(&func), static_cast<QGroupBox*>(&tocke)}) {
    SCOPED_TRACE(panel->title().toStdString());
    const QRect frame = FrameOf(panel);
    // Bevels are found by their object name among the panel's direct children, so a line with
    // another name or a deeper parent goes unchecked.
    const auto lines = panel->findChildren<QFrame*>("bevel", Qt::FindDirectChildrenOnly);
    // A set, because two bevels side by side on one row should lead to one comparison per control,
    // not two.
    std::set<int> rows;
    for (QFrame* line : lines) {
      // Both ends must lie strictly inside: a bevel that starts on the frame's left column or ends
      // on its right one fails. The width check catches an empty line, which could pass the other
      // two.
      EXPECT_GT(line->x(), frame.left());
      EXPECT_LT(line->geometry().right(), frame.right());
      EXPECT_GT(line->width(), 0);
      rows.insert(line->y());
    }
    // The order matters: grab with the lines, hide them, grab again, then show them. grab() leaves
    // out explicitly hidden children, and it works although the panel itself is never shown.
    const QImage with = panel->grab().toImage();
    for (QFrame* line : lines) line->hide();
    const QImage without = panel->grab().toImage();
    for (QFrame* line : lines) line->show();
    // What shows of a label or check box over a line is the same with the
    // line and without it.
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Other controls, and the bevels themselves, are left out; only texts laid over a line are
      // of interest.
      if (!qobject_cast<QLabel*>(w) && !qobject_cast<QCheckBox*>(w)) continue;
      QRect drawn = w->geometry();
      // A control may be wider than its text, and a line may rightly appear in the empty part.
      // With a width of 97 and a hint of 60, only the first 60 columns are compared.
      drawn.setWidth(std::min(drawn.width(), w->sizeHint().width()));
      for (int y : rows) {
        // The strip is two pixels high and as wide as the frame, so the test is really on height:
        // it asks whether the control covers the row, not whether a bevel reaches it.
        if (!drawn.intersects(QRect(frame.left(), y, frame.width(), 2))) continue;
        ++whole;
        EXPECT_EQ(with.copy(drawn), without.copy(drawn)) << w->objectName().toStdString();
      }
    }
  }
  // The section labels of the space and coordinate-system panels at least.
  EXPECT_GE(whole, 6);
}

// Each control by name, in the panel's coordinates: place and size, or only
// the place for a label (w and h 0), whose size follows its text.
struct Placed {
  const char* name;
  int x, y, w, h;
};

// Checks the panel's size and then each listed control, found by object name at any depth. A
// missing control is reported and skipped, so one wrong name doesn't hide the results of the
// others.
void ExpectPlaces(QWidget* panel, QSize size, std::initializer_list<Placed> controls) {
  SCOPED_TRACE(panel->objectName().toStdString());
  EXPECT_EQ(panel->size(), size);
  for (const Placed& c : controls) {
    auto* w = panel->findChild<QWidget*>(c.name);
    if (!w) {
      ADD_FAILURE() << c.name << " is missing";
      continue;
    }
    // A control's own position is relative to its direct parent. Mapping its corner to the panel
    // gives the same coordinates for nested controls as for direct children.
    const QRect r(w->mapTo(panel, QPoint(0, 0)), w->size());
    if (c.w == 0) {
      EXPECT_EQ(r.topLeft(), QPoint(c.x, c.y)) << c.name;
    } else {
      EXPECT_EQ(r, QRect(c.x, c.y, c.w, c.h)) << c.name;
    }
  }
}

TEST(PanelLook, EveryControlHasItsPlaceAndSize) {
  TProstorPanel prostor;
  ExpectPlaces(&prostor, {185, 379},
               {{"Label1", 12, 31, 0, 0}, {"ProstorSirina", 56, 24, 121, 22}, {"Label2", 13, 59, 0, 0},
                {"ProstorVisina", 56, 56, 121, 22}, {"ProstorRisiVezla", 56, 88, 97, 17}, {"Label9", 16, 109, 0, 0},
                {"prostorCMw", 16, 130, 145, 22}, {"prostorCMc", 16, 162, 145, 22}, {"Label10", 16, 195, 0, 0},
                {"prostor5CMw", 16, 218, 145, 22}, {"prostor5CMc", 16, 250, 145, 22}, {"Label11", 16, 282, 0, 0},
                {"prostorMMw", 16, 306, 145, 22}, {"prostorMMc", 16, 338, 145, 22}});
  TKoordinatniSPanel ks;
  // Two buttons under the font add the axes' names.
  ExpectPlaces(&ks, {185, 472},
               {{"Label3", 12, 30, 0, 0},       {"ProstorIX", 96, 24, 81, 22},    {"Label4", 13, 59, 0, 0},
                {"ProstorIY", 96, 56, 81, 22},   {"koDebelina", 8, 93, 169, 22},   {"koBarva", 8, 125, 169, 22},
                {"Label5", 16, 152, 0, 0},       {"koXoznake", 56, 152, 73, 17},   {"koObrnjenaX", 16, 170, 97, 17},
                {"koRaztegniX", 96, 170, 81, 17}, {"Label7", 16, 200, 0, 0},       {"koMeriloX", 64, 192, 113, 22},
                {"Label6", 16, 232, 0, 0},       {"koYoznake", 57, 231, 72, 17},   {"koObrnjenaY", 16, 248, 97, 17},
                {"koRaztegniY", 96, 248, 81, 17}, {"Label8", 16, 280, 0, 0},       {"koMeriloY", 64, 272, 113, 22},
                {"Label12", 16, 306, 0, 0},      {"koProzorne", 16, 324, 81, 17},  {"Label13", 16, 347, 0, 0},
                {"koFontSize", 96, 341, 72, 22}, {"koFontName", 8, 373, 169, 22},  {"koFontStyle", 8, 409, 169, 22},
                {"koImeX", 8, 443, 84, 20},      {"koImeY", 93, 443, 84, 20}});
  TFunkcijaPanel func;
  // btnGoTocke and funcStanje have the same rectangle on purpose of this table: only geometry is
  // compared here, not which of the two is visible.
  ExpectPlaces(&func, {185, 323},
               {{"funkcijaNazaj", 144, 0, 17, 17}, {"funkcijaNaprej", 160, 0, 17, 17},
                {"funcFunkcija", 14, 24, 156, 89}, {"btnGoTocke", 16, 114, 153, 17},
                {"funcStanje", 16, 114, 153, 17},
                {"labelx", 33, 143, 0, 0},         {"funcXMin", 72, 136, 98, 22},
                {"Label15", 29, 171, 0, 0},        {"funcXMax", 72, 168, 98, 22},
                {"Label14", 16, 203, 0, 0},        {"funcTockNaCm", 72, 200, 98, 22},
                {"funcDoRoba", 65, 232, 97, 17},   {"funcDebelina", 16, 253, 154, 22},
                {"funcBarva", 16, 285, 154, 22}});
  // The point panel is taller than its first layout by the line's read-out
  // under the last button.
  TTockePanel tocke;
  // The read-out ends at 366 + 34 = 400, within the height of 405. Moving or enlarging it means
  // changing the panel's height here too.
  ExpectPlaces(&tocke, {185, 405},
               {{"TockeNazaj", 144, 0, 17, 17},        {"TockeNaprej", 160, 0, 17, 17},
                {"MyGrid1", 16, 24, 153, 217},         {"tockaLineW", 16, 253, 154, 22},
                {"tockaColor", 16, 285, 154, 22},      {"cbDrawRegresija", 16, 320, 97, 17},
                {"btnGoRegresija", 16, 344, 153, 17},  {"lblRegresija", 16, 366, 153, 34}});
  TNapisPanel napis;
  // The last field ends at 363 + 22 = 385 of 390. Rows that hold two fields, such as napisX and
  // napisY, share one y.
  ExpectPlaces(&napis, {185, 390},
               {{"napisNazaj", 144, 0, 17, 17},        {"napisNaprej", 160, 0, 17, 17},
                {"napisBesedilo", 14, 24, 156, 64},    {"napisLabelMesto", 16, 100, 0, 0},
                {"napisMesto", 64, 96, 106, 22},       {"napisLabelX", 16, 131, 0, 0},
                {"napisX", 30, 126, 60, 22},           {"napisLabelY", 96, 131, 0, 0},
                {"napisY", 110, 126, 60, 22},          {"napisLabelPoravnava", 16, 158, 0, 0},
                {"napisVodoravno", 16, 178, 75, 22},   {"napisNavpicno", 95, 178, 75, 22},
                {"napisZasukan", 16, 208, 150, 17},    {"napisLabelPisava", 16, 232, 0, 0},
                {"napisProzoren", 16, 250, 150, 17},   {"napisLabelVelikost", 16, 277, 0, 0},
                {"napisFontSize", 96, 271, 72, 22},    {"napisFontName", 8, 303, 169, 22},
                {"napisFontStyle", 8, 333, 169, 22},   {"napisBarva", 8, 363, 169, 22}});
}

// The font names the program and its documents use fit whole into the font
// name fields of the panels, in the font the field draws them in.
TEST(PanelLook, TheFontNameFieldsShowTheNamesWhole) {
  TKoordinatniSPanel ks;
  TNapisPanel napis;
  // The lookup needs both the type and the name to match, so a renamed or replaced combo gives
  // null and stops the test at the assertion.
  for (TFontNameCombo* combo : {ks.findChild<TFontNameCombo*>("koFontName"), napis.findChild<TFontNameCombo*>("napisFontName")}) {
    ASSERT_TRUE(combo);
    SCOPED_TRACE(combo->objectName().toStdString());
    QLineEdit* field = combo->lineEdit();
    ASSERT_TRUE(field);
    for (const char* name : {"Times New Roman CE", "Arial CE", "MS Sans Serif", "Courier New CE"}) {
      SCOPED_TRACE(name);
      // On failure the message gives the width of the name in the field's font and the room the
      // field has, which tells how much is lacking.
      EXPECT_TRUE(ShowsWhole(field, QString::fromUtf8(name)))
          << field->fontMetrics().horizontalAdvance(QString::fromUtf8(name)) << " > " << TextRoom(field);
    }
  }
}

// Tab goes through each panel's fields in the order of their places.
TEST(PanelLook, TabGoesThroughTheFieldsInOrder) {
  // The panel is held as TeditorBox because the walk below starts from its firstControl.
  struct Row {
    TeditorBox* panel;
    std::vector<const char*> order;
  };
  TProstorPanel prostor;
  TKoordinatniSPanel ks;
  TFunkcijaPanel func;
  TTockePanel tocke;
  TNapisPanel napis;
  // A name must stand here exactly if Tab can stop at its control. Buttons such as napisNazaj are
  // placed in the panels but not listed, so they must fail the filter below; a new field that
  // takes Tab has to be added at its position.
  const Row rows[] = {
      {&prostor, {"ProstorSirina", "ProstorVisina", "ProstorRisiVezla", "prostorCMw", "prostorCMc", "prostor5CMw",
                  "prostor5CMc", "prostorMMw", "prostorMMc"}},
      {&ks, {"ProstorIX", "ProstorIY", "koDebelina", "koBarva", "koXoznake", "koObrnjenaX", "koMeriloX", "koYoznake",
             "koObrnjenaY", "koMeriloY", "koProzorne", "koFontSize", "koFontName", "koFontStyle"}},
      {&func, {"funcFunkcija", "funcXMin", "funcXMax", "funcTockNaCm", "funcDoRoba", "funcDebelina", "funcBarva"}},
      {&tocke, {"MyGrid1", "tockaLineW", "tockaColor", "cbDrawRegresija"}},
      {&napis, {"napisBesedilo", "napisMesto", "napisX", "napisY", "napisVodoravno", "napisNavpicno", "napisZasukan",
                "napisProzoren", "napisFontSize", "napisFontName", "napisFontStyle", "napisBarva"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.panel->objectName().toStdString());
    // The chain of focusable controls from the first one.
    std::vector<std::string> chain;
    QWidget* w = r.panel->firstControl;
    // Qt's focus chain is a ring and gives no null at its end. The walk normally stops on meeting
    // the first name again; the limit of 40 steps ends it if that never happens.
    for (int i = 0; w && i < 40; ++i) {
      // Keeps what Tab would reach inside this panel: enabled, named widgets whose policy includes
      // the Tab bit. The line edit inside a spin box is skipped by Qt's internal name for it,
      // since the spin box already stands for it.
      if (r.panel->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
          !w->objectName().isEmpty() && w->objectName() != "qt_spinbox_lineedit") {
        const std::string name = w->objectName().toStdString();
        if (!chain.empty() && name == chain.front()) break;
        // The same name twice in a row is entered once, so a control and an inner widget sharing
        // its name count as one stop.
        if (chain.empty() || chain.back() != name) chain.push_back(name);
      }
      w = w->nextInFocusChain();
    }
    // Turned into strings so that the comparison goes by text and not by the addresses of the
    // literals.
    std::vector<std::string> expected(r.order.begin(), r.order.end());
    EXPECT_EQ(chain, expected);
  }
}

}  // namespace
