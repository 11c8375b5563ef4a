#include "core/analysis/line_ops.h"

#include <new>
#include <utility>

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
        b = CplxAdd(b, CplxMul(op.factor, a));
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
    // Applied factors pass ZeroTol, so the quotient exists; its capped form is the one undone.
    CplxDiv(CplxOne, inverse.factor, inverse.factor);
  } else if (inverse.kind == kAddRowOp || inverse.kind == kAddColumnOp) {
    inverse.factor = {-inverse.factor.re, -inverse.factor.im};
  }
  PerformLineOp(m, inverse);
  return true;
}

}  // namespace tabulo
