// The number texts of the editor panels: general format, point grid cells
// and reading typed numbers.
#include <gtest/gtest.h>

#include <string>

#include "editing/EditText.h"

namespace {

// Checks the texts that pass between numbers and the editor panels, in both directions, and the
// messages shown when an input is refused. Each test walks a table of inputs with the exact text
// or value expected, so a change in rounding or wording shows up as a failed row. The tests share
// no state and can run in any order.
struct GeneralCase {
  double value;
  int digits;
  const char* text;
};

TEST(EditText, GeneralFormat) {
  // The second number counts significant digits, not decimals. Rounding can add a digit: at 5
  // digits 99999.5 becomes 100000, which needs six, so the text is 1E5, while 9.99996 still fits
  // as 10.
  const GeneralCase cases[] = {
      {0, 15, "0"},           {100, 15, "100"},          {100.5, 15, "100.5"},
      {2.5, 5, "2.5"},        {-250, 15, "-250"},        {0.025 * 100, 5, "2.5"},
      {1.0 / 3, 5, "0.33333"}, {1.0 / 3, 15, "0.333333333333333"},
      {123456, 5, "1.2346E5"}, {99999.5, 5, "1E5"},       {0.00001, 5, "0.00001"},
      {0.0000015, 5, "1.5E-6"}, {-6.5, 5, "-6.5"},         {1e20, 15, "1E20"},
      {9.99996, 5, "10"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatToStrGeneral(c.value, c.digits), c.text) << c.value << " / " << c.digits;
}

TEST(EditText, PointCells) {
  // Values are cut to five significant digits before two decimals are written: 1234.567 becomes
  // 1234.6, then 1234.60. A negative value that rounds to zero loses its minus.
  const std::pair<double, const char*> cases[] = {
      {0, "0.00"},        {1.5, "1.50"},          {-3.25, "-3.25"},    {1234.567, "1234.60"},
      {0.001234, "0.00"}, {-0.001, "0.00"},       {2.005, "2.01"},     {99999, "99999.00"},
      {123456, "1.2346E5"}, {12.3456789, "12.35"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(PointCellText(value), text) << value;
}

TEST(EditText, ReadsNumbersAndRefusesTheRest) {
  const std::pair<const char*, double> good[] = {
      {"2.5", 2.5}, {" -250 ", -250}, {"+3", 3}, {"1E3", 1000}, {".5", 0.5}, {"5.", 5}};
  for (const auto& [text, value] : good) EXPECT_EQ(StrToFloat(text), value) << text;
  // A decimal comma, trailing letters and a number too large for a double are all refused, as is
  // blank text.
  for (const char* bad : {"", " ", "abc", "1,5", "2.5x", "1e999", "--1", "."}) {
    try {
      StrToFloat(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const EConvertError& e) {
      // The message quotes the text exactly as typed, spaces included.
      EXPECT_EQ(e.Message(), std::string("'") + bad + "' ni veljavno število");
    }
  }
}

}  // namespace

TEST(EditText, GridCellFaultsNameTheCellAndShortenLongTexts) {
  const struct {
    int row;
    const char* column;
    const char* text;
    const char* message;
  } rows[] = {
      {1, "X", "", "napaka!\nVrstica 1, stolpec X: manjka število."},
      {12, "Y", "  ", "napaka!\nVrstica 12, stolpec Y: manjka število."},
      {3, "Y", "1,2,3", "napaka!\nVrstica 3, stolpec Y: '1,2,3' ni število."},
      // Thirty characters, not bytes, of a longer text.
      {2, "X", "čžščžščžščžščžščžščžščžščžščžšxyz",
       "napaka!\nVrstica 2, stolpec X: 'čžščžščžščžščžščžščžščžščžščžš…' ni število."},
  };
  for (const auto& r : rows) EXPECT_EQ(GridCellFault(r.row, r.column, r.text), r.message) << r.text;
}

TEST(EditText, TheUnknownNameOfAFormula) {
  // Known names match at the start of a word and the rest is reported, so sinus gives us. The E in
  // 2E3 belongs to the number.
  const struct {
    const char* formula;
    const char* unknown;
  } rows[] = {
      {"x+q", "q"},          {"sin(x)/x", ""},     {"sinus(x)", "us"},  {"SQRT(x)+sqr(x)", ""},
      {"2E3*x+exp(x)", ""},  {"x*y", "y"},         {"abs(x)+Pi", "Pi"}, {"arctan(x)+ln(x)+fact(3)", ""},
      {"1/0", ""},           {"", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(UnknownFormulaName(r.formula), r.unknown) << r.formula;
}

TEST(EditText, FormulaFaultsNameTheGraphAndTheWord) {
  EXPECT_EQ(FormulaFault("Napaka v formuli", "Funkcija 2", "x+q"),
            "Napaka v formuli\nFunkcija 2: 'x+q'\nNeznano ime: 'q'");
  // Without an unknown name the third line is left out.
  EXPECT_EQ(FormulaFault("Manjka zaklepaj", "Funkcija", "(x"), "Manjka zaklepaj\nFunkcija: '(x'");
  // Formulas are cut to 60 characters plus an ellipsis.
  EXPECT_EQ(FormulaFault("Napaka v funkciji", "F", std::string(70, '1')),
            "Napaka v funkciji\nF: '" + std::string(60, '1') + "…'");
}
