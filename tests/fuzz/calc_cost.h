#pragma once
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/matrix/calc/calc_node.h"

// An upper bound on the work one calculation tree can cause, found before it is evaluated, so
// that the calc target spends its time on the parser and the evaluator's paths rather than on
// a few huge products or exact powers. The bound follows the evaluator's own rules for sizes
// and for which operand kinds fit; the first misfit ends the evaluation there, so it ends the
// count too.
namespace tabulo::fuzz {

class CalcCost {
 public:
  // rows and cols of the letters A to D; `integer` counts the growth of exact numbers in cells
  // of the big integers (base 10000), capped at `cellLimit` where they would fail anyway.
  CalcCost(const int32_t (*sizes)[2], int letters, bool integer, double cellLimit)
      : sizes_(sizes), letters_(letters), integer_(integer), limit_(cellLimit) {}

  // The estimated count of elementary steps (cell products, flops) of evaluating `root`.
  double Of(TCalcNode& root) {
    values_.clear();
    total_ = 0;
    VisitPostOrder(root, [this](TCalcNode& node) { return Visit(node) ? kOk : kCannotCompute; });
    return total_;
  }

 private:
  // What a node will hold: a scalar (num and den bound the magnitudes of its numerator and
  // denominator) or a matrix of rows x cols whose numbers take at most `cells` cells.
  struct Value {
    bool matrix = false;
    double rows = 0, cols = 0;
    double num = 1, den = 1;
    double cells = 1;
  };

  double Cells(double magnitude) const {
    return std::min(limit_, std::floor(std::log10(std::max(magnitude, 1.0)) / 4) + 1);
  }
  static double Magnitude(const TBigInt& x) {
    double m = 0;
    for (int32_t i = x.top(); i >= 0; --i) m = m * TBigInt::kBase + x.cell(i);
    return std::max(m, 1.0);
  }
  double Capped(double cells) const { return std::min(limit_, cells); }
  // One product of numbers of a and b cells, or one flop outside integer mode.
  double Mul(double a, double b) const { return integer_ ? Capped(a) * Capped(b) : 4; }

  bool Visit(TCalcNode& node) {
    Value v;
    bool ok = true;
    if (node.type == kCalcNumber) {
      v.num = integer_ ? Magnitude(node.numerator) : 1;
      v.cells = integer_ ? node.numerator.cells() : 1;
    } else if (IsCalcLetter(node.type)) {
      int k = node.type - 'A';
      if (k >= letters_) return false;
      v = Value{true, double(sizes_[k][0]), double(sizes_[k][1]), 1, 1, 1};
    } else if (node.type == kCalcTranspose) {
      const Value& r = values_[node.right.get()];
      if (!r.matrix) return false;
      v = r;
      std::swap(v.rows, v.cols);
      total_ += v.rows * v.cols * v.cells;
    } else {
      ok = Operator(node.type, values_[node.left.get()], values_[node.right.get()], v);
    }
    values_[&node] = v;
    return ok;
  }

  bool Operator(CalcCode op, const Value& l, const Value& r, Value& v) {
    switch (op) {
      case '+':
      case '-':
        if (l.matrix != r.matrix) return false;
        if (l.matrix && (l.rows != r.rows || l.cols != r.cols)) return false;
        v = l;
        v.num = l.num * r.den + r.num * l.den;
        v.den = l.den * r.den;
        v.cells = Capped(l.cells + r.cells + 1);
        total_ += (l.matrix ? l.rows * l.cols : 1) * 4 * Mul(v.cells, v.cells);
        return true;
      case '*':
        return Product(l, r, v);
      case '/':
        return Quotient(l, r, v);
      case '^':
        return Power(l, r, v);
      case kCalcJoin:
        if (!l.matrix || !r.matrix || l.rows != r.rows) return false;
        v = l;
        v.cols = l.cols + r.cols;
        v.cells = Capped(l.cells + r.cells);
        total_ += v.rows * v.cols * Mul(v.cells, v.cells);
        return true;
    }
    return true;
  }

  bool Product(const Value& l, const Value& r, Value& v) {
    if (l.matrix && r.matrix && l.cols != r.rows) return false;
    v = l.matrix ? l : r;
    v.num = l.num * r.num;
    v.den = l.den * r.den;
    v.cells = Capped(l.cells + r.cells + 1);
    if (l.matrix && r.matrix) {
      v.cols = r.cols;
      total_ += l.rows * l.cols * r.cols * Mul(l.cells, r.cells);
    }
    total_ += (v.matrix ? v.rows * v.cols : 1) * 3 * Mul(v.cells, v.cells);
    return true;
  }

  // The elimination behind an inverse of an n x n matrix of numbers of `cells` cells; the
  // exact one's numbers grow with each step up to about n times their size.
  double InverseCost(double n, double cells) const {
    return n * n * n * (integer_ ? Mul(n * cells, n * cells) / 4 : 4);
  }
  double InverseCells(double n, double cells) const { return Capped(n * (cells + 1) + cells); }

  bool Quotient(const Value& l, const Value& r, Value& v) {
    if (!r.matrix) {
      v = l;
      v.num = l.num * r.den;
      v.den = l.den * r.num;
      v.cells = Capped(l.cells + r.cells + 1);
      total_ += (l.matrix ? l.rows * l.cols : 1) * 3 * Mul(v.cells, v.cells);
      return true;
    }
    if (r.rows != r.cols || (l.matrix && l.cols != r.rows)) return false;
    total_ += InverseCost(r.rows, r.cells);
    Value inverse = r;
    inverse.cells = InverseCells(r.rows, r.cells);
    return Product(l, inverse, v);
  }

  bool Power(const Value& l, const Value& r, Value& v) {
    if (!l.matrix || r.matrix || l.rows != l.cols) return false;
    double n = l.rows;
    v = l;
    if (!integer_) {
      total_ += InverseCost(n, 1) + 2 * 64 * n * n * n * 4;
      return true;
    }
    // The exponent's magnitude is at most its numerator's; past eight digits it is refused.
    double e = std::min(r.num, 1e8);
    // A negative exponent powers the inverse; the sign is not followed, so count it always.
    total_ += InverseCost(n, l.cells);
    double cells = InverseCells(n, l.cells);
    v.cells = Capped(e * (cells + 1));
    total_ += 2 * (std::log2(e + 1) + 1) * n * n * n * Mul(v.cells, v.cells);
    return true;
  }

  const int32_t (*sizes_)[2];
  int letters_;
  bool integer_;
  double limit_;
  double total_ = 0;
  std::unordered_map<const TCalcNode*, Value> values_;
};

}  // namespace tabulo::fuzz
