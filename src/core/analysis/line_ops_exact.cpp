/*
 * Performs one row or column operation on an integer matrix without rounding. The matrix is
 * expanded into fractions, changed line by line and converted back, and the caller's matrix is
 * replaced only if all of that succeeds. Undoing means performing the same operation again with
 * the factor from UndoingFactor.
 */
#include "core/analysis/line_ops_exact.h"

#include <utility>

#include "core/analysis/rational_matrix.h"
#include "core/matrix/exact/exact_decimal.h"

namespace tabulo {
namespace {

bool Columns(int32_t kind) {
  return kind == kSwapColumnsOp || kind == kMultiplyColumnOp || kind == kAddColumnOp;
}

bool Multiplies(int32_t kind) {
  return kind == kMultiplyRowOp || kind == kMultiplyColumnOp;
}

}  // namespace

Status ReadExactFactor(std::string_view text, Rational& factor) {
  TBigInt num, den;
  // On unreadable text factor keeps its old value.
  if (Status s = ReadExactNumber(text, num, den); s != kOk) return s;
  return RationalGuard(nullptr, [&] { factor = Rational(num, den); });
}

Status PerformExactLineOp(TMatData& m, const TLineOp& op, const Rational& factor) {
  if (op.kind < kSwapRowsOp || op.kind > kAddColumnOp) return kOutOfRange;
  const bool columns = Columns(op.kind);
  const int32_t limit = columns ? m.cols : m.rows;
  const bool second = !Multiplies(op.kind);
  // A multiplication ignores second, so its value is not checked.
  if (op.first < 0 || op.first >= limit || (second && (op.second < 0 || op.second >= limit)))
    return kOutOfRange;
  // Multiplying by 0 would erase the line and leave no reciprocal to undo it.
  if (Multiplies(op.kind) && factor.IsZero()) return kDivisionByZero;
  TMatData out;
  const Status s = RationalGuard(nullptr, [&] {
    RatMatrix r = RatFromInteger(m);
    const int32_t length = columns ? m.rows : m.cols;
    auto at = [&](int32_t line, int32_t t) -> Rational& {
      return columns ? r.at(t, line) : r.at(line, t);
    };
    for (int32_t t = 0; t < length; ++t) {
      if (op.kind == kSwapRowsOp || op.kind == kSwapColumnsOp) {
        std::swap(at(op.first, t), at(op.second, t));
      } else if (Multiplies(op.kind)) {
        at(op.first, t) *= factor;
      } else {
        at(op.second, t) += factor * at(op.first, t);
      }
    }
    out = RatToInteger(r);
  });
  if (s == kOk) m = std::move(out);
  return s;
}

Rational UndoingFactor(const TLineOp& op, const Rational& factor) {
  // Needs a non-zero factor: -2/3 is undone by -3/2 here, but by 2/3 for an addition.
  if (Multiplies(op.kind)) return Rational(1) / factor;
  return -factor;
}

}  // namespace tabulo
