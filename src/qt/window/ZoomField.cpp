#include "qt/window/ZoomField.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace {

// Sees every change of the field's text, however it came (keys, an input
// method, a paste), and takes out of what was put in each character that is
// not a digit, and each digit beyond the third in the field. Whatever was
// taken away stays taken away, so Backspace and Delete edit any text.
class TZoomValidator : public QValidator {
 public:
  TZoomValidator(QLineEdit* edit, QObject* parent) : QValidator(parent), edit_(edit) {}

  State validate(QString& input, int& pos) const override {
    // A text set by the window stands as it is; the field counts as
    // modified from the user's first edit until the window sets a text.
    if (!edit_->isModified()) {
      before_ = input;
      return Acceptable;
    }
    // What the edit put in lies between what it kept at both ends.
    qsizetype head = 0;
    while (head < input.size() && head < before_.size() && input[head] == before_[head]) ++head;
    qsizetype tail = 0;
    while (tail < input.size() - head && tail < before_.size() - head &&
           input[input.size() - 1 - tail] == before_[before_.size() - 1 - tail])
      ++tail;
    const QString kept = input.left(head) + input.right(tail);
    int digits = 0;
    for (QChar c : kept)
      if (c.isDigit()) ++digits;
    QString added;
    for (QChar c : input.mid(head, input.size() - head - tail)) {
      if (c < u'0' || c > u'9' || digits >= kMaxDigits) continue;
      added += c;
      ++digits;
    }
    const qsizetype dropped = input.size() - head - tail - added.size();
    if (dropped > 0) {
      input = input.left(head) + added + input.right(tail);
      pos = static_cast<int>(head + added.size());
    }
    before_ = input;
    return Acceptable;
  }

 private:
  static constexpr int kMaxDigits = 3;
  QLineEdit* edit_;
  mutable QString before_;
};

}  // namespace

void LimitZoomTyping(QComboBox* combo) {
  QLineEdit* edit = combo->lineEdit();
  combo->setValidator(new TZoomValidator(edit, combo));
}
