#pragma once
// The compiled form of a prepared formula: a tree of nodes, each holding the
// function that computes it, so that an evaluation is a few direct calls with
// no reading of text. Operands that are x or a constant are taken by the
// node itself. The nodes compute with the same operations as the text
// reader, operands left before right, so every value and every error is the
// same; only constant parts are computed ahead, by those very operations,
// and only where that gave a value.
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

class TFormulaProgram {
 public:
  struct TNode;
  using TEval = double (*)(const TNode*, double x);
  struct TNode {
    TEval eval;
    const TNode* left;   // the operand nodes, where the operands are nodes
    const TNode* right;
    double k;            // the constant operand, where there is one
  };

  TFormulaProgram() = default;
  TFormulaProgram(const TFormulaProgram& other) { *this = other; }
  TFormulaProgram& operator=(const TFormulaProgram& other);
  // A moved vector keeps its storage, so the links stay valid.
  TFormulaProgram(TFormulaProgram&& other) noexcept
      : nodes_(std::move(other.nodes_)), root_(std::exchange(other.root_, nullptr)) {}
  TFormulaProgram& operator=(TFormulaProgram&& other) noexcept {
    nodes_ = std::move(other.nodes_);
    root_ = std::exchange(other.root_, nullptr);
    return *this;
  }

  // Compiles a prepared text. Returns false, leaving the program empty, when
  // the text is not a well-formed formula (the text reader handles those).
  bool Compile(std::string_view prepared);
  bool IsEmpty() const { return root_ == nullptr; }
  void Clear() {
    nodes_.clear();
    root_ = nullptr;
  }

  // The value at x (a 6-byte real), or NaN with the fault recorded
  // (TakeMathFault), as quiet::ReadFormula gives for the text.
  double Run(double x) const { return root_->eval(root_, x); }

  // The number of nodes: a formula's operations less those computed ahead.
  std::size_t Size() const { return nodes_.size(); }

 private:
  std::vector<TNode> nodes_;  // operands before the nodes that use them
  const TNode* root_ = nullptr;
};
