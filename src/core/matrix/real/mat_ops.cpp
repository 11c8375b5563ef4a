/*
 * Every operation here builds its result in a fresh matrix and moves it into the caller's only at
 * the end, which is why an operand may also be the destination. Produce carries that rule for the
 * single-step operations: each hands it a builder that sizes the matrix, fills it and returns a
 * status. MatPower stands apart, as it chains identity, inversion and repeated products and keeps
 * its own working matrices until the last one succeeds.
 */
#include "core/matrix/real/mat_ops.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/matrix/real/elimination.h"
#include "core/matrix/real/mat_product.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

// The kind follows the operands' declared kinds, not their entries, so a complex operand whose
// imaginary parts are all zero still gives a complex result.
MatKind JointKind(const TMatData& a, const TMatData& b) {
  return a.kind == mkComplex || b.kind == mkComplex ? mkComplex : mkReal;
}

// Runs a builder that fills a fresh matrix; converts memory exhaustion into kNoMemory and moves
// the result into out only when the builder succeeded.
template <typename Build>
Status Produce(TMatData& out, Build build) {
  try {
    TMatData result;
    Status s = build(result);
    // errRange counts as delivered: MatProduct reports it only once every entry is filled. Any
    // other status drops the partial result and leaves out as it was.
    if (s == kOk || s == errRange) out = std::move(result);
    return s;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

template <typename Op>
Status Entrywise(TMatData& out, const TMatData& a, const TMatData& b, Op op) {
  if (a.rows != b.rows || a.cols != b.cols) return kIncompatible;
  return Produce(out, [&](TMatData& r) -> Status {
    Status s = MakeMatrix(r, JointKind(a, b), a.rows, a.cols);
    if (s != kOk) return s;
    for (size_t i = 0; i < r.entries.size(); ++i) r.entries[i] = op(a.entries[i], b.entries[i]);
    return kOk;
  });
}

// Looks at the entries rather than the kind, so complex matrices without imaginary parts also take
// the real path; a negative zero passes, a NaN does not.
bool AllReal(const TMatData& m) {
  return std::all_of(m.entries.begin(), m.entries.end(), [](const TCplx& z) { return z.im == 0; });
}

// Complex product with b transposed, each entry's sum held in registers; the terms are formed
// and added exactly as CplxAdd(sum, CplxMul(a(i, t), b(t, j))) would, t = 0, 1, ...
void ComplexProduct(TMatData& r, const TMatData& a, const TMatData& b) {
  const size_t rows = size_t(a.rows), inner = size_t(a.cols), cols = size_t(b.cols);
  std::vector<TCplx> bt(inner * cols);
  for (size_t t = 0; t < inner; ++t) {
    // Column j of b becomes a contiguous run, so the inner loop reads both factors sequentially.
    // With inner = 2 and cols = 3, b(1, 0) moves from index 3 to index 1.
    for (size_t j = 0; j < cols; ++j) bt[j * inner + t] = b.entries[t * cols + j];
  }
  for (size_t i = 0; i < rows; ++i) {
    const TCplx* x = &a.entries[i * inner];
    for (size_t j = 0; j < cols; ++j) {
      const TCplx* y = &bt[j * inner];
      Real re = 0, im = 0;
      for (size_t t = 0; t < inner; ++t) {
        re += x[t].re * y[t].re - x[t].im * y[t].im;
        im += x[t].im * y[t].re + x[t].re * y[t].im;
      }
      r.entries[i * cols + j] = {re, im};
    }
  }
}

}  // namespace

Status MatScale(TMatData& out, TCplx s, const TMatData& a) {
  return Produce(out, [&](TMatData& r) -> Status {
    Status st = MakeMatrix(r, a.kind, a.rows, a.cols);
    if (st != kOk) return st;
    for (size_t i = 0; i < r.entries.size(); ++i) r.entries[i] = CplxMul(a.entries[i], s);
    return kOk;
  });
}

Status MatSum(TMatData& out, const TMatData& a, const TMatData& b) {
  return Entrywise(out, a, b, CplxAdd);
}

Status MatDifference(TMatData& out, const TMatData& a, const TMatData& b) {
  return Entrywise(out, a, b, CplxSub);
}

Status MatProduct(TMatData& out, const TMatData& a, const TMatData& b) {
  if (a.cols != b.rows) return kIncompatible;
  return Produce(out, [&](TMatData& r) -> Status {
    Status s = MakeMatrix(r, JointKind(a, b), a.rows, b.cols);
    if (s != kOk) return s;
    // With no imaginary parts at all the complex sums reduce to their real parts.
    if (AllReal(a) && AllReal(b)) {
      RealProduct(r, a, b);
    } else {
      ComplexProduct(r, a, b);
    }
    for (const TCplx& z : r.entries) {
      if (CplxTaxi(z) > ExpArgLimit) return errRange;
    }
    return kOk;
  });
}

Status MatTranspose(TMatData& out, const TMatData& a) {
  return Produce(out, [&](TMatData& r) -> Status {
    Status s = MakeMatrix(r, a.kind, a.cols, a.rows);
    if (s != kOk) return s;
    for (int32_t i = 0; i < a.rows; ++i) {
      for (int32_t j = 0; j < a.cols; ++j) r.at(j, i) = a.at(i, j);
    }
    return kOk;
  });
}

Status MatJoin(TMatData& out, const TMatData& a, const TMatData& b) {
  if (a.rows != b.rows) return kIncompatible;
  // The sum is widened before the test because the int32_t addition passed to MakeMatrix below
  // would overflow.
  if (int64_t(a.cols) + b.cols > INT32_MAX) return kNoMemory;
  return Produce(out, [&](TMatData& r) -> Status {
    Status s = MakeMatrix(r, JointKind(a, b), a.rows, a.cols + b.cols);
    if (s != kOk) return s;
    for (int32_t i = 0; i < a.rows; ++i) {
      TCplx* row = &r.at(i, 0);
      CopyEntries(row, &a.at(i, 0), a.cols);
      CopyEntries(row + a.cols, &b.at(i, 0), b.cols);
    }
    return kOk;
  });
}

Status SetIdentity(TMatData& out, MatKind kind, int32_t n) {
  return Produce(out, [&](TMatData& r) -> Status {
    Status s = MakeMatrix(r, kind, n, n);
    if (s != kOk) return s;
    for (int32_t i = 0; i < n; ++i) r.at(i, i) = CplxOne;
    return kOk;
  });
}

namespace {

// Powering by squaring of a base already inverted for a negative exponent; k > 0.
Status PowerBySquaring(TMatData& result, TMatData base, int64_t k) {
  Status s = kOk;
  while (s == kOk && k > 0) {
    if (k % 2 == 1) s = MatProduct(result, result, base);
    k /= 2;
    // No squaring follows the last bit, since an unused square could still raise errRange. For k =
    // 5, result takes base, base becomes its 2nd and then 4th power, and result ends as the 5th.
    if (k > 0 && s == kOk) s = MatProduct(base, base, base);
  }
  return s;
}

}  // namespace

Status MatPower(TMatData& out, const TMatData& m, TCplx w) {
  if (m.rows != m.cols) return kIncompatible;
  int64_t k = RoundToInt(w.re);
  // An exponent of 2.4 is 0.4 from the nearest integer and is refused, while a deviation within
  // ZeroTol is absorbed by the rounding.
  if (std::fabs(Real(k) - w.re) > ZeroTol) return kIntegerExpected;
  TMatData result;
  Status s = SetIdentity(result, m.kind, m.rows);
  // Exponent zero leaves before any inversion, so a singular m still yields the identity.
  if (s != kOk || k == 0) {
    if (s == kOk) out = std::move(result);
    return s;
  }
  try {
    TMatData base;
    if (k < 0) {
      s = MakeMatrix(base, m.kind, m.rows, m.cols);
      TCplx det;
      // The inverse goes straight into base, which must be sized first; a failed inversion skips
      // the powering and its status is returned. The determinant is not used.
      if (s == kOk) s = InvertMatrix(m.entries.data(), m.rows, base.entries.data(), det);
      k = -k;
    } else {
      s = CopyMatrix(base, m);
    }
    if (s == kOk) s = PowerBySquaring(result, std::move(base), k);
  } catch (const std::bad_alloc&) {
    s = kNoMemory;
  }
  // Unlike MatProduct, an errRange from an intermediate product leaves out untouched.
  if (s == kOk) out = std::move(result);
  return s;
}

}  // namespace tabulo
