#include "core/matrix/mat_ops.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/analysis/elimination.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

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

bool AllReal(const TMatData& m) {
  return std::all_of(m.entries.begin(), m.entries.end(), [](const TCplx& z) { return z.im == 0; });
}

// An extended real held as the sum of two doubles, hi + lo, which the FPU reads back exactly
// with two cheap double loads: on x86-64 one 80-bit load costs several double loads, and the
// product's inner loop is bound by its loads.
struct RealPair {
  double hi, lo;
};

inline Real Load(Real x) {
  return x;
}
inline Real Load(RealPair x) {
  return Real(x.hi) + Real(x.lo);
}

// x as a pair that reads back exactly, or false (infinite, NaN, outside the double range, or
// with a low part lost below it).
bool Split(Real x, RealPair& out) {
  out.hi = double(x);
  out.lo = double(x - Real(out.hi));
  return Real(out.hi) + Real(out.lo) == x;
}

// Running sums over t = 0, 1, ... of x[t] * y[t], the one rounding order of every product entry.
template <typename T>
Real Dot(const T* x, const T* y, size_t n) {
  Real sum = 0;
  for (size_t t = 0; t < n; ++t) sum += Load(x[t]) * Load(y[t]);
  return sum;
}

// The four sums of rows x0, x1 with rows y0, y1 at once: each loaded value serves two sums, and
// the four sums stay in registers.
template <typename T>
void Dot2x2(const T* x0, const T* x1, const T* y0, const T* y1, size_t n, Real* s) {
  Real s00 = 0, s01 = 0, s10 = 0, s11 = 0;
  for (size_t t = 0; t < n; ++t) {
    const Real a = Load(x0[t]), b = Load(x1[t]);
    Real c = Load(y0[t]);
    s00 += a * c;
    s10 += b * c;
    c = Load(y1[t]);
    s01 += a * c;
    s11 += b * c;
  }
  s[0] = s00;
  s[1] = s01;
  s[2] = s10;
  s[3] = s11;
}

// The product of the rows x cols packed a (rows x inner) and the packed transpose bt of b, each
// entry a running sum over a row of a and a row of bt. Columns go in blocks whose rows of bt stay
// in cache while every row of a passes them; rows and columns are taken in pairs.
template <typename T>
void PackedProduct(TMatData& r, const std::vector<T>& ar, const std::vector<T>& bt, size_t rows,
                   size_t inner, size_t cols) {
  auto x = [&](size_t i) { return &ar[i * inner]; };
  auto y = [&](size_t j) { return &bt[j * inner]; };
  auto put = [&](size_t i, size_t j, Real v) { r.entries[i * cols + j] = {v, 0}; };
  const size_t block = std::max<size_t>(2, ((size_t(1) << 19) / (sizeof(T) * inner)) & ~1);
  for (size_t j0 = 0; j0 < cols; j0 += block) {
    const size_t j1 = std::min(cols, j0 + block);
    size_t i = 0;
    for (; i + 2 <= rows; i += 2) {
      size_t j = j0;
      for (; j + 2 <= j1; j += 2) {
        Real s[4];
        Dot2x2(x(i), x(i + 1), y(j), y(j + 1), inner, s);
        put(i, j, s[0]);
        put(i, j + 1, s[1]);
        put(i + 1, j, s[2]);
        put(i + 1, j + 1, s[3]);
      }
      if (j < j1) {
        put(i, j, Dot(x(i), y(j), inner));
        put(i + 1, j, Dot(x(i + 1), y(j), inner));
      }
    }
    if (i < rows) {
      for (size_t j = j0; j < j1; ++j) put(i, j, Dot(x(i), y(j), inner));
    }
  }
}

// Real product on the real parts, b transposed; as pairs of doubles when every entry splits.
void RealProduct(TMatData& r, const TMatData& a, const TMatData& b) {
  const size_t rows = size_t(a.rows), inner = size_t(a.cols), cols = size_t(b.cols);
  std::vector<RealPair> ap(rows * inner), bp(inner * cols);
  bool exact = true;
  for (size_t i = 0; i < ap.size(); ++i) exact = Split(a.entries[i].re, ap[i]) && exact;
  for (size_t t = 0; t < inner; ++t) {
    for (size_t j = 0; j < cols; ++j)
      exact = Split(b.entries[t * cols + j].re, bp[j * inner + t]) && exact;
  }
  if (exact) return PackedProduct(r, ap, bp, rows, inner, cols);
  std::vector<Real> ar(rows * inner), bt(inner * cols);
  for (size_t i = 0; i < ar.size(); ++i) ar[i] = a.entries[i].re;
  for (size_t t = 0; t < inner; ++t) {
    for (size_t j = 0; j < cols; ++j) bt[j * inner + t] = b.entries[t * cols + j].re;
  }
  PackedProduct(r, ar, bt, rows, inner, cols);
}

// Complex product with b transposed, each entry's sum held in registers; the terms are formed
// and added exactly as CplxAdd(sum, CplxMul(a(i, t), b(t, j))) would, t = 0, 1, ...
void ComplexProduct(TMatData& r, const TMatData& a, const TMatData& b) {
  const size_t rows = size_t(a.rows), inner = size_t(a.cols), cols = size_t(b.cols);
  std::vector<TCplx> bt(inner * cols);
  for (size_t t = 0; t < inner; ++t) {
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
    if (k > 0 && s == kOk) s = MatProduct(base, base, base);
  }
  return s;
}

}  // namespace

Status MatPower(TMatData& out, const TMatData& m, TCplx w) {
  if (m.rows != m.cols) return kIncompatible;
  int64_t k = RoundToInt(w.re);
  if (std::fabs(Real(k) - w.re) > ZeroTol) return kIntegerExpected;
  TMatData result;
  Status s = SetIdentity(result, m.kind, m.rows);
  if (s != kOk || k == 0) {
    if (s == kOk) out = std::move(result);
    return s;
  }
  try {
    TMatData base;
    if (k < 0) {
      s = MakeMatrix(base, m.kind, m.rows, m.cols);
      TCplx det;
      if (s == kOk) s = InvertMatrix(m.entries.data(), m.rows, base.entries.data(), det);
      k = -k;
    } else {
      s = CopyMatrix(base, m);
    }
    if (s == kOk) s = PowerBySquaring(result, std::move(base), k);
  } catch (const std::bad_alloc&) {
    s = kNoMemory;
  }
  if (s == kOk) out = std::move(result);
  return s;
}

}  // namespace tabulo
