#include "formula/MathParserProgram.h"

#include <array>

#include "formula/MathErrors.h"
#include "formula/MathFunctions.h"
#include "formula/Real48Ops.h"

namespace {
using TOpcode = TFormulaProgram::TOpcode;

// A prepared text has at most 255 characters and every node consumes at
// least one of them, so a formula never has more nodes than this; the stack
// of the machine never holds more values than there are binary nodes.
constexpr int kMaxNodes = 256;
constexpr int kMaxStack = kMaxNodes;

enum class TBinary : std::uint8_t { Add, Sub, Mul, Div, Pow };
enum class TKind : std::uint8_t { Constant, X, Overflow, Neg, Function, Binary };

struct TNode {
  TKind kind;
  std::uint8_t op;  // TBinary or TMathFunction
  int left = -1, right = -1;
  double value = 0;  // of a constant
};

double ApplyBinary(TBinary op, double a, double b) {
  switch (op) {
    case TBinary::Add: return Add48(a, b);
    case TBinary::Sub: return Sub48(a, b);
    case TBinary::Mul: return Mul48(a, b);
    case TBinary::Div: return Div48(a, b);
    case TBinary::Pow: return Power48(a, b);
  }
  return 0;
}

struct TNotAFormula {};

// The grammar of the text reader, building a tree instead of values. Nodes
// whose operands are all constants are computed at once with the operations
// of the evaluation; when that raises, the node stays and raises at run time.
class TCompiler {
 public:
  explicit TCompiler(std::string_view text) : text_(text) {}

  int Parse() {
    const int root = Expression();
    if (pos_ != text_.size()) throw TNotAFormula{};
    return root;
  }

  const TNode& operator[](int i) const { return nodes_[i]; }

 private:
  int Peek() const { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1; }

  int Add(TNode n) {
    if (count_ == kMaxNodes) throw TNotAFormula{};  // cannot happen for 255 characters
    nodes_[count_] = n;
    return count_++;
  }
  int Constant(double v) { return Add({TKind::Constant, 0, -1, -1, v}); }
  bool IsConstant(int i) const { return nodes_[i].kind == TKind::Constant; }

  int MakeBinary(TBinary op, int l, int r) {
    if (IsConstant(l) && IsConstant(r)) {
      try {
        return Constant(ApplyBinary(op, nodes_[l].value, nodes_[r].value));
      } catch (const EMathError&) {
      }
    }
    return Add({TKind::Binary, static_cast<std::uint8_t>(op), l, r});
  }

  int MakeUnary(TKind kind, std::uint8_t op, int a) {
    if (IsConstant(a)) {
      try {
        const double v = nodes_[a].value;
        return Constant(kind == TKind::Neg ? Neg48(v) : ApplyFunction(TMathFunction(op), v));
      } catch (const EMathError&) {
      }
    }
    return Add({kind, op, a, -1});
  }

  // expression = term { ("+" | "-") term }
  int Expression() {
    int v = Term();
    for (int c = Peek(); c == '+' || c == '-'; c = Peek()) {
      ++pos_;
      v = MakeBinary(c == '+' ? TBinary::Add : TBinary::Sub, v, Term());
    }
    return v;
  }

  // term = power { ("*" | "/") power }
  int Term() {
    int v = Power();
    for (int c = Peek(); c == '*' || c == '/'; c = Peek()) {
      ++pos_;
      v = MakeBinary(c == '*' ? TBinary::Mul : TBinary::Div, v, Power());
    }
    return v;
  }

  // power = signed { "^" signed }, left to right
  int Power() {
    int v = Signed();
    while (Peek() == '^') {
      ++pos_;
      v = MakeBinary(TBinary::Pow, v, Signed());
    }
    return v;
  }

  // signed = "-" factor | factor
  int Signed() {
    if (Peek() != '-') return Factor();
    ++pos_;
    return MakeUnary(TKind::Neg, 0, Factor());
  }

  // factor = number | "X" | "(" expression ")" | name factor
  int Factor() {
    const int c = Peek();
    if (c == 'X') {
      ++pos_;
      return Add({TKind::X, 0});
    }
    if ((c >= '0' && c <= '9') || c == '.') {
      const std::size_t n = NumberRunLength(text_.substr(pos_));
      const std::string_view run = text_.substr(pos_, n);
      pos_ += n;
      try {
        return Constant(NumberRunValue(run));
      } catch (const EOverflow&) {
        return Add({TKind::Overflow, 0});
      }
    }
    if (c == '(') {
      ++pos_;
      const int v = Expression();
      if (Peek() != ')') throw TNotAFormula{};  // the reader stops at the leftover
      ++pos_;
      return v;
    }
    const TMathFunctionName* f = c < 0 ? nullptr : MatchFunctionName(text_.substr(pos_));
    if (!f) throw TNotAFormula{};
    pos_ += f->name.size();
    return MakeUnary(TKind::Function, static_cast<std::uint8_t>(f->function), Factor());
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::array<TNode, kMaxNodes> nodes_;
  int count_ = 0;
};

// Emits code that leaves a node's value in the accumulator. spill: the
// accumulator holds a value still needed, to be pushed before the first load.
class TEmitter {
 public:
  TEmitter(const TCompiler& tree, std::vector<TFormulaProgram::TInstruction>& code)
      : tree_(tree), code_(code) {}

  void Emit(int i, bool spill) {
    const TNode& n = tree_[i];
    switch (n.kind) {
      case TKind::Constant:
        Put(spill ? TOpcode::PushK : TOpcode::LoadK, n.value, spill);
        return;
      case TKind::X:
        Put(spill ? TOpcode::PushX : TOpcode::LoadX, 0, spill);
        return;
      case TKind::Overflow:
        if (spill) Put(TOpcode::Push, 0, true);
        Put(TOpcode::RaiseOverflow);
        return;
      case TKind::Neg:
        Emit(n.left, spill);
        Put(TOpcode::Neg);
        return;
      case TKind::Function:
        Emit(n.left, spill);
        Put(FunctionOpcode(TMathFunction(n.op)));
        return;
      case TKind::Binary:
        EmitBinary(n, spill);
        return;
    }
  }

  int MaxDepth() const { return maxDepth_; }

 private:
  void Put(TOpcode op, double k = 0, bool push = false) {
    code_.push_back({op, k});
    if (push && ++depth_ > maxDepth_) maxDepth_ = depth_;
  }

  static TOpcode FunctionOpcode(TMathFunction f) {
    switch (f) {
      case TMathFunction::Abs: return TOpcode::Abs;
      case TMathFunction::Sqrt: return TOpcode::Sqrt;
      case TMathFunction::Sqr: return TOpcode::Sqr;
      case TMathFunction::Sin: return TOpcode::Sin;
      case TMathFunction::Cos: return TOpcode::Cos;
      case TMathFunction::Arctan: return TOpcode::Arctan;
      case TMathFunction::Ln: return TOpcode::Ln;
      case TMathFunction::Exp: return TOpcode::Exp;
      case TMathFunction::Fact: return TOpcode::Fact;
    }
    return TOpcode::Abs;
  }

  // The five forms of each operator: stack, constant right, x right,
  // constant left, x left. Sums and products are commutative bit for bit, so
  // their left forms are the right ones.
  struct TForms {
    TOpcode stack, k, x, kLeft, xLeft;
  };
  static TForms Forms(TBinary op) {
    switch (op) {
      case TBinary::Add: return {TOpcode::Add, TOpcode::AddK, TOpcode::AddX, TOpcode::AddK, TOpcode::AddX};
      case TBinary::Sub: return {TOpcode::Sub, TOpcode::SubK, TOpcode::SubX, TOpcode::KSub, TOpcode::XSub};
      case TBinary::Mul: return {TOpcode::Mul, TOpcode::MulK, TOpcode::MulX, TOpcode::MulK, TOpcode::MulX};
      case TBinary::Div: return {TOpcode::Div, TOpcode::DivK, TOpcode::DivX, TOpcode::KDiv, TOpcode::XDiv};
      case TBinary::Pow: return {TOpcode::Pow, TOpcode::PowK, TOpcode::PowX, TOpcode::KPow, TOpcode::XPow};
    }
    return {};
  }

  // A constant or x operand costs nothing to compute and cannot raise, so the
  // other operand may be computed first without changing which error comes
  // first. A number that overflows is not such an operand.
  void EmitBinary(const TNode& n, bool spill) {
    const TForms forms = Forms(TBinary(n.op));
    const TNode& l = tree_[n.left];
    const TNode& r = tree_[n.right];
    if (r.kind == TKind::Constant) {
      Emit(n.left, spill);
      Put(forms.k, r.value);
    } else if (r.kind == TKind::X) {
      Emit(n.left, spill);
      Put(forms.x);
    } else if (l.kind == TKind::Constant) {
      Emit(n.right, spill);
      Put(forms.kLeft, l.value);
    } else if (l.kind == TKind::X) {
      Emit(n.right, spill);
      Put(forms.xLeft);
    } else {
      Emit(n.left, spill);
      Emit(n.right, true);
      Put(forms.stack);
      --depth_;
    }
  }

  const TCompiler& tree_;
  std::vector<TFormulaProgram::TInstruction>& code_;
  int depth_ = 0, maxDepth_ = 0;
};
}  // namespace

bool TFormulaProgram::Compile(std::string_view prepared) {
  code_.clear();
  if (prepared.empty()) return false;
  TCompiler tree(prepared);
  int root;
  try {
    root = tree.Parse();
  } catch (const TNotAFormula&) {
    return false;
  }
  TEmitter emitter(tree, code_);
  emitter.Emit(root, false);
  code_.push_back({TOpcode::End, 0});
  if (emitter.MaxDepth() > kMaxStack) {
    code_.clear();
    return false;
  }
  return true;
}

double TFormulaProgram::Run(double x) const {
  double stack[kMaxStack];
  int sp = 0;
  double acc = 0;
  for (const TInstruction* i = code_.data();; ++i) {
    const double k = i->k;
    switch (i->op) {
      case TOpcode::End: return acc;
      case TOpcode::LoadX: acc = x; break;
      case TOpcode::LoadK: acc = k; break;
      case TOpcode::PushX: stack[sp++] = acc; acc = x; break;
      case TOpcode::PushK: stack[sp++] = acc; acc = k; break;
      case TOpcode::Push: stack[sp++] = acc; break;
      case TOpcode::RaiseOverflow: real48_detail::ThrowOverflow();
      case TOpcode::Neg: acc = Neg48(acc); break;
      case TOpcode::Abs: acc = std::fabs(acc); break;
      case TOpcode::Sqrt: acc = Sqrt48(acc); break;
      case TOpcode::Sqr: acc = Mul48(acc, acc); break;
      case TOpcode::Sin: acc = Sin48(acc); break;
      case TOpcode::Cos: acc = Cos48(acc); break;
      case TOpcode::Arctan: acc = Arctan48(acc); break;
      case TOpcode::Ln: acc = Ln48(acc); break;
      case TOpcode::Exp: acc = Exp48(acc); break;
      case TOpcode::Fact: acc = Fact48(acc); break;
      case TOpcode::Add: acc = Add48(stack[--sp], acc); break;
      case TOpcode::AddK: acc = Add48(acc, k); break;
      case TOpcode::AddX: acc = Add48(acc, x); break;
      case TOpcode::Sub: acc = Sub48(stack[--sp], acc); break;
      case TOpcode::SubK: acc = Sub48(acc, k); break;
      case TOpcode::SubX: acc = Sub48(acc, x); break;
      case TOpcode::KSub: acc = Sub48(k, acc); break;
      case TOpcode::XSub: acc = Sub48(x, acc); break;
      case TOpcode::Mul: acc = Mul48(stack[--sp], acc); break;
      case TOpcode::MulK: acc = Mul48(acc, k); break;
      case TOpcode::MulX: acc = Mul48(acc, x); break;
      case TOpcode::Div: acc = Div48(stack[--sp], acc); break;
      case TOpcode::DivK: acc = Div48(acc, k); break;
      case TOpcode::DivX: acc = Div48(acc, x); break;
      case TOpcode::KDiv: acc = Div48(k, acc); break;
      case TOpcode::XDiv: acc = Div48(x, acc); break;
      case TOpcode::Pow: acc = Power48(stack[--sp], acc); break;
      case TOpcode::PowK: acc = Power48(acc, k); break;
      case TOpcode::PowX: acc = Power48(acc, x); break;
      case TOpcode::KPow: acc = Power48(k, acc); break;
      case TOpcode::XPow: acc = Power48(x, acc); break;
    }
  }
}
