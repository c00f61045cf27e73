#include "formula/MathParserProgram.h"

#include <array>

#include "formula/MathErrors.h"
#include "formula/MathFunctions.h"
#include "formula/MathParserErrors.h"
#include "formula/Real48Ops.h"

namespace {
using TNode = TFormulaProgram::TNode;
using TEval = TFormulaProgram::TEval;

// A prepared text has at most 255 characters and every node of the tree
// consumes at least one of them (a node computed ahead replaces the one that
// consumed the operator), so a formula never has more nodes than this.
constexpr int kMaxNodes = 256;

enum class TBinary : std::uint8_t { Add, Sub, Mul, Div, Pow };
enum class TKind : std::uint8_t { Constant, X, Overflow, Neg, Function, Binary };

// A node of the parsed tree. Left without initialisers so that the parser's
// fixed array costs nothing to set up.
struct TTreeNode {
  TKind kind;
  std::uint8_t op;  // TBinary or TMathFunction
  int left, right;
  double value;  // of a constant
};

double ApplyBinary(TBinary op, double a, double b) {
  switch (op) {
    case TBinary::Add: return quiet::Add48(a, b);
    case TBinary::Sub: return quiet::Sub48(a, b);
    case TBinary::Mul: return quiet::Mul48(a, b);
    case TBinary::Div: return quiet::Div48(a, b);
    case TBinary::Pow: return quiet::Power48(a, b);
  }
  return 0;
}

struct TNotAFormula {};

// The grammar of the text reader, building a tree instead of values. Nodes
// whose operands are all constants are computed at once with the operations
// of the evaluation; when that fails, the node stays and fails at run time.
// Texts nested deeper than the reader reads are left to the reader.
class TCompiler {
 public:
  explicit TCompiler(std::string_view text) : text_(text) {}

  int Parse() {
    const int root = Expression();
    if (pos_ != text_.size()) throw TNotAFormula{};
    return root;
  }

  const TTreeNode& operator[](int i) const { return nodes_[i]; }
  int Count() const { return count_; }

 private:
  int Peek() const { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1; }

  int Add(TTreeNode n) {
    if (count_ == kMaxNodes) throw TNotAFormula{};  // cannot happen for 255 characters
    nodes_[count_] = n;
    return count_++;
  }
  int Constant(double v) { return Add({TKind::Constant, 0, -1, -1, v}); }
  bool IsConstant(int i) const { return nodes_[i].kind == TKind::Constant; }

  // A constant for a value computed ahead; -1, with its fault forgotten,
  // when it has none.
  int FoldedConstant(double v) {
    if (std::isnan(v)) {
      TakeMathFault();
      return -1;
    }
    return Constant(v);
  }

  int MakeBinary(TBinary op, int l, int r) {
    if (IsConstant(l) && IsConstant(r))
      if (const int k = FoldedConstant(ApplyBinary(op, nodes_[l].value, nodes_[r].value)); k >= 0) return k;
    return Add({TKind::Binary, static_cast<std::uint8_t>(op), l, r, 0});
  }

  int MakeUnary(TKind kind, std::uint8_t op, int a) {
    if (IsConstant(a)) {
      const double v = nodes_[a].value;
      if (const int k = FoldedConstant(kind == TKind::Neg ? Neg48(v) : quiet::ApplyFunction(TMathFunction(op), v));
          k >= 0)
        return k;
    }
    return Add({kind, op, a, -1, 0});
  }

  // Brackets and function names count as levels as in the reader.
  void Enter() {
    if (depth_ == kMaxNesting) throw TNotAFormula{};
    ++depth_;
  }
  void Leave() { --depth_; }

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
      return Add({TKind::X, 0, -1, -1, 0});
    }
    if ((c >= '0' && c <= '9') || c == '.') {
      const std::size_t n = NumberRunLength(text_.substr(pos_));
      const std::string_view run = text_.substr(pos_, n);
      pos_ += n;
      // A number beyond the range is the only one without a value.
      if (const int k = FoldedConstant(quiet::NumberRunValue(run)); k >= 0) return k;
      return Add({TKind::Overflow, 0, -1, -1, 0});
    }
    if (c == '(') {
      Enter();
      ++pos_;
      const int v = Expression();
      if (Peek() != ')') throw TNotAFormula{};  // the reader stops at the leftover
      ++pos_;
      Leave();
      return v;
    }
    const TMathFunctionName* f = c < 0 ? nullptr : MatchFunctionName(text_.substr(pos_));
    if (!f) throw TNotAFormula{};
    Enter();
    pos_ += f->name.size();
    const int a = Factor();
    Leave();
    return MakeUnary(TKind::Function, static_cast<std::uint8_t>(f->function), a);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::array<TTreeNode, kMaxNodes> nodes_;
  int count_ = 0;
  int depth_ = 0;
};

// The evaluation functions of the nodes, one per operation and kind of
// operand: an operand is another node, x, or the node's constant.
struct FromNode {
  static double Get(const TNode* operand, double, double x) { return operand->eval(operand, x); }
};
struct FromX {
  static double Get(const TNode*, double, double x) { return x; }
};
struct FromK {
  static double Get(const TNode*, double k, double) { return k; }
};

struct AddOp { static double Apply(double a, double b) { return quiet::Add48(a, b); } };
struct SubOp { static double Apply(double a, double b) { return quiet::Sub48(a, b); } };
struct MulOp { static double Apply(double a, double b) { return quiet::Mul48(a, b); } };
struct DivOp { static double Apply(double a, double b) { return quiet::Div48(a, b); } };
struct PowOp { static double Apply(double a, double b) { return quiet::Power48(a, b); } };

struct NegOp { static double Apply(double a) { return Neg48(a); } };
struct AbsOp { static double Apply(double a) { return std::fabs(a); } };
struct SqrtOp { static double Apply(double a) { return quiet::Sqrt48(a); } };
struct SqrOp { static double Apply(double a) { return quiet::Mul48(a, a); } };
struct SinOp { static double Apply(double a) { return quiet::Sin48(a); } };
struct CosOp { static double Apply(double a) { return quiet::Cos48(a); } };
struct ArctanOp { static double Apply(double a) { return quiet::Arctan48(a); } };
struct LnOp { static double Apply(double a) { return quiet::Ln48(a); } };
struct ExpOp { static double Apply(double a) { return quiet::Exp48(a); } };
struct FactOp { static double Apply(double a) { return quiet::Fact48(a); } };

// The left operand is computed before the right one, as the text is read.
template <class Op, class L, class R>
double EvalBinary(const TNode* n, double x) {
  const double a = L::Get(n->left, n->k, x);
  const double b = R::Get(n->right, n->k, x);
  return Op::Apply(a, b);
}

template <class Op, class A>
double EvalUnary(const TNode* n, double x) {
  return Op::Apply(A::Get(n->left, n->k, x));
}

double EvalX(const TNode*, double x) { return x; }
double EvalK(const TNode* n, double) { return n->k; }
double EvalOverflow(const TNode*, double) { return real48_detail::Fault(TMathFault::Overflow); }

// How a node takes one operand.
enum class TOperand { Node, X, K };

template <class Op, class L>
TEval PickRight(TOperand r) {
  switch (r) {
    case TOperand::Node: return EvalBinary<Op, L, FromNode>;
    case TOperand::X: return EvalBinary<Op, L, FromX>;
    case TOperand::K: return EvalBinary<Op, L, FromK>;
  }
  return nullptr;
}

template <class Op>
TEval PickBinary(TOperand l, TOperand r) {
  switch (l) {
    case TOperand::Node: return PickRight<Op, FromNode>(r);
    case TOperand::X: return PickRight<Op, FromX>(r);
    case TOperand::K: return PickRight<Op, FromK>(r);
  }
  return nullptr;
}

TEval BinaryEval(TBinary op, TOperand l, TOperand r) {
  switch (op) {
    case TBinary::Add: return PickBinary<AddOp>(l, r);
    case TBinary::Sub: return PickBinary<SubOp>(l, r);
    case TBinary::Mul: return PickBinary<MulOp>(l, r);
    case TBinary::Div: return PickBinary<DivOp>(l, r);
    case TBinary::Pow: return PickBinary<PowOp>(l, r);
  }
  return nullptr;
}

template <class Op>
TEval PickUnary(TOperand a) {
  return a == TOperand::X ? EvalUnary<Op, FromX> : EvalUnary<Op, FromNode>;
}

TEval UnaryEval(TKind kind, TMathFunction f, TOperand a) {
  if (kind == TKind::Neg) return PickUnary<NegOp>(a);
  switch (f) {
    case TMathFunction::Abs: return PickUnary<AbsOp>(a);
    case TMathFunction::Sqrt: return PickUnary<SqrtOp>(a);
    case TMathFunction::Sqr: return PickUnary<SqrOp>(a);
    case TMathFunction::Sin: return PickUnary<SinOp>(a);
    case TMathFunction::Cos: return PickUnary<CosOp>(a);
    case TMathFunction::Arctan: return PickUnary<ArctanOp>(a);
    case TMathFunction::Ln: return PickUnary<LnOp>(a);
    case TMathFunction::Exp: return PickUnary<ExpOp>(a);
    case TMathFunction::Fact: return PickUnary<FactOp>(a);
  }
  return nullptr;
}

// Turns the parsed tree into program nodes. x and constants become part of
// the node that uses them; a node keeps one constant, so when both operands
// are constants (an operation whose advance computation raised) the left
// one stays a node of its own.
class TBuilder {
 public:
  TBuilder(const TCompiler& tree, std::vector<TNode>& nodes) : tree_(tree), nodes_(nodes) {}

  // Returns the index of the program node for tree node i.
  int Build(int i) {
    const TTreeNode& n = tree_[i];
    switch (n.kind) {
      case TKind::Constant: return Put({EvalK, nullptr, nullptr, n.value}, -1, -1);
      case TKind::X: return Put({EvalX, nullptr, nullptr, 0}, -1, -1);
      case TKind::Overflow: return Put({EvalOverflow, nullptr, nullptr, 0}, -1, -1);
      case TKind::Neg:
      case TKind::Function: {
        const bool isX = tree_[n.left].kind == TKind::X;
        const int a = isX ? -1 : Build(n.left);
        return Put({UnaryEval(n.kind, TMathFunction(n.op), isX ? TOperand::X : TOperand::Node), nullptr, nullptr, 0},
                   a, -1);
      }
      case TKind::Binary: {
        const TTreeNode& l = tree_[n.left];
        const TTreeNode& r = tree_[n.right];
        TOperand lo = Kind(l), ro = Kind(r);
        if (lo == TOperand::K && ro == TOperand::K) lo = TOperand::Node;
        const int a = lo == TOperand::Node ? Build(n.left) : -1;
        const int b = ro == TOperand::Node ? Build(n.right) : -1;
        const double k = lo == TOperand::K ? l.value : ro == TOperand::K ? r.value : 0;
        return Put({BinaryEval(TBinary(n.op), lo, ro), nullptr, nullptr, k}, a, b);
      }
    }
    return -1;
  }

  // Operand links are kept as indices while the vector grows.
  void Link() {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      nodes_[i].left = links_[i].left < 0 ? nullptr : &nodes_[static_cast<std::size_t>(links_[i].left)];
      nodes_[i].right = links_[i].right < 0 ? nullptr : &nodes_[static_cast<std::size_t>(links_[i].right)];
    }
  }

 private:
  static TOperand Kind(const TTreeNode& n) {
    return n.kind == TKind::X ? TOperand::X : n.kind == TKind::Constant ? TOperand::K : TOperand::Node;
  }

  int Put(TNode n, int left, int right) {
    nodes_.push_back(n);
    links_[nodes_.size() - 1] = {left, right};
    return static_cast<int>(nodes_.size() - 1);
  }

  const TCompiler& tree_;
  std::vector<TNode>& nodes_;
  struct TLinks {
    int left, right;
  };
  std::array<TLinks, kMaxNodes> links_;  // not initialised: written as each node is put
};
}  // namespace

TFormulaProgram& TFormulaProgram::operator=(const TFormulaProgram& other) {
  if (this == &other) return *this;
  nodes_ = other.nodes_;
  root_ = nullptr;
  if (other.root_) {
    // The nodes point at each other: move the links to the new copy.
    auto moved = [&](const TNode* p) { return p ? nodes_.data() + (p - other.nodes_.data()) : nullptr; };
    for (TNode& n : nodes_) {
      n.left = moved(n.left);
      n.right = moved(n.right);
    }
    root_ = moved(other.root_);
  }
  return *this;
}

bool TFormulaProgram::Compile(std::string_view prepared) {
  Clear();
  if (prepared.empty()) return false;
  TCompiler tree(prepared);
  int root;
  try {
    root = tree.Parse();
  } catch (const TNotAFormula&) {
    return false;
  }
  nodes_.reserve(static_cast<std::size_t>(tree.Count()));
  TBuilder builder(tree, nodes_);
  const int top = builder.Build(root);
  builder.Link();
  root_ = &nodes_[static_cast<std::size_t>(top)];
  return true;
}
