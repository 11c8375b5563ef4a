// The fields of the operations dialog: indexes and factors, checked against the display.
#include "core/analysis/line_ops.h"
#include "core/matrix/entry_text.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

constexpr size_t kIndexLength = 9;    // what the dialog reads of an index field
constexpr size_t kFactorLength = 99;  // and of the factor field

// The 1-based index of a field, or 0 when it lies outside 1 ... the rows (columns) of m.
int32_t ReadIndex(const TMatData& m, bool columns, std::string_view text) {
  const int32_t i = ParseInt(text.substr(0, kIndexLength));
  return i >= 1 && i <= (columns ? m.cols : m.rows) ? i : 0;
}

Status ReadFactor(const CalcLookup& lookup, std::string_view text, TCplx& factor) {
  return EvalDialogScalar(lookup, text.substr(0, kFactorLength), factor);
}

// Two indexes that must differ: kOutOfRange wins over kNothingToDo.
Status ReadPair(const TMatData& m, bool columns, std::string_view first, std::string_view second,
                int32_t& i, int32_t& j) {
  i = ReadIndex(m, columns, first), j = ReadIndex(m, columns, second);
  if (i == 0 || j == 0) return kOutOfRange;
  return i == j ? kNothingToDo : kOk;
}

}  // namespace

Status MultiplyLineRecord(const TMatData& display, bool columns, std::string_view index,
                          std::string_view factor, const CalcLookup& lookup, TLineOp& op) {
  const int32_t i = ReadIndex(display, columns, index);
  if (i == 0) return kOutOfRange;
  TCplx f = CplxZero;
  Status s = ReadFactor(lookup, factor, f);
  if (s != kOk) return s;
  op = TLineOp{columns ? kMultiplyColumnOp : kMultiplyRowOp, i - 1, 0, f};
  return kOk;
}

Status SwapLinesRecord(const TMatData& display, bool columns, std::string_view first,
                       std::string_view second, TLineOp& op) {
  int32_t i = 0, j = 0;
  Status s = ReadPair(display, columns, first, second, i, j);
  if (s != kOk) return s;
  op = TLineOp{columns ? kSwapColumnsOp : kSwapRowsOp, i - 1, j - 1, CplxZero};
  return kOk;
}

Status AddMultipleRecord(const TMatData& display, bool columns, std::string_view source,
                         std::string_view factor, std::string_view target, const CalcLookup& lookup,
                         TLineOp& op) {
  int32_t i = 0, j = 0;
  Status s = ReadPair(display, columns, source, target, i, j);
  if (s != kOk) return s;
  TCplx f = CplxZero;
  s = ReadFactor(lookup, factor, f);
  if (s != kOk) return s;
  op = TLineOp{columns ? kAddColumnOp : kAddRowOp, i - 1, j - 1, f};
  return kOk;
}

Status LoadLineOpsDisplay(const TMatData* source, TMatData& display, LineOpList& records) {
  if (!source || source->kind != mkReal) return kMatrixNotFound;
  Status s = CopyMatrix(display, *source);
  if (s == kOk) records.clear();
  return s;
}

}  // namespace tabulo
