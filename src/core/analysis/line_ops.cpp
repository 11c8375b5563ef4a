#include "core/analysis/line_ops.h"

#include <algorithm>
#include <new>
#include <utility>

#include "core/matrix/real/elimination.h"

namespace tabulo {
namespace {

bool Fits(const TMatData& m, bool columns, int32_t index) {
  return index >= 0 && index < (columns ? m.cols : m.rows);
}

bool ColumnKind(int32_t kind) {
  return kind == kSwapColumnsOp || kind == kMultiplyColumnOp || kind == kAddColumnOp;
}

bool UsesSecond(int32_t kind) {
  return kind != kMultiplyRowOp && kind != kMultiplyColumnOp;
}

// b + f * a, exactly zero when it is a rounding residue of its two terms by the elimination's
// zero rule: cancelling an entry by hand leaves a true zero, as the stepper's steps do.
TCplx AddMultiple(TCplx b, TCplx f, TCplx a) {
  const TCplx term = CplxMul(f, a);
  const TCplx sum = CplxAdd(b, term);
  const Real scale = std::max(CplxTaxi(b), CplxTaxi(term));
  return CplxTaxi(sum) <= ZeroFloor(1, scale) ? CplxZero : sum;
}

}  // namespace

bool PerformLineOp(TMatData& m, const TLineOp& op) {
  if (op.kind < kSwapRowsOp || op.kind > kAddColumnOp) return false;
  const bool columns = ColumnKind(op.kind);
  if (!Fits(m, columns, op.first) || (UsesSecond(op.kind) && !Fits(m, columns, op.second))) {
    return false;
  }
  const int32_t length = columns ? m.rows : m.cols;
  auto at = [&](int32_t line, int32_t t) -> TCplx& {
    return columns ? m.at(t, line) : m.at(line, t);
  };
  for (int32_t t = 0; t < length; ++t) {
    TCplx& a = at(op.first, t);
    switch (op.kind) {
      case kSwapRowsOp:
      case kSwapColumnsOp:
        std::swap(a, at(op.second, t));
        break;
      case kMultiplyRowOp:
      case kMultiplyColumnOp:
        a = CplxMul(a, op.factor);
        break;
      default: {
        TCplx& b = at(op.second, t);
        b = AddMultiple(b, op.factor, a);
      }
    }
  }
  return true;
}

Status ApplyLineOp(TMatData& m, LineOpList& records, const TLineOp& op) {
  const bool multiply = op.kind == kMultiplyRowOp || op.kind == kMultiplyColumnOp;
  if (multiply && CplxTaxi(op.factor) < ZeroTol) return kOk;
  try {
    records.push_back(op);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  if (!PerformLineOp(m, op)) records.pop_back();
  return kOk;
}

bool UndoLineOp(TMatData& m, LineOpList& records) {
  if (records.empty()) return false;
  TLineOp inverse = records.back();
  records.pop_back();
  if (inverse.kind == kMultiplyRowOp || inverse.kind == kMultiplyColumnOp) {
    // Applied factors pass ZeroTol, so they have a true reciprocal, and that is what undoes them.
    inverse.factor = PivotReciprocal(inverse.factor);
  } else if (inverse.kind == kAddRowOp || inverse.kind == kAddColumnOp) {
    inverse.factor = {-inverse.factor.re, -inverse.factor.im};
  }
  PerformLineOp(m, inverse);
  return true;
}

}  // namespace tabulo
