#pragma once
#include <string>

#include "core/numbers/bigint.h"
#include "core/numbers/cplx.h"

// Exact fractions in lowest terms with a positive denominator, for the exact decompositions and
// eigenvectors of integer mode. The arithmetic reads as mathematics: an operation that runs out
// of memory, or is stopped by the poller of the innermost RationalScope, throws RationalFailure
// with kNoMemory or kStopped, and every operation built on them catches it at its edge (see
// RationalGuard) and returns the status.
namespace tabulo {

struct RationalFailure {
  Status status;
};

// While a scope lives, long products and gcds ask its poller (single-threaded, so one global).
class RationalScope {
 public:
  explicit RationalScope(Poller* poller);
  ~RationalScope();
  RationalScope(const RationalScope&) = delete;
  RationalScope& operator=(const RationalScope&) = delete;
  static Poller* poller();

 private:
  Poller* previous_;
};

class Rational {
 public:
  Rational() { BigFromInt(den_, 1); }
  Rational(int32_t n) {  // NOLINT: whole numbers convert implicitly, as in formulas
    BigFromInt(num_, n);
    BigFromInt(den_, 1);
  }
  // num / den reduced; den must not be 0 (kDivisionByZero is thrown).
  Rational(const TBigInt& num, const TBigInt& den);

  const TBigInt& num() const { return num_; }
  const TBigInt& den() const { return den_; }
  bool IsZero() const { return BigIsZero(num_); }
  int Sign() const { return IsZero() ? 0 : num_.negative() ? -1 : 1; }
  bool IsWhole() const { return BigIsUnit(den_); }

  friend Rational operator+(const Rational& a, const Rational& b);
  friend Rational operator-(const Rational& a, const Rational& b);
  friend Rational operator*(const Rational& a, const Rational& b);
  // Throws kDivisionByZero for a zero divisor.
  friend Rational operator/(const Rational& a, const Rational& b);
  Rational operator-() const;
  Rational& operator+=(const Rational& b) { return *this = *this + b; }
  Rational& operator-=(const Rational& b) { return *this = *this - b; }
  Rational& operator*=(const Rational& b) { return *this = *this * b; }
  Rational& operator/=(const Rational& b) { return *this = *this / b; }
  friend bool operator==(const Rational& a, const Rational& b);
  // -1, 0, 1 as a < b, a == b, a > b.
  friend int Compare(const Rational& a, const Rational& b);

  // "a" or "a/b".
  std::string Text() const;
  // The nearest extended real, near enough for display (each part rounded once).
  Real ToReal() const;

 private:
  void Reduce();
  TBigInt num_, den_;
};

// Throws RationalFailure for a status other than kOk.
void Check(Status s);

// Runs f() and turns what the exact arithmetic throws into its status: kOk, kNoMemory, kStopped
// or kDivisionByZero.
template <class F>
Status RationalGuard(Poller* poller, F&& f) {
  try {
    RationalScope scope(poller);
    f();
    return kOk;
  } catch (const RationalFailure& failure) {
    return failure.status;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
