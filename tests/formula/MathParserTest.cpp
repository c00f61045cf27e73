/*
 * Tests the two steps of TMathParser: Prepare brings a typed formula into a normal form or refuses
 * it, and Evaluate then computes that form for an x. A successful Prepare does not promise a
 * value, since some faults show up only when the formula is evaluated. Most evaluation tables go
 * through the helper Evaluated, which returns a value or an error as text, so both kinds of result
 * share one table column. The last test looks at the exception types themselves, because callers
 * may catch math errors and formula errors separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Outcome.h"
#include "formula/MathParser.h"
#include "formula/MathParserReader.h"
#include "formula/Real48.h"

namespace {
// Evaluates a formula through the parser and, separately, through the text
// reader alone; the two must agree on every row.
std::string Evaluated(const std::string& formula, double x) {
  TMathParser p;
  // This call is outside Outcome, so a text that Prepare refuses throws out of the helper and ends
  // the test. Tables for Evaluated must hold texts that Prepare accepts.
  p.Prepare(formula);
  const std::string compiled = Outcome([&] { return p.Evaluate(x); });
  EXPECT_EQ(TryOutcome(p, x), compiled) << "raised and returned faults differ for " << formula;
  // An empty formula leaves the reader nothing to compare; the parser's own "not prepared" error
  // is then the whole result.
  if (!p.IsEmpty()) {
    // Rounding x inside the lambda lets an x such as 1e39 give its overflow as text, and before
    // the formula is read, which is the order the parser must follow too.
    const std::string read = Outcome([&] { return ReadFormula(p.Prepared(), Round48(x)); });
    EXPECT_EQ(compiled, read) << "compiled and read differ for " << formula;
  }
  return compiled;
}

// A successful Prepare yields the dummy 0.0, so the result V(0) means "accepted" and says nothing
// about the formula's value.
std::string PrepareError(const std::string& formula) {
  TMathParser p;
  return Outcome([&] {
    p.Prepare(formula);
    return 0.0;
  });
}

// The cast to double keeps more bits than a 6-byte real has, so an inexact expected value must go
// through Round48 before it comes here.
std::string V(long double v) { return ValueOutcome(static_cast<double>(v)); }
const std::string kPi = "3.1415926535897932385";
const std::string kE = "2.718281828";
}  // namespace

// The rows also fix the order of the steps: blanks go before the leading plus is looked for, so "
// +x" becomes "X". An E directly before an X is left alone, which keeps EXP intact; in "eex" the
// first E is written out and the second stays. Constants are replaced as plain text, so "2pi"
// becomes the single number 23.1415926535897932385.
TEST(MathParserPrepare, NormalisesTheText) {
  struct Row {
    const char* name;
    std::string in, prepared;
  } rows[] = {
      {"empty", "", ""},
      {"only blanks", "   ", ""},
      {"blanks removed", "  x  + 1 ", "X+1"},
      {"letters upper-cased", "sin(x)+Cos(X)", "SIN(X)+COS(X)"},
      {"other bytes unchanged", "x+\xC4\x8D", "X+\xC4\x8D"},
      {"leading plus dropped", "+x", "X"},
      {"lone plus leaves nothing", "+", ""},
      {"blank before the plus goes first", " +x", "X"},
      {"only the first plus", "+(+x)", "(+X)"},
      {"PI in any case", "pi+Pi+pI", kPi + "+" + kPi + "+" + kPi},
      {"digit before PI joins it", "2pi", "2" + kPi},
      {"PIPI", "PIPI", kPi + kPi},
      {"E written out", "e", kE},
      {"digits around E join it", "1e3", "1" + kE + "3"},
      {"E before X stays", "exp(x)", "EXP(X)"},
      {"EX stays", "ex", "EX"},
      {"only the E before X stays", "eex", kE + "EX"},
      {"E in last position", "xe", "X" + kE},
      {"PI then E", "pie", kPi + kE},
      {"brackets only counted", ")x(", ")X("},
      {"blank between operators", "x - 1", "X-1"},
      {"power then minus passes", "2^-1", "2^-1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TMathParser p;
    p.Prepare(r.in);
    EXPECT_EQ(p.Prepared(), r.prepared);
    EXPECT_EQ(p.IsEmpty(), r.prepared.empty());
  }
}

TEST(MathParserPrepare, CutsAt255Characters) {
  struct Row {
    const char* name;
    std::string in, prepared;
  } rows[] = {
      // The input is cut before anything else: the ")" past 255 never counts.
      {"input cut first", std::string(254, '1') + "+)", std::string(254, '1') + "+"},
      {"growth cut", "PI*PI*PI*PI*PI*PI*PI*PI*PI*PI*PI*PI*PI",
       (kPi + "*" + kPi + "*" + kPi + "*" + kPi + "*" + kPi + "*" + kPi + "*" + kPi + "*" + kPi + "*" +
        kPi + "*" + kPi + "*" + kPi + "*" + kPi)
           .substr(0, 255)},
      // An earlier replacement pushes "PI" across the limit: the cut takes the
      // I away before the P could be replaced.
      {"PI split by the cut", "PI" + std::string(233, '1') + "PI", kPi + std::string(233, '1') + "P"},
      // Here the X after the last E was cut away, so that E is last and is
      // replaced (and cut again).
      {"E whose X was cut", "E" + std::string(243, '1') + "EX", kE + std::string(243, '1') + "2"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TMathParser p;
    p.Prepare(r.in);
    EXPECT_EQ(p.Prepared(), r.prepared);
    EXPECT_LE(p.Prepared().size(), 255u);
  }
}

// Brackets are compared by number before neighbouring operators are looked at, so "(2*-x" reports
// the missing bracket. The pair test sees the text without blanks but with its leading plus, which
// is why "2* -x" and "++x" both fail.
TEST(MathParserPrepare, Errors) {
  const std::string close = "EMathParser: Manjka zaklepaj", open = "EMathParser: Manjka oklepaj",
                    pair = "EMathParser: Napaka v funkciji";
  struct Row {
    const char* name;
    std::string in, expected;
  } rows[] = {
      {"more open than close", "((x)", close},
      {"more close than open", "x)", open},
      {"brackets are tested before pairs", "(2*-x", close},
      {"times minus", "2*-x", pair},
      {"blank removed before the pair test", "2* -x", pair},
      {"minus point", "x-.5", pair},
      {"minus minus", "x--1", pair},
      {"double plus, before the leading plus goes", "++x", pair},
      {"divide times", "x/*2", pair},
      {"point point", "1..2", pair},
      {"point plus", "1.+2", pair},
  };
  for (const Row& r : rows) EXPECT_EQ(PrepareError(r.in), r.expected) << r.name;
  // Near misses of the pairs above: a digit between minus and point, and a minus right after an
  // opening bracket, are accepted.
  EXPECT_EQ(PrepareError("x-0.5"), V(0));
  EXPECT_EQ(PrepareError("(-x)"), V(0));
}

TEST(MathParserPrepare, AFailureLeavesTheParserEmpty) {
  TMathParser p;
  p.Prepare("x+1");
  // The earlier "x+1" must not survive a failed Prepare, or Evaluate would quietly answer for the
  // old formula.
  EXPECT_THROW(p.Prepare("((x"), EMathParser);
  EXPECT_TRUE(p.IsEmpty());
  EXPECT_EQ(Outcome([&] { return p.Evaluate(1); }), "Exception: Function not prepared!");
  p.Prepare("x*2");
  EXPECT_EQ(p.Evaluate(4), 8);
  // The argument may be the parser's own string, so Prepare must not clear its text before it has
  // read the argument.
  p.Prepare(p.Prepared());  // its own text, prepared again
  EXPECT_EQ(p.Prepared(), "X*2");
  EXPECT_EQ(p.Evaluate(4), 8);
}

// The minus belongs to the factor, so -x^2 at 3 is (-3)^2 = 9, and powers group from the left, so
// 2^3^2 is 8^2 = 64 and not 512. A run of digits, points and X that is no proper number counts as
// 0: "2.5X3+1" gives 0 + 1 = 1. The halfway row adds 2^-40 to 1, half of the last place, and must
// reach 1 + 2^-39.
TEST(MathParserEvaluate, GrammarAndBinding) {
  struct Row {
    const char* name;
    const char* formula;
    double x;
    std::string expected;
  } rows[] = {
      {"minus binds to the factor before the power", "-x^2", 3, V(9)},
      {"minus two squared", "-2^2", 0, V(4)},
      {"powers go left to right", "2^3^2", 0, V(64)},
      {"negative exponent", "2^-1", 0, V(0.5)},
      {"exponent minus binds to its factor", "2^-1^2", 0, V(0.25)},
      {"division left to right", "8/2/2", 0, V(2)},
      {"subtraction left to right", "2-3-4", 0, V(-5)},
      {"product before sum", "1+2*3", 0, V(7)},
      {"power before product", "2*3^2", 0, V(18)},
      {"brackets", "(1+2)*3", 0, V(9)},
      {"leading minus on a product", "-3*2", 0, V(-6)},
      {"minus of a bracket", "-(x-5)", 2, V(3)},
      {"name takes a factor: power applies after", "sqr x^2", 3, V(81)},
      {"name without brackets", "sqr3", 0, V(9)},
      {"SQRT is found before SQR", "sqrt16", 0, V(4)},
      {"nested names", "sqrsqrt x", 7, V(Round48(static_cast<long double>(Round48(std::sqrt(7.0L))) * Round48(std::sqrt(7.0L))))},
      {"number runs: .5", ".5", 0, V(0.5)},
      {"number runs: 5.", "5.", 0, V(5)},
      {"number runs: point alone", ".", 0, V(0)},
      {"number runs: second point", "1.2.3", 0, V(0)},
      {"number runs: digit then X", "2X", 7, V(0)},
      {"number runs: X inside", "2.5X3+1", 7, V(1)},
      {"2PI", "2PI", 0, V(Round48(23.1415926535897932385L))},
      {"1E3", "1E3", 0, V(Round48(12.7182818283L))},
      {"E", "E", 0, V(Round48(2.718281828L))},
      {"PI", "pi", 0, V(Round48(3.1415926535897932385L))},
      {"decimal rounded once", "0.1", 0, V(Round48(0.1L))},
      {"x is rounded to the 6-byte real", "x", 0.1, V(Round48(0.1L))},
      {"halfway sum goes away from zero", "1+0.0000000000009094947017729282379150390625", 0,
       V(1 + std::ldexp(1.0L, -39))},
      {"zero to any power", "0^0", 0, V(0)},
      {"zero to a negative power", "0^-1", 0, V(0)},
      {"negative base, odd exponent", "(-2)^3", 0, V(-8)},
      {"negative base, negative odd exponent", "(-2)^-3", 0, V(-0.125)},
      {"negative base, even exponent", "(-2)^2", 0, V(4)},
      {"negative base, whole exponent written with a point", "(-2)^2.0", 0, V(4)},
      {"underflow is 0", "2^-200", 0, V(0)},
      {"negation of zero", "-x", 0, V(0)},
  };
  for (const Row& r : rows) EXPECT_EQ(Evaluated(r.formula, r.x), r.expected) << r.name;
}

// Both writings are evaluated and compared with each other, so the test needs no expected numbers;
// the x values cover negative, zero and positive arguments.
TEST(MathParserEvaluate, SameValuesForEquivalentWritings) {
  struct Row {
    const char* a;
    const char* b;
  } rows[] = {
      {"sin x", "SIN(X)"}, {"sinx", "SIN(X)"}, {"x^2", "X ^ 2"}, {"exp(x)", "EXP X"}, {"pi*x", "PI * x"},
  };
  for (const Row& r : rows)
    for (double x : {-2.5, 0.0, 0.75, 3.0})
      EXPECT_EQ(Evaluated(r.a, x), Evaluated(r.b, x)) << r.a << " / " << r.b << " at " << x;
}

TEST(MathParserEvaluate, Functions) {
  auto ref = [](long double v) { return V(Round48(v)); };
  // FACT tests the sign before it cuts off the fraction: -0.5 raises, although it would truncate
  // to 0 and give 1, while 3.7 becomes 3 and gives 6. 18! is exact because it contains the factor
  // 2^16, and the rest needs only 37 bits of the 40-bit mantissa.
  struct Row {
    const char* name;
    const char* formula;
    double x;
    std::string expected;
  } rows[] = {
      {"ABS", "abs(x)", -3.5, V(3.5)},
      {"SQRT", "sqrt(x)", 2, ref(std::sqrt(2.0L))},
      {"SQRT of 0", "sqrt(x)", 0, V(0)},
      {"SQR", "sqr(x)", 1.5, V(2.25)},
      {"SIN", "sin(x)", 1, ref(sinl(1.0L))},
      {"COS", "cos(x)", 1, ref(cosl(1.0L))},
      {"COS of 0", "cos(x)", 0, V(1)},
      {"ARCTAN", "arctan(x)", 1, ref(atanl(1.0L))},
      {"LN", "ln(x)", 10, ref(logl(10.0L))},
      {"LN of 1", "ln(x)", 1, V(0)},
      {"EXP", "exp(x)", 1, ref(expl(1.0L))},
      {"EXP of a large negative is 0", "exp(x)", -100, V(0)},
      {"FACT truncates", "fact(3.7)", 0, V(6)},
      {"FACT of 0", "fact(0)", 0, V(1)},
      {"FACT below 2", "fact(1.9)", 0, V(1)},
      {"FACT of a small negative fraction", "fact(x)", -0.5,
       "ENegativeFact: Negativna fakulteta"},
      {"FACT of 18 is exact", "fact(18)", 0, V(6402373705728000.0L)},
  };
  for (const Row& r : rows) EXPECT_EQ(Evaluated(r.formula, r.x), r.expected) << r.name;

  // 33! with a rounding after every step: close to 8.68E36, a 6-byte value.
  TMathParser p;
  p.Prepare("fact(33)");
  const double f33 = p.Evaluate(0);
  // One rounding is off by at most 2^-40 in relative terms, about 9.1e-13, so some 33 of them stay
  // near 3e-11, inside the tolerance of 1e-10.
  EXPECT_NEAR(f33 / 8.68331761881188649551819440128e36, 1, 1e-10);
  EXPECT_TRUE(IsReal48(f33));
}

TEST(MathParserEvaluate, Errors) {
  const std::string formula = "EMathParser: Napaka v formuli", notPrepared = "Exception: Function not prepared!",
                    zeroDivide = "EZeroDivide: Floating point division by zero",
                    invalid = "EInvalidOp: Invalid floating point operation",
                    overflow = "EOverflow: Floating point overflow",
                    fact = "ENegativeFact: Negativna fakulteta",
                    power = "ENegativePower: Negativna osnova potence";
  // These texts pass Prepare, often because it only counts brackets: "1/x)+(1" has one of each. At
  // x = 2 the reader gets 0.5 and then stops at the stray bracket; at x = 0 the division fails
  // first. 34! is about 2.95e38, past the limit near 1.7e38, while 33! still fits. An empty
  // formula is reported before x is rounded, but a faulty one after it.
  struct Row {
    const char* name;
    std::string formula;
    double x;
    std::string expected;
  } rows[] = {
      {"empty text", "", 1, notPrepared},
      {"lone plus", "+", 1, notPrepared},
      {"X then digit", "X2", 1, formula},
      {"brackets in the wrong order", ")x(", 1, formula},
      {"operand missing at the end", "x+", 1, formula},
      {"name without argument", "sin", 1, formula},
      {"empty brackets", "()", 1, formula},
      {"unknown name", "x+q", 1, formula},
      {"minus after a name", "sin-x", 1, formula},
      {"plus inside a bracket", "(+x)", 1, formula},
      {"EX is no name", "ex", 1, formula},
      {"a carriage return is a stray character", "x\r+1", 1, formula},
      {"a carriage return at the end", "x\r", 1, formula},
      {"division by zero", "1/x", 0, zeroDivide},
      {"zero by zero", "0/x", 0, invalid},
      {"division by a zero constant", "x/0", 1, zeroDivide},
      {"logarithm of 0", "ln(x)", 0, invalid},
      {"logarithm of a negative", "ln(x)", -1, invalid},
      {"square root of a negative", "sqrt(x)", -1, invalid},
      {"FACT from 34 overflows", "fact(34)", 0, overflow},
      {"FACT of a huge value overflows", "fact(x)", 1e30, overflow},
      {"FACT of a negative", "fact(-1)", 0, fact},
      {"negative base, fractional exponent", "(-8)^(1/3)", 0, power},
      {"negative x, square root as power", "x^0.5", -4, power},
      {"exponential overflows", "exp(x)", 100, overflow},
      {"product overflows", "x*x", 1e20, overflow},
      {"power overflows", "10^100", 0, overflow},
      {"number text beyond the range", "1" + std::string(39, '0'), 0, overflow},
      {"x beyond the range", "x", 1e39, overflow},
      // Reading goes left to right: a math error met before the faulty place
      // comes first, elsewhere the formula error.
      {"math error before the leftover", "1/x)+(1", 0, zeroDivide},
      {"leftover when the math succeeds", "1/x)+(1", 2, formula},
      {"math error before the stray digit", "ln(x)2", 0, invalid},
      {"first math error wins", "1/x+fact(-1)", 0, zeroDivide},
      {"first math error wins, other order", "fact(-1)+1/x", 0, fact},
      {"error inside a constant part stays", "x+1/0", 5, zeroDivide},
      {"math error before an unknown name", "ln(x)+q", 0, invalid},
      {"math error before a missing operand", "1/x+sin", 0, zeroDivide},
      {"unknown name before a math error", "q+ln(x)", 0, formula},
      // Operations whose result does not depend on one operand still pass
      // that operand's error on.
      {"zero base, failing exponent", "0^ln(x)", 0, invalid},
      {"base one, failing exponent", "1^ln(x)", -1, invalid},
      {"failing base, exponent zero", "ln(x)^0", 0, invalid},
      {"negative base, failing exponent", "(-8)^(1/x)", 0, zeroDivide},
      {"zero times a failure", "0*ln(x)", 0, invalid},
      {"FACT of a failure", "fact(ln(x))", 0, invalid},
      {"FACT of a failure, a huge value beside it", "fact(1/x)+fact(x)", 0, zeroDivide},
      {"empty text, x beyond the range", "", 1e39, notPrepared},
      {"x beyond the range before a formula error", "x+q", 1e39, overflow},
  };
  for (const Row& r : rows) EXPECT_EQ(Evaluated(r.formula, r.x), r.expected) << r.name;
}

TEST(MathParserEvaluate, ErrorFamilies) {
  TMathParser p;
  p.Prepare("1/x");
  EXPECT_THROW(p.Evaluate(0), EMathError);
  EXPECT_EQ(p.Evaluate(4), 0.25);  // an error leaves the parser as it was
  p.Prepare("x+q");
  // EXPECT_THROW with EMathParser would also pass if that type were derived from EMathError.
  // Catching EMathError first shows that the two families are separate.
  try {
    p.Evaluate(1);
    FAIL();
  } catch (const EMathError&) {
    FAIL() << "a formula error is no math error";
  } catch (const EMathParser&) {
  }
  // The formula language's own errors, such as a negative factorial, belong to the math family as
  // well, not just the floating point ones.
  p.Prepare("fact(-1)");
  EXPECT_THROW(p.Evaluate(1), EMathError);
  p.Prepare("");
  // The handler for the general Exception stands last, so an error of either family would reach
  // its own handler first and fail the test.
  try {
    p.Evaluate(1);
    FAIL();
  } catch (const EMathParser&) {
    FAIL() << "not prepared is neither family";
  } catch (const EMathError&) {
    FAIL() << "not prepared is neither family";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Function not prepared!");
  }
}
