// The exact rotation built from a Pythagorean axis and a Pythagorean angle pair.
#include <new>
#include <string>

#include "core/analysis/generators.h"
#include "core/matrix/exact/exact.h"

namespace tabulo {
namespace {

constexpr size_t kFieldLength = 254;  // what the Pythagorean dialog reads of each field

// Chains big-integer steps: after the first failure every further step does nothing, and the
// status names that failure.
struct Chain {
  Poller* poller;
  Status status = kOk;

  TBigInt Mul(const TBigInt& a, const TBigInt& b) {
    TBigInt r;
    if (status == kOk) status = BigMul(poller, r, a, b);
    return r;
  }
  TBigInt Add(const TBigInt& a, const TBigInt& b) {
    TBigInt r;
    if (status == kOk) status = BigAdd(r, a, b);
    return r;
  }
  TBigInt Sub(const TBigInt& a, const TBigInt& b) {
    TBigInt r;
    if (status == kOk) status = BigSub(r, a, b);
    return r;
  }
};

// root = floor(sqrt(n)) for n > 0, by Newton's iteration from a power of ten above the root;
// exact is set when root * root = n.
Status IntegerSqrt(Poller* poller, const TBigInt& n, TBigInt& root, bool& exact) {
  int32_t digits = 4 * n.top() + int32_t(std::to_string(n.cell(n.top())).size());
  TBigInt x, two, quotient, remainder;
  Status s = BigFromText("1" + std::string(size_t(digits + 1) / 2, '0'), x);
  BigFromInt(two, 2);
  while (s == kOk) {
    s = BigDivMod(poller, n, x, quotient, remainder);
    if (s == kOk) s = BigAdd(quotient, quotient, x);
    if (s == kOk) s = BigDivMod(poller, quotient, two, quotient, remainder);
    if (s != kOk || BigCompareMag(quotient, x) <= 0) break;  // no longer decreasing
    x = quotient;
  }
  if (s != kOk) return s;
  TBigInt square;
  s = BigMul(poller, square, x, x);
  if (s != kOk) return s;
  exact = BigCompareMag(square, n) == 0;
  root = std::move(x);
  return kOk;
}

// The first `count` numerators of a letter's matrix, or `count` texts read as exact integers.
Status ReadIntegers(bool fromLetter, const TMatData* m, const std::string_view* texts, int count,
                    TBigInt* out) {
  if (fromLetter) {
    if (!m) return kMatrixNotFound;
    if (m->count() < count || int64_t(m->integers.size()) <= count) return kInconsistent;
    for (int i = 0; i < count; ++i) out[i] = m->integers[size_t(i)];
    return kOk;
  }
  for (int i = 0; i < count; ++i) {
    Status s = BigFromText(texts[i].substr(0, kFieldLength), out[i]);
    if (s != kOk) return s;
  }
  return kOk;
}

// The length whose (positive) square is given: kPythagorean when no integer fits.
Status Length(Poller* poller, const TBigInt& square, TBigInt& length) {
  bool exact = false;
  Status s = IntegerSqrt(poller, square, length, exact);
  if (s == kOk && !exact) s = kPythagorean;
  return s;
}

Status Build(const PythagoreanRequest& q, TMatData& m) {
  TBigInt v[3], ab[2], n, rr, w, r;
  const std::string_view axisTexts[] = {q.x, q.y, q.z}, angleTexts[] = {q.a, q.b};
  Status s = ReadIntegers(q.axisFromLetter, q.axis, axisTexts, 3, v);
  if (s == kOk) s = ReadIntegers(q.angleFromLetter, q.angle, angleTexts, 2, ab);
  if (s == kOk) s = SumOfSquares(q.poller, v, 3, n);
  if (s == kOk) s = SumOfSquares(q.poller, ab, 2, rr);
  if (s == kOk && (BigIsZero(n) || BigIsZero(rr))) s = kDivisionByZero;
  if (s == kOk) s = Length(q.poller, n, w);
  if (s == kOk) s = Length(q.poller, rr, r);
  if (s == kOk) s = MakeMatrix(m, mkInteger, 3, 3);
  if (s != kOk) return s;

  Chain e{q.poller};
  const TBigInt &a = ab[0], &b = ab[1];
  TBigInt qq = e.Sub(r, a), wb = e.Mul(w, b);
  for (int i = 0; i < 3; ++i) {
    // Diagonal: (N - v_i^2) a + r v_i^2.
    TBigInt square = e.Mul(v[i], v[i]);
    m.num(i, i) = e.Add(e.Mul(e.Sub(n, square), a), e.Mul(r, square));
    // Off the diagonal: v_i v_j q -+ v_k w b, with (i, j, k) a cyclic order of the axes.
    int j = (i + 1) % 3, k = (i + 2) % 3;
    TBigInt shared = e.Mul(e.Mul(v[i], v[j]), qq), turn = e.Mul(v[k], wb);
    m.num(i, j) = e.Sub(shared, turn);
    m.num(j, i) = e.Add(shared, turn);
  }
  m.denom() = e.Mul(n, r);
  return e.status;
}

}  // namespace

GeneratorResult PythagoreanRotation(const PythagoreanRequest& q) {
  GeneratorResult out;
  try {
    out.status = Build(q, out.matrix);
  } catch (const std::bad_alloc&) {
    out.status = kNoMemory;
  }
  if (out.status != kOk) return GeneratorResult{out.status, {}, {}};
  out.notes = "rota\xe7\xe3o 3D";
  return out;
}

}  // namespace tabulo
