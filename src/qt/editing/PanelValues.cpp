/*
 * Shows numbers in edit fields, remembers each loaded text and value as dynamic properties of the
 * field, and checks what is read back.
 */
#include "qt/editing/PanelValues.h"

#include <QLineEdit>
#include <QVariant>
#include <cmath>

#include "editing/EditText.h"
#include "model/Prostor.h"
#include "platform/PageGeometry.h"
#include "platform/Text.h"
#include "platform/Translate.h"


namespace {
const char* const kLoadedText = "vezlaLoadedText";
const char* const kLoadedValue = "vezlaLoadedValue";
}  // namespace

void ShowNumber(QLineEdit* edit, double value, int digits) {
  const QString text = QString::fromStdString(ShownDecimal(FloatToStrGeneral(value, digits)));
  edit->setText(text);
  // Keeps the start of a long number in view.
  edit->setCursorPosition(0);
  edit->setProperty(kLoadedText, text);
  edit->setProperty(kLoadedValue, value);
}

bool Edited(const QLineEdit* edit) {
  const QVariant loaded = edit->property(kLoadedText);
  // A field that was never loaded has no such property and counts as edited, so its text is
  // parsed.
  return !loaded.isValid() || loaded.toString() != edit->text();
}

double ReadNumber(QLineEdit* edit) {
  if (!Edited(edit)) return edit->property(kLoadedValue).toDouble();
  return TypedNumber(edit->text().toStdString());
}

int ReadPageUnits(QLineEdit* edit) {
  const long double units = std::nearbyint(MmToPage(std::fabs(static_cast<long double>(ReadNumber(edit)))));
  // Tested before the cast, as a huge number would not fit an int; 0.04 mm rounds to 0 and is
  // refused.
  if (!TProstor::DrawableSide(units)) throw Exception(Translate("EditText", kInvalidValue));
  return static_cast<int>(units);
}

std::string ElementText(const QString& text) {
  const std::string utf8 = text.toStdString();
  // Windows-1250 is only the test, the result stays UTF-8: "č" passes, a Greek alpha does not.
  if (!FitsCp1250(utf8)) throw Exception(Translate("Editors", "Besedilo vsebuje znak, ki ga ni mogoče shraniti."));
  return utf8;
}
