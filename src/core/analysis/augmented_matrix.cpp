/*
 * Joins two matrices side by side in a fresh one, with an identity made on the spot when there is
 * no second. The helpers throw when memory runs out, so they run inside RationalGuard, which
 * returns a Status.
 */
#include "core/analysis/augmented_matrix.h"

#include <new>
#include <utility>

#include "core/analysis/rational_matrix.h"

namespace tabulo {
namespace {

TMatData IdentityOf(MatKind kind, int32_t n) {
  TMatData id;
  if (MakeMatrix(id, kind, n, n) != kOk) throw std::bad_alloc();
  // Only the diagonal is written; the rest relies on MakeMatrix starting from zeros.
  for (int32_t i = 0; i < n; ++i) {
    if (kind == mkInteger) {
      BigFromInt(id.num(i, i), 1);
    } else {
      id.at(i, i) = CplxOne;
    }
  }
  return id;
}

TMatData Joined(const TMatData& a, const TMatData& b) {
  if (a.kind == mkInteger) {
    // Integer matrices may have different denominators, so numerators cannot simply be copied: 1/2
    // beside 1/3 needs 3 and 2 over 6.
    const RatMatrix x = RatFromInteger(a), y = RatFromInteger(b);
    RatMatrix r(a.rows, a.cols + b.cols);
    for (int32_t i = 0; i < a.rows; ++i) {
      for (int32_t j = 0; j < a.cols; ++j) r.at(i, j) = x.at(i, j);
      for (int32_t j = 0; j < b.cols; ++j) r.at(i, a.cols + j) = y.at(i, j);
    }
    return RatToInteger(r);
  }
  TMatData out;
  if (MakeMatrix(out, a.kind, a.rows, a.cols + b.cols) != kOk) throw std::bad_alloc();
  for (int32_t i = 0; i < a.rows; ++i) {
    for (int32_t j = 0; j < a.cols; ++j) out.at(i, j) = a.at(i, j);
    for (int32_t j = 0; j < b.cols; ++j) out.at(i, a.cols + j) = b.at(i, j);
  }
  return out;
}

}  // namespace

Status AugmentedMatrix(const TMatData& a, const TMatData* b, TMatData& out) {
  if (b ? b->rows != a.rows || b->kind != a.kind : a.rows != a.cols) return kIncompatible;
  TMatData joined;
  const Status s = RationalGuard(
      nullptr, [&] { joined = b ? Joined(a, *b) : Joined(a, IdentityOf(a.kind, a.rows)); });
  if (s != kOk) return s;
  // Moved only after success, so a failure leaves out as it was.
  out = std::move(joined);
  return kOk;
}

}  // namespace tabulo
