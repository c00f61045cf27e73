#include "qt/window/ZoomField.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

namespace {

class TZoomValidator : public QValidator {
 public:
  TZoomValidator(QLineEdit* edit, QObject* parent) : QValidator(parent), edit_(edit) {}

  State validate(QString& input, int&) const override {
    // A text set by the window leaves the field unmodified; the field counts
    // as modified from the user's first edit until the window sets a text.
    if (!edit_->isModified()) return Acceptable;
    static const QRegularExpression digits(QStringLiteral("^\\d{0,3}$"));
    return digits.match(input).hasMatch() ? Acceptable : Invalid;
  }

 private:
  QLineEdit* edit_;
};

}  // namespace

void LimitZoomTyping(QComboBox* combo) {
  QLineEdit* edit = combo->lineEdit();
  combo->setValidator(new TZoomValidator(edit, combo));
}
