// Formula evaluation: nanoseconds per evaluation of the compiled program, of
// hand-written C++ that performs the same 6-byte operations, and of the text
// reader alone; and the time to prepare (and compile) each formula.
//
// The hand-written functions are written twice over one template: with the
// operations the evaluator uses (the reference the ratio is taken against),
// and with each operation spelt out as defined, long double plus Round48,
// to show what the double-precision operations save. Before anything is timed, both are checked to
// give the evaluator's results bit for bit, errors included.
//
// Then samples of formulas inside and outside their domain, taken as a graph
// takes them, without exceptions: a failing sample should cost no more than
// about a good one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "formula/MathErrors.h"
#include "formula/MathFunctions.h"
#include "formula/MathParser.h"
#include "formula/MathParserReader.h"
#include "formula/Real48Ops.h"

namespace {
// The operations as the evaluator performs them: the quiet forms, which give
// NaN and record the fault; the case functions raise it once at the end.
struct TFastOps {
  static double Add(double a, double b) { return quiet::Add48(a, b); }
  static double Sub(double a, double b) { return quiet::Sub48(a, b); }
  static double Mul(double a, double b) { return quiet::Mul48(a, b); }
  static double Div(double a, double b) { return quiet::Div48(a, b); }
  static double Sqrt(double a) { return quiet::Sqrt48(a); }
  static double Neg(double a) { return Neg48(a); }
  static double Fit(double x) { return quiet::Fit48(x); }
  static double Sin(double a) { return quiet::Sin48(a); }
  static double Cos(double a) { return quiet::Cos48(a); }
  static double Arctan(double a) { return quiet::Arctan48(a); }
  static double Ln(double a) { return quiet::Ln48(a); }
  static double Exp(double a) { return quiet::Exp48(a); }
  static double Pow(double b, double e) { return quiet::Power48(b, e); }
};

// The same operations written out as defined: long double, then Round48,
// the elementary functions too.
struct TLongDoubleOps {
  static double Add(double a, double b) { return Round48(static_cast<long double>(a) + b); }
  static double Sub(double a, double b) { return Round48(static_cast<long double>(a) - b); }
  static double Mul(double a, double b) { return Round48(static_cast<long double>(a) * b); }
  static double Div(double a, double b) {
    if (b == 0) {
      if (a == 0) throw EInvalidOp();
      throw EZeroDivide();
    }
    return Round48(static_cast<long double>(a) / b);
  }
  static double Sqrt(double a) {
    if (a < 0) throw EInvalidOp();
    return Round48(std::sqrt(static_cast<long double>(a)));
  }
  static double Neg(double a) { return Round48(-static_cast<long double>(a)); }
  static double Fit(double x) { return Round48(static_cast<long double>(x)); }
  static double Sin(double a) { return Round48(sinl(a)); }
  static double Cos(double a) { return Round48(cosl(a)); }
  static double Arctan(double a) { return Round48(atanl(a)); }
  static double Ln(double a) {
    if (a <= 0) throw EInvalidOp();
    return Round48(logl(a));
  }
  static double Exp(double a) { return Round48(expl(a)); }
  static double Pow(double b, double e) {
    if (b > 0) return Round48(expl(e * logl(b)));
    if (b == 0) return 0;
    if (e != std::trunc(e)) throw ENegativePower();
    const double r = Round48(expl(e * logl(-b)));
    return std::fmod(e, 2.0) != 0 ? Neg(r) : r;
  }
};

// Each function follows its formula's reading exactly: the same operations on
// the same operands in the same order (x^2 is the power, not x*x; constant
// parts are the constants the evaluator computes ahead, e.g. fact(5) = 120).
template <class Op>
double SinXOverX(double x) {
  x = Op::Fit(x);
  return Op::Div(Op::Sin(x), x);
}
template <class Op>
double XSquared(double x) {
  x = Op::Fit(x);
  return Op::Pow(x, 2);
}
template <class Op>
double Linear(double x) {
  x = Op::Fit(x);
  return Op::Add(Op::Mul(2, x), 1);
}
template <class Op>
double SqrtTimesLn(double x) {
  x = Op::Fit(x);
  return Op::Mul(Op::Sqrt(x), Op::Ln(Op::Add(x, 1)));
}
template <class Op>
double Gauss(double x) {
  x = Op::Fit(x);
  return Op::Exp(Op::Div(Op::Mul(Op::Neg(x), x), 2));
}
template <class Op>
double RootOfAbsSin(double x) {
  x = Op::Fit(x);
  return Op::Pow(std::fabs(Op::Sin(x)), 0.5);
}
template <class Op>
double FactTimesX(double x) {
  x = Op::Fit(x);
  return Op::Mul(120, x);
}

const char* const kLongFormula =
    "sin(x)*cos(x/2)+sqrt(abs(x)+1)*ln(x*x+2)-exp(-x*x/10)+arctan(x)^2/(1+x^2)+3.5*x^3-2.25*x^2"
    "+0.75*x-1+sqr(sin(2*x))+fact(4)/(x*x+3)-abs(x-0.5)*cos(3*x)/(2+sin(x)^2)";

template <class Op>
double LongFormula(double x) {
  x = Op::Fit(x);
  const double t1 = Op::Mul(Op::Sin(x), Op::Cos(Op::Div(x, 2)));
  const double t2 = Op::Mul(Op::Sqrt(Op::Add(std::fabs(x), 1)), Op::Ln(Op::Add(Op::Mul(x, x), 2)));
  const double t3 = Op::Exp(Op::Div(Op::Mul(Op::Neg(x), x), 10));
  const double t4 = Op::Div(Op::Pow(Op::Arctan(x), 2), Op::Add(1, Op::Pow(x, 2)));
  const double t5 = Op::Mul(3.5, Op::Pow(x, 3));
  const double t6 = Op::Mul(2.25, Op::Pow(x, 2));
  const double t7 = Op::Mul(0.75, x);
  const double s = Op::Sin(Op::Mul(2, x));
  const double t8 = Op::Mul(s, s);
  const double t9 = Op::Div(24, Op::Add(Op::Mul(x, x), 3));
  const double t10 = Op::Div(Op::Mul(std::fabs(Op::Sub(x, 0.5)), Op::Cos(Op::Mul(3, x))),
                             Op::Add(2, Op::Pow(Op::Sin(x), 2)));
  double r = Op::Add(t1, t2);
  r = Op::Sub(r, t3);
  r = Op::Add(r, t4);
  r = Op::Add(r, t5);
  r = Op::Sub(r, t6);
  r = Op::Add(r, t7);
  r = Op::Sub(r, 1);
  r = Op::Add(r, t8);
  r = Op::Add(r, t9);
  return Op::Sub(r, t10);
}

struct TCase {
  const char* name;
  const char* text;
  double (*hand)(double);
  double (*longDouble)(double);
};

// A hand-written function with the quiet operations, raising its fault.
template <double (*F)(double)>
double RaisingAtTheEnd(double x) {
  return Raising(F(x));
}

#define FORMULA_CASE(name, text, fn) {name, text, RaisingAtTheEnd<fn<TFastOps>>, fn<TLongDoubleOps>}
const TCase kCases[] = {
    FORMULA_CASE("sin(x)/x", "sin(x)/x", SinXOverX),
    FORMULA_CASE("x^2", "x^2", XSquared),
    FORMULA_CASE("2*x+1", "2*x+1", Linear),
    FORMULA_CASE("sqrt(x)*ln(x+1)", "sqrt(x)*ln(x+1)", SqrtTimesLn),
    FORMULA_CASE("exp(-x*x/2)", "exp(-x*x/2)", Gauss),
    FORMULA_CASE("abs(sin(x))^0.5", "abs(sin(x))^0.5", RootOfAbsSin),
    FORMULA_CASE("fact(5)*x", "fact(5)*x", FactTimesX),
    FORMULA_CASE("long", kLongFormula, LongFormula),
};
#undef FORMULA_CASE

// The samples cycle through 1024 values in (0, 10), like a graph's x range.
constexpr std::size_t kSampleCount = 1024;
std::vector<double> Samples() {
  std::vector<double> xs(kSampleCount);
  for (std::size_t i = 0; i < kSampleCount; ++i) xs[i] = Fit48(0.005 + 9.99 * static_cast<double>(i) / kSampleCount);
  return xs;
}
const std::vector<double> kSamples = Samples();

template <class F>
std::string Outcome(F&& f) {
  try {
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(f())));
    return text;
  } catch (const Exception& e) {
    return std::string(typeid(e).name()) + ": " + e.what();
  }
}

// The set-up check: over a wide range of x, errors included, every way of
// computing a formula gives the evaluator's outcome.
void CheckReferences() {
  for (const TCase& c : kCases) {
    TMathParser p;
    p.Prepare(c.text);
    if (!p.IsCompiled()) {
      std::fprintf(stderr, "'%s' did not compile\n", c.text);
      std::exit(1);
    }
    for (int i = -4000; i <= 4000; ++i) {
      const double x = i * 0.0025 + (i % 7) * 1e-7;
      const std::string e = Outcome([&] { return p.Evaluate(x); });
      const std::string h = Outcome([&] { return c.hand(x); });
      const std::string l = Outcome([&] { return c.longDouble(x); });
      const std::string r = Outcome([&] { return ReadFormula(p.Prepared(), Fit48(x)); });
      if (e != h || e != l || e != r) {
        std::fprintf(stderr, "'%s' at x = %.17g: evaluator %s, hand-written %s, long double %s, reader %s\n",
                     c.text, x, e.c_str(), h.c_str(), l.c_str(), r.c_str());
        std::exit(1);
      }
    }
  }
}

void Evaluate(benchmark::State& state, const TCase* c) {
  TMathParser p;
  p.Prepare(c->text);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(p.Evaluate(kSamples[i++ % kSampleCount]));
}

void HandWritten(benchmark::State& state, double (*f)(double)) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(f(kSamples[i++ % kSampleCount]));
}

void Reader(benchmark::State& state, const TCase* c) {
  TMathParser p;
  p.Prepare(c->text);
  const std::string text = p.Prepared();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ReadFormula(text, Fit48(kSamples[i++ % kSampleCount])));
}

void Prepare(benchmark::State& state, const TCase* c) {
  TMathParser p;
  const std::string text = c->text;
  for (auto _ : state) {
    p.Prepare(text);
    benchmark::DoNotOptimize(p.Program().Size());
  }
}

// Samples as a graph takes them: a value, or no value where the formula has
// none (a math error), nothing shown.
bool Sample(const TMathParser& p, double x, double& y) { return p.TryEvaluate(x, y) == TMathFault::None; }

// Formulas whose domain ends inside a graph's x range: the samples outside it
// fail, and a repaint pays for each of them.
struct TDomainCase {
  const char* name;
  const char* text;
  double goodLo, goodHi;  // x values with a value
  double badLo, badHi;    // x values without one
};
const TDomainCase kDomainCases[] = {
    {"ln(x)", "ln(x)", 0.005, 10, -10, -0.005},
    {"sqrt(x)", "sqrt(x)", 0.005, 10, -10, -0.005},
    {"1/x", "1/x", 0.005, 10, 0, 0},
    {"sqrt(x)*ln(x+1)", "sqrt(x)*ln(x+1)", 0.005, 10, -10, -0.005},
    {"x^0.5", "x^0.5", 0.005, 10, -10, -0.005},
    {"fact(x)", "fact(x)", 0, 30, -10, -0.005},
    {"exp(x)", "exp(x)", -80, 80, 90, 200},
};

std::vector<double> Spread(double lo, double hi) {
  std::vector<double> xs(kSampleCount);
  for (std::size_t i = 0; i < kSampleCount; ++i) xs[i] = Fit48(lo + (hi - lo) * static_cast<double>(i) / kSampleCount);
  return xs;
}

// Every x of the good spread has a value and no x of the failing one has.
void CheckDomainCases() {
  for (const TDomainCase& c : kDomainCases) {
    TMathParser p;
    p.Prepare(c.text);
    double y;
    for (double x : Spread(c.goodLo, c.goodHi))
      if (!Sample(p, x, y)) {
        std::fprintf(stderr, "'%s' has no value at %g\n", c.text, x);
        std::exit(1);
      }
    for (double x : Spread(c.badLo, c.badHi))
      if (Sample(p, x, y)) {
        std::fprintf(stderr, "'%s' has a value at %g\n", c.text, x);
        std::exit(1);
      }
  }
}

void SampleSpread(benchmark::State& state, const char* text, std::vector<double> xs) {
  TMathParser p;
  p.Prepare(text);
  std::size_t i = 0;
  for (auto _ : state) {
    double y = 0;
    benchmark::DoNotOptimize(Sample(p, xs[i++ % kSampleCount], y));
    benchmark::DoNotOptimize(y);
  }
}

// Prints the usual table, then the ratios per formula and their geometric
// means: from the median where repetitions were asked for, else from the
// best of the runs.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const double ns = r.GetAdjustedRealTime();
      const std::string& name = r.run_name.function_name;
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name == "median") medians_[name] = ns;
        continue;
      }
      auto [it, fresh] = best_.try_emplace(name, ns);
      if (!fresh && ns < it->second) it->second = ns;
    }
  }

  void PrintRatios() const {
    std::printf("\n%-18s %10s %10s %10s %10s %10s %9s %9s %11s\n", "formula", "eval ns", "hand ns", "ld ns",
                "reader ns", "prepare ns", "eval/hand", "ld/hand", "reader/eval");
    double logEval = 0, logLd = 0, logReader = 0;
    int n = 0;
    for (const TCase& c : kCases) {
      const double e = Time("Evaluate/", c), h = Time("HandWritten/", c), l = Time("LongDouble/", c),
                   r = Time("Reader/", c), p = Time("Prepare/", c);
      if (e <= 0 || h <= 0 || l <= 0 || r <= 0) continue;
      std::printf("%-18s %10.2f %10.2f %10.2f %10.2f %10.1f %9.3f %9.3f %11.2f\n", c.name, e, h, l, r, p, e / h, l / h,
                  r / e);
      logEval += std::log(e / h);
      logLd += std::log(l / h);
      logReader += std::log(r / e);
      ++n;
    }
    if (n > 0)
      std::printf("geometric mean: evaluator/hand-written %.3f, long double/hand-written %.3f, reader/evaluator %.2f\n",
                  std::exp(logEval / n), std::exp(logLd / n), std::exp(logReader / n));

    std::printf("\n%-18s %10s %10s %12s\n", "sampled", "good ns", "failing ns", "failing/good");
    double logFail = 0, worst = 0;
    int m = 0;
    for (const TDomainCase& c : kDomainCases) {
      const double g = Time("Sample/good/", c.name), f = Time("Sample/failing/", c.name);
      if (g <= 0 || f <= 0) continue;
      std::printf("%-18s %10.2f %10.2f %12.2f\n", c.name, g, f, f / g);
      logFail += std::log(f / g);
      worst = std::max(worst, f / g);
      ++m;
    }
    if (m > 0) std::printf("failing/good: geometric mean %.2f, worst %.2f\n", std::exp(logFail / m), worst);
  }

 private:
  double Time(const char* kind, const TCase& c) const { return Time(kind, c.name); }
  double Time(const char* kind, const char* caseName) const {
    const std::string name = std::string(kind) + caseName;
    if (const auto it = medians_.find(name); it != medians_.end()) return it->second;
    const auto it = best_.find(name);
    return it == best_.end() ? 0 : it->second;
  }
  std::map<std::string, double> medians_, best_;
};
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CheckReferences();
  CheckDomainCases();
  for (const TCase& c : kCases) {
    const std::string name = c.name;
    benchmark::RegisterBenchmark(("Evaluate/" + name).c_str(), Evaluate, &c)->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark(("HandWritten/" + name).c_str(), HandWritten, c.hand)->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark(("LongDouble/" + name).c_str(), HandWritten, c.longDouble)
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark(("Reader/" + name).c_str(), Reader, &c)->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark(("Prepare/" + name).c_str(), Prepare, &c)->Unit(benchmark::kNanosecond);
  }
  for (const TDomainCase& c : kDomainCases) {
    const std::string name = c.name;
    benchmark::RegisterBenchmark(("Sample/good/" + name).c_str(), SampleSpread, c.text, Spread(c.goodLo, c.goodHi))
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark(("Sample/failing/" + name).c_str(), SampleSpread, c.text, Spread(c.badLo, c.badHi))
        ->Unit(benchmark::kNanosecond);
  }
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
