#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "Outcome.h"
#include "formula/MathFunctions.h"
#include "formula/MathParser.h"
#include "formula/MathParserErrors.h"
#include "formula/MathParserReader.h"
#include "formula/Real48.h"
#include "formula/Real48Ops.h"

namespace {
// A small random source that gives the same sequence with every standard
// library (the distributions of <random> are not specified to the bit).
class TDice {
 public:
  explicit TDice(std::uint64_t seed) : engine_(seed) {}
  unsigned Below(unsigned n) { return static_cast<unsigned>(engine_() % n); }
  bool Chance(unsigned percent) { return Below(100) < percent; }
  template <std::size_t N>
  const char* Pick(const char* const (&items)[N]) {
    return items[Below(N)];
  }

 private:
  std::mt19937_64 engine_;
};

// Random formulas from the grammar, written as a user might (any case,
// blanks, names with or without brackets, PI and E, odd number texts).
class TFormulaGenerator {
 public:
  explicit TFormulaGenerator(std::uint64_t seed) : dice_(seed) {}

  std::string Formula() { return Expression(0); }

  // A formula with one random fault: a character dropped, added or doubled.
  std::string Damaged() {
    std::string f = Formula();
    static const char* const extra[] = {"(", ")", "+", "-", "*", "/", "^", ".", "x", "2", "q", "e", " ", "\r"};
    const std::size_t at = dice_.Below(static_cast<unsigned>(f.size() + 1));
    switch (dice_.Below(3)) {
      case 0:
        if (!f.empty()) f.erase(at < f.size() ? at : f.size() - 1, 1);
        break;
      case 1:
        f.insert(at, dice_.Pick(extra));
        break;
      default:
        if (at < f.size()) f.insert(at, 1, f[at]);
        break;
    }
    return f;
  }

 private:
  // Texts are built by appending: GCC 12 warns falsely (-Wrestrict) about
  // "literal" + std::string.
  std::string Expression(int depth) {
    std::string s = Term(depth);
    for (unsigned n = dice_.Below(depth < 2 ? 3 : 1); n > 0; --n) {
      s += dice_.Chance(50) ? '+' : '-';
      s += Term(depth);
    }
    return s;
  }
  std::string Term(int depth) {
    std::string s = Power(depth);
    for (unsigned n = dice_.Below(depth < 2 ? 3 : 1); n > 0; --n) {
      s += dice_.Chance(50) ? '*' : '/';
      s += Power(depth);
    }
    return s;
  }
  std::string Power(int depth) {
    std::string s = Signed(depth);
    if (dice_.Chance(20)) {
      s += '^';
      s += Signed(depth + 1);
    }
    return s;
  }
  std::string Signed(int depth) {
    std::string s = dice_.Chance(15) ? "-" : "";
    s += Factor(depth);
    return s;
  }
  std::string Factor(int depth) {
    static const char* const names[] = {"abs", "SQRT", "sqr", "sin", "Cos", "arctan", "ln", "exp", "fact"};
    const unsigned choice = dice_.Below(depth > 3 ? 2 : 4);
    if (choice == 0) return dice_.Chance(70) ? (dice_.Chance(50) ? "x" : "X") : (dice_.Chance(50) ? "pi" : "e");
    if (choice == 1) return Number();
    std::string s = choice == 2 ? "" : dice_.Pick(names);
    if (choice == 2 || dice_.Chance(50)) {
      s += '(';
      s += Expression(depth + 1);
      s += ')';
    } else {
      if (dice_.Chance(50)) s += ' ';
      s += Factor(depth + 1);
    }
    return s;
  }
  std::string Number() {
    static const char* const odd[] = {".5", "5.", ".", "1.2.3", "2x", "0", "1e3", "2pi", "33", "34", "0.1",
                                      "1000000000000000000000000000000000000000", "0.00000000000000000000001",
                                      "18446744073709551616", "3.14159265358979323846264"};
    if (dice_.Chance(25)) return dice_.Pick(odd);
    std::string s = std::to_string(dice_.Below(dice_.Chance(50) ? 10 : 1000));
    if (dice_.Chance(40)) {
      s += '.';
      s += std::to_string(dice_.Below(10000));
    }
    return s;
  }

  TDice dice_;
};

const double kSamples[] = {0,     1,      -1,     0.5,     -0.5,  2,      -3,   0.001,     10,     -10,
                           3.7,   33,     34,     1e10,    -1e20, 1e-30,  100,  -100,      1e-40,  0.1,
                           1e38,  -7.25,  1e5,    3.14159, 1e-5,  -2,     4,    -0.333333, 12.5,   1e39};

// Evaluates with the compiled program (through the parser) and with the text
// reader, and reports the first x where they disagree.
void ExpectSameAsReader(const TMathParser& p) {
  for (double x : kSamples) {
    const std::string compiled = Outcome([&] { return p.Evaluate(x); });
    const std::string read = Outcome([&] { return ReadFormula(p.Prepared(), Fit48(x)); });
    ASSERT_EQ(compiled, read) << "'" << p.Prepared() << "' at x = " << x;
    ASSERT_EQ(TryOutcome(p, x), compiled) << "'" << p.Prepared() << "' at x = " << x;
  }
}
}  // namespace

TEST(FormulaProgram, RandomFormulasGiveWhatTheReaderGives) {
  TFormulaGenerator generator(20240601);
  int compiled = 0, prepared = 0;
  for (int i = 0; i < 6000; ++i) {
    const std::string text = i % 3 == 2 ? generator.Damaged() : generator.Formula();
    TMathParser p;
    try {
      p.Prepare(text);
    } catch (const EMathParser&) {
      continue;
    }
    if (p.IsEmpty()) continue;
    ++prepared;
    compiled += p.IsCompiled();
    SCOPED_TRACE(text);
    ExpectSameAsReader(p);
    if (HasFatalFailure()) return;
  }
  // Both kinds must really have been exercised: compiled formulas, and texts
  // that only the reader handles.
  EXPECT_GT(compiled, prepared / 2);
  EXPECT_LT(compiled, prepared);
}

TEST(FormulaProgram, ChosenFormulasGiveWhatTheReaderGives) {
  const std::string longest = "sin(x)*(" + std::string(60, '(') + "x" + std::string(60, ')') + ")";
  std::string chain = "x";
  while (chain.size() < 240) chain = "sin(x)*(" + chain + ")";
  std::string sum = "x";
  while (sum.size() < 250) sum += "+x";
  const std::string texts[] = {
      "sin(x)/x", "x^2", "2*x+1", "sqrt(x)*ln(x+1)", "exp(-x*x/2)", "abs(sin(x))^0.5", "fact(5)*x",
      "1/x)+(1", "ln(x)2", "x+1/0", "1/0+x", "(1/0)*x", "x^(1/0)", "(-8)^(1/3)+x", "x*(-8)^(1/3)",
      "1" + std::string(39, '0') + "+x", "x+1" + std::string(39, '0'), "x/(x-x)", "fact(x)", "fact(-x)",
      "2-x", "2/x", "2^x", "x-2", "x/2", "x^2", "x-x*2", "(x+1)-(x*2)", "(x+1)/(x*2)", "(x+1)^(x*2)",
      "-x", "-(-x)", "sqr x^2", "(x)", "((((x))))", longest, chain, sum,
      "e^x", "pi*x^2", "x^-1", "(-x)^3", "(-x)^x", "0^x", "x^0", "sqrt(x-1)", "arctan(x)*cos(x)",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    TMathParser p;
    p.Prepare(text);
    ExpectSameAsReader(p);
  }
}

TEST(FormulaProgram, OnlyWellFormedTextsCompile) {
  struct Row {
    std::string text;
    bool compiles;
  } rows[] = {
      {"x", true},      {"2X", true},     {"sin x^2", true}, {"1/0", true},    {"X2", false},
      {"x+", false},    {"()", false},    {")x(", false},    {"x+q", false},   {"1/x)+(1", false},
      {"sin-x", false}, {"x\r", false},   {"(x)", true},
  };
  for (const Row& r : rows) {
    TMathParser p;
    p.Prepare(r.text);
    EXPECT_EQ(p.IsCompiled(), r.compiles) << r.text;
  }
}

// Constant parts are computed ahead with the operations of the evaluation,
// so they stay bit for bit what the reader computes; parts that raise are
// left to raise at every evaluation.
TEST(FormulaProgram, ConstantPartsComputedAhead) {
  struct Row {
    const char* text;
    std::size_t nodes;
  } rows[] = {
      {"fact(5)*x", 1},     // x times 120
      {"2^3^2+x", 1},       // 64 plus x
      {"sin(2)/3*x", 1},    // one constant
      {"x+1/0", 3},         // the division stays, with its constant operand as a node
      {"(-8)^(1/3)*x", 3},  // the power stays
      {"-x", 1},
      {"sin(x)", 1},
      {"sin(x)/x", 2},
  };
  for (const Row& r : rows) {
    TMathParser p;
    p.Prepare(r.text);
    ASSERT_TRUE(p.IsCompiled()) << r.text;
    EXPECT_EQ(p.Program().Size(), r.nodes) << r.text;
    ExpectSameAsReader(p);
  }
}

// Copies and moves keep their own working program.
TEST(FormulaProgram, CopiesAndMoves) {
  TMathParser a;
  a.Prepare("sin(x)*x+x^2-1/(x+3)");
  TMathParser copy(a);
  TMathParser assigned;
  assigned.Prepare("x");
  assigned = a;
  a.Prepare("x+1");  // the copies must not follow the original
  const double expected = [] {
    TMathParser fresh;
    fresh.Prepare("sin(x)*x+x^2-1/(x+3)");
    return fresh.Evaluate(1.5);
  }();
  EXPECT_EQ(copy.Evaluate(1.5), expected);
  EXPECT_EQ(assigned.Evaluate(1.5), expected);
  TMathParser moved(std::move(copy));
  EXPECT_EQ(moved.Evaluate(1.5), expected);
  EXPECT_EQ(a.Evaluate(1.5), 2.5);
}

// Number texts: the value of the decimal, rounded once to long double and
// then to the 6-byte real, whatever way it is converted.
TEST(FormulaProgram, NumberTextsMatchAFullDecimalConversion) {
  TDice dice(7);
  for (int i = 0; i < 20000; ++i) {
    std::string run;
    const unsigned digits = 1 + dice.Below(i % 4 == 0 ? 45 : 21);
    const unsigned point = dice.Below(digits + 2);
    for (unsigned d = 0; d < digits; ++d) {
      if (d == point) run += '.';
      run += static_cast<char>('0' + dice.Below(10));
    }
    if (point == digits) run += '.';
    SCOPED_TRACE(run);
    const long double full = std::strtold(run.c_str(), nullptr);
    ASSERT_EQ(Outcome([&] { return NumberRunValue(run); }), Outcome([&] { return Round48(full); }));
  }
  const char* edges[] = {"18446744073709551615", "18446744073709551616", "0.000000000000000000000000001",
                         "0.0000000000000000000000000001", "170141183460469231731687303715884105727",
                         "0.0000000000000000000000000000000000000029387358770557187699218413430556141945"};
  for (const char* run : edges) {
    SCOPED_TRACE(run);
    EXPECT_EQ(Outcome([&] { return NumberRunValue(run); }),
              Outcome([&] { return Round48(std::strtold(run, nullptr)); }));
  }
}

// Brackets and function names nest at most kMaxNesting levels, in the text
// reader and in the compiler alike. A deeper text of any length is a formula
// error, found in reading order, and never exhausts the stack.
TEST(FormulaNesting, DeepTextsAreAFormulaError) {
  const std::string tooDeep = "EMathParser: Pregloboko gnezdena formula",
                    zeroDivide = "EZeroDivide: Floating point division by zero";
  auto brackets = [](int n) { return std::string(n, '(') + "X" + std::string(n, ')'); };
  auto repeated = [](const char* text, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += text;
    return s;
  };
  auto names = [&](const char* name, int n) { return repeated(name, n) + "X"; };
  struct Row {
    const char* name;
    std::string text;
    double x;
    std::string expected;
  } rows[] = {
      {"brackets at the limit", brackets(kMaxNesting), 2, ValueOutcome(2)},
      {"one bracket more", brackets(kMaxNesting + 1), 2, tooDeep},
      {"names at the limit", names("ABS", kMaxNesting), -2, ValueOutcome(2)},
      {"one name more", names("ABS", kMaxNesting + 1), -2, tooDeep},
      {"names and brackets at the limit", repeated("SQR(", kMaxNesting / 2) + "X" + repeated(")", kMaxNesting / 2), 1,
       ValueOutcome(1)},
      {"names and brackets past it", repeated("SQR(", kMaxNesting / 2) + "(X)" + repeated(")", kMaxNesting / 2), 1,
       tooDeep},
      {"100 000 brackets", brackets(100000), 2, tooDeep},
      {"100 000 brackets never closed", std::string(100000, '('), 2, tooDeep},
      {"100 000 names", names("SIN", 100000), 2, tooDeep},
      {"a math error read first", "1/X+" + brackets(100000), 0, zeroDivide},
      {"the nesting read first", brackets(100000) + "+1/X", 0, tooDeep},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Outcome([&] { return ReadFormula(r.text, r.x); }), r.expected);
    // A text that compiles gives what the reader gives; one too deep does not.
    TFormulaProgram program;
    if (program.Compile(r.text))
      EXPECT_EQ(Outcome([&] { return Raising(program.Run(r.x)); }), r.expected);
    else
      EXPECT_EQ(TakeMathFault(), TMathFault::None);
  }
  EXPECT_TRUE(TFormulaProgram().Compile(brackets(kMaxNesting)));
  EXPECT_FALSE(TFormulaProgram().Compile(brackets(kMaxNesting + 1)));

  // The deepest formula that fits in 255 characters stays well inside.
  TMathParser p;
  p.Prepare(brackets(127));
  EXPECT_EQ(p.Prepared().size(), 255u);
  EXPECT_TRUE(p.IsCompiled());
  EXPECT_EQ(p.Evaluate(3), 3);
}
