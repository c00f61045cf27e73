#pragma once
// Numbers as the editor panels show and read them. The texts below are made
// and read with "."; a panel field shows its number with the system's
// decimal separator (ShownDecimal) and takes either a full stop or the
// system's separator when typed (TypedNumber). The point grid shows ".",
// as formulas do, and takes a comma too.
#include <string>

#include "platform/Exceptions.h"
#include "platform/Translate.h"

// A field whose text is not a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A store that ends without a message (a refused row of the point grid has
// shown its own).
class EAbort : public Exception {
 public:
  EAbort() : Exception("") {}
};

// The value a field refuses because the picture cannot hold it.
inline constexpr const char* kInvalidValue = VEZLA_NOOP("EditText", "Nepravilna vrednost!");

// The text read as a number: optional blanks around it, a sign, digits with
// one ".", an exponent. Anything else, or a value beyond the range of a
// double, raises EConvertError.
double StrToFloat(const std::string& text);

// The shortest text of the value with at most the given number of
// significant digits: fixed-point ("2.5", "100"), or with an exponent when
// the value needs more digits or is below 0.00001 ("1.5E-7", "1E20").
std::string FloatToStrGeneral(double value, int digits);

// The text with each "." made the system's decimal separator (the run
// setting), as the numbers on the axes are shown.
std::string ShownDecimal(std::string text);
// A typed number: as StrToFloat, with the system's decimal separator or a
// decimal comma taken for "." (a number holds no other commas). The message
// of a refusal quotes the text as typed.
double TypedNumber(const std::string& text);

// Why a point grid cell cannot be left: "napaka!", then the row as the
// grid counts it (from 1), the column's title, and what is wrong with the
// cell's text (none, or not a number; a long text is shortened).
std::string GridCellFault(int row, const std::string& column, const std::string& text);

// The first name in a formula that is neither x nor a function name, as the
// user wrote it ("q" in "x+q", "sinus" in "sinus(x)"): the word to put
// right when the formula is no formula. Empty when every name is known.
std::string UnknownFormulaName(const std::string& formula);

// A graph's formula fault as the user needs it: the fault's text, then the
// element's name and its formula (a long one shortened), and the unknown
// name when there is one.
std::string FormulaFault(const std::string& fault, const std::string& element, const std::string& formula);

// A point grid cell: the value rounded to 5 significant digits, then written
// with 2 decimals ("1.50", "-3.25", "1234.60"); "1.2346E5" when the whole
// part has more than 5 digits.
std::string PointCellText(double value);
