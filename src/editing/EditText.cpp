#include "editing/EditText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "formula/MathFunctions.h"
#include "formula/Utils.h"
#include "platform/Settings.h"
#include "platform/Translate.h"

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// At most limit characters (not bytes) of the text, "…" after a cut.
std::string Shortened(const std::string& text, int limit) {
  std::string shown;
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts && ++characters > limit) return shown + "…";
    shown += text[i];
  }
  return shown;
}

// The decimal digits (without the point) and the exponent of the value
// rounded to `digits` significant digits.
void Decimal(double value, int digits, std::string& mantissa, int& exponent) {
  char buf[64];
  // One digit stands before the point, so digits - 1 decimals give `digits` in all. 1234.56 with 5
  // digits prints as 1.2346e+03: mantissa "12346", exponent 3. The sign is dropped here and
  // callers put it back.
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                         digits - 1);
  std::string s(buf, r.ptr);
  const auto e = s.find('e');
  exponent = std::atoi(s.c_str() + e + 1);
  mantissa.clear();
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') mantissa += s[i];
}

std::string Fixed(double value, int decimals) {
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

std::string Scientific(bool negative, std::string mantissa, int exponent) {
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  std::string s = negative ? "-" : "";
  s += mantissa[0];
  if (mantissa.size() > 1) s += "." + mantissa.substr(1);
  return s + "E" + std::to_string(exponent);
}

}  // namespace

double StrToFloat(const std::string& text) {
  const std::string t = TrimBlanks(text);
  const char* first = t.c_str();
  const char* last = first + t.size();
  // from_chars accepts a minus but no leading plus.
  if (first != last && *first == '+') ++first;
  double value = 0;
  auto r = std::from_chars(first, last, value);
  // from_chars stops quietly at the first character it can't use, so the end must be checked too;
  // it also reads "inf" and "nan", which isfinite refuses.
  if (t.empty() || !IsNumber(t) || r.ec != std::errc() || r.ptr != last || !std::isfinite(value))
    throw EConvertError(FillIn(Translate("EditText", "'%1' ni veljavno število"), {text}));
  return value;
}

std::string FloatToStrGeneral(double value, int digits) {
  // Infinity and NaN must not reach Decimal, which relies on finding an 'e' in the printed text.
  if (value == 0 || !std::isfinite(value)) return value == 0 ? "0" : "0";
  std::string mantissa;
  int exponent = 0;
  Decimal(value, digits, mantissa, exponent);
  // The exponent is the one after rounding: 99.96 with 3 digits counts as 1.00E2, so it stays
  // plain and gets 0 decimals, "100".
  if (exponent >= digits || exponent < -5) return Scientific(value < 0, mantissa, exponent);
  std::string s = Fixed(value, std::max(0, digits - 1 - exponent));
  // Without a point the zeros at the end belong to the whole part: "100" must keep them.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

std::string PointCellText(double value) {
  if (value == 0 || !std::isfinite(value)) return "0.00";
  std::string mantissa;
  int exponent = 0;
  Decimal(value, 5, mantissa, exponent);
  // Tested after rounding, so 99999.6 becomes "1E5". Below this line the exponent is at most 4 and
  // the shift at most 2.
  if (exponent >= 5) return Scientific(value < 0, mantissa, exponent);
  // The five digits d make the value d · 10^(exponent - 4); in hundredths
  // that is d · 10^(exponent - 2), rounded half up on the decimal digits.
  long long cents = std::stoll(mantissa);
  const int shift = exponent - 2;
  if (shift >= 0) {
    for (int i = 0; i < shift; ++i) cents *= 10;
  } else if (shift < -5) {
    // Five digits divided by a million or more round to 0 anyway; leaving early keeps div from
    // overflowing for tiny values.
    cents = 0;
  } else {
    long long div = 1;
    for (int i = 0; i < -shift; ++i) div *= 10;
    // 0.125 has digits 12500 and shift -3: (12500 + 500) / 1000 = 13, shown as "0.13".
    cents = (cents + div / 2) / div;
  }
  // Returning before the sign is added keeps -0.004 from showing as "-0.00".
  if (cents == 0) return "0.00";
  std::string frac = std::to_string(cents % 100);
  if (frac.size() < 2) frac = "0" + frac;
  return (value < 0 ? "-" : "") + std::to_string(cents / 100) + "." + frac;
}

std::string ShownDecimal(std::string text) {
  const char separator = RunSettings().DecimalSeparator;
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

double TypedNumber(const std::string& text) {
  std::string t = text;
  const char separator = RunSettings().DecimalSeparator;
  // A grouped "1,234.5" turns into "1.234.5" and is refused, not read as 1234.5.
  for (char& c : t)
    if (c == separator || c == ',') c = '.';
  try {
    return StrToFloat(t);
  } catch (const EConvertError&) {
    throw EConvertError(FillIn(Translate("EditText", "'%1' ni veljavno število"), {text}));
  }
}

std::string GridCellFault(int row, const std::string& column, const std::string& text) {
  const std::string where = FillIn(Translate("EditText", "Vrstica %1, stolpec %2"), {std::to_string(row), column});
  std::string why;
  if (TrimBlanks(text).empty()) {
    why = Translate("EditText", "manjka število.");
  } else {
    why = FillIn(Translate("EditText", "'%1' ni število."), {Shortened(text, 30)});
  }
  return Translate("Editors", "napaka!") + "\n" + where + ": " + why;
}

std::string UnknownFormulaName(const std::string& formula) {
  std::string upper = formula;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  std::size_t i = 0;
  while (i < upper.size()) {
    if (!IsLetter(upper[i])) {
      ++i;
    } else if (const TMathFunctionName* f = MatchFunctionName(std::string_view(upper).substr(i))) {
      i += f->name.size();
    } else if (upper[i] == 'X' || upper[i] == 'E') {
      // x, and E: the constant or a number's exponent.
      ++i;
    } else {
      std::size_t end = i;
      while (end < upper.size() && IsLetter(upper[end])) ++end;
      return formula.substr(i, end - i);
    }
  }
  return {};
}

std::string FormulaFault(const std::string& fault, const std::string& element, const std::string& formula) {
  std::string text = fault + "\n" + element + ": '" + Shortened(formula, 60) + "'";
  const std::string unknown = UnknownFormulaName(formula);
  if (!unknown.empty()) text += "\n" + FillIn(Translate("EditText", "Neznano ime: '%1'"), {unknown});
  return text;
}
