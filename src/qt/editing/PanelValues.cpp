#include "qt/editing/PanelValues.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QVariant>
#include <cmath>

#include "editing/EditText.h"
#include "platform/Text.h"

namespace {

const char* const kLoadedText = "vezlaLoadedText";
const char* const kLoadedValue = "vezlaLoadedValue";
const char* const kColor = "vezlaSelectedColor";

struct NamedColor {
  const char* name;
  TColor value;
};
constexpr NamedColor kColors[] = {
    {"črna", 0x000000},     {"90% siva", 0x191919}, {"80% siva", 0x333333},
    {"70% siva", 0x4C4C4C}, {"60% siva", 0x666666}, {"50% siva", 0x7F7F7F},
    {"40% siva", 0x999999}, {"30% siva", 0xB2B2B2}, {"20% siva", 0xCCCCCC},
    {"10% siva", 0xE5E5E5}, {"bela", 0xFFFFFF},     {"zelena", 0x008000},
    {"rdeča", 0x0000FF},    {"modra", 0xFF0000},
};

constexpr const char* kWidths[] = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                                   "0.7", "0.8", "0.9", "1.0", "1.5", "2.0"};

}  // namespace

void ShowNumber(QLineEdit* edit, double value, int digits) {
  const QString text = QString::fromStdString(FloatToStrGeneral(value, digits));
  edit->setText(text);
  edit->setCursorPosition(0);
  edit->setProperty(kLoadedText, text);
  edit->setProperty(kLoadedValue, value);
}

double ReadNumber(QLineEdit* edit) {
  const QVariant loaded = edit->property(kLoadedText);
  if (loaded.isValid() && loaded.toString() == edit->text())
    return edit->property(kLoadedValue).toDouble();
  return StrToFloat(edit->text().toStdString());
}

int ReadPageUnits(QLineEdit* edit) {
  const long double units = std::nearbyint(std::fabs(static_cast<long double>(ReadNumber(edit))) * 10);
  if (units > 32767) throw Exception(kInvalidValue);
  return static_cast<int>(units);
}

void FillLineWidths(QComboBox* combo) {
  for (const char* w : kWidths) combo->addItem(w, static_cast<int>(std::stod(w) * 10 + 0.5));
}

void ShowLineWidth(QComboBox* combo, int width) {
  if (width == -1 || combo->count() == 0) {
    combo->setCurrentIndex(-1);
    return;
  }
  int best = -1, bestDistance = 10000;
  for (int i = 0; i < combo->count(); ++i) {
    const int d = std::abs(combo->itemData(i).toInt() - width);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  combo->setCurrentIndex(best);
}

int LineWidthOf(const QComboBox* combo) {
  return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
}

void FillColors(QComboBox* combo) {
  for (const NamedColor& c : kColors) combo->addItem(QString::fromUtf8(c.name), c.value);
}

void ShowColor(QComboBox* combo, TColor color) {
  int index = 0;
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemData(i).toInt() == color) index = i;
  if (combo->count() > 0) combo->setCurrentIndex(index);
  combo->setProperty(kColor, color);
}

TColor ColorOf(const QComboBox* combo) { return combo->property(kColor).toInt(); }

void PickColor(QComboBox* combo, int index) {
  combo->setProperty(kColor, index >= 0 ? combo->itemData(index).toInt() : 0);
}

void FillFontNames(QComboBox* combo) {
  QStringList names = QFontDatabase::families();
  names.sort();
  combo->addItems(names);
}

void FillFontSizes(QComboBox* combo) {
  for (int s = 10; s <= 55; s += 5) combo->addItem(QString::number(s));
}

void FillFontStyles(QComboBox* combo) {
  combo->addItems({"navadno", "krepko", "nagnjeno", "krepko, nagnjeno"});
}

void ShowFontStyle(QComboBox* combo, TFontStyles style) {
  int index = 0;
  if (style == fsBold) index = 1;
  if (style == fsItalic) index = 2;
  if (style == (fsBold | fsItalic)) index = 3;
  combo->setCurrentIndex(index);
}

TFontStyles FontStyleOf(const QComboBox* combo) {
  static constexpr TFontStyles styles[] = {0, fsBold, fsItalic, fsBold | fsItalic};
  const int i = combo->currentIndex();
  return i < 0 || i > 3 ? 0 : styles[i];
}

int FontSizeOf(const QComboBox* combo) {
  bool ok = false;
  const int v = combo->currentText().toInt(&ok);
  return ok ? v : 0;
}

std::string ElementText(const QString& text) {
  const std::string utf8 = text.toStdString();
  if (!FitsCp1250(utf8)) throw Exception("Besedilo vsebuje znak, ki ga ni mogoče shraniti.");
  return utf8;
}
