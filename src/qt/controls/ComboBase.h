#pragma once
// What the program's own combo boxes share: the change event bound by a
// panel, the panels' font, and the base of the combos whose items the
// program draws itself (a sample line, a colour swatch, a styled text).
#include <QComboBox>
#include <functional>

// A change told to the panel; sender is the control that changed.
using TNotifyEvent = std::function<void(QWidget* sender)>;

// The font of the editor panels and of the program's combos in them: Arial
// CE, 13 pixels high, every attribute set, so that a control keeps it
// whatever window it is moved into.
QFont PanelFont();

// Gives widget a font of its own in family at the platform's default size of
// 8 points, every attribute set, so that it does not take its parent's.
void SetOwnFont(QWidget* widget, const char* family);

// A drop-down list with items of one fixed height, each drawn by DrawItem,
// in the open list and in the closed box alike.
class TDrawnCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit TDrawnCombo(QWidget* parent = nullptr);

  // Draws item index into rect on painter; selected gives the highlighted look.
  virtual void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const = 0;
  int ItemHeight() const;
  // Opens the list, drawn through DrawItem. The list and its view are made
  // on the first opening: a panel shows many combos, most of them never
  // opened, and the closed box draws its item itself.
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Fills rect with the background of the state and leaves the painter with
  // the combo's font and the text colour of the state.
  void FillItem(QPainter& painter, const QRect& rect, bool selected) const;
  // The y of the text baseline of an item drawn into rect.
  int TextBaseline(const QRect& rect) const;

 private:
  bool drawnList_ = false;
  bool shownOnce_ = false;
};
