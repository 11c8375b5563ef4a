#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "core/numbers/bigint_limbs.h"
#include "support/seed.h"
#include "support/stop_after.h"

// Divisions on limbs with quotients and remainders known in advance: the dividend is built as
// q * v + r, so a wrong digit anywhere, a missed correction or an overflowing cell shows as a
// difference, not only as a broken identity.
namespace tabulo::bigint_detail {
namespace {

using test::StopAfter;

using Limbs = std::vector<Limb>;
constexpr Limb kTop = kLimbBase - 1;

// Limb patterns that stress the quotient estimates and the sizes the cells reach: random; a top
// limb of 1 (far from the scaled form); limbs just below B, whose products pile up fastest; all
// B - 1, which the estimates may meet with digits of B and -1; a power of B plus one, whose
// quotients are B - 1 in most places.
enum class Shape { kRandom, kSmallTop, kHigh, kNines, kPowerPlusOne };

class Division : public testing::Test {
 protected:
  Division() : gen_(tabulo::test::TestSeed()) {}

  Limbs Make(int32_t n, Shape shape) {
    Limbs x(static_cast<size_t>(n));
    std::uniform_int_distribution<Limb> limb(0, kTop), high(kTop - 999, kTop);
    for (Limb& l : x) {
      switch (shape) {
        case Shape::kHigh:
          l = high(gen_);
          break;
        case Shape::kNines:
          l = kTop;
          break;
        case Shape::kPowerPlusOne:
          l = 0;
          break;
        default:
          l = limb(gen_);
      }
    }
    if (shape == Shape::kPowerPlusOne) x[0] = 1;
    if (shape == Shape::kSmallTop || shape == Shape::kPowerPlusOne) x.back() = 1;
    if (x.back() == 0) x.back() = 1 + limb(gen_) % kTop;
    return x;
  }

  // A remainder below v: zero, v - 1, or random limbs under v's top limb.
  Limbs Remainder(const Limbs& v, int kind) {
    Limbs r(v.size(), 0);
    if (kind == 1) {
      r = v;
      DecrementOne(r);
    } else if (kind == 2) {
      std::uniform_int_distribution<Limb> limb(0, kTop);
      for (Limb& l : r) l = limb(gen_);
      r.back() = v.back() - 1;
    }
    return r;
  }

  static void DecrementOne(Limbs& x) {
    const Limb one = 1;
    SubLimbsInPlace(x.data(), int32_t(x.size()), &one, 1);
  }

  // u = q * v + r, without leading zero limbs.
  static Limbs Compose(const Limbs& q, const Limbs& v, const Limbs& r) {
    Limbs u(q.size() + v.size() + 1, 0);
    EXPECT_TRUE(
        MulLimbs(nullptr, u.data(), q.data(), int32_t(q.size()), v.data(), int32_t(v.size())));
    AddLimbsInPlace(u.data(), int32_t(u.size()), r.data(), int32_t(r.size()));
    u.resize(size_t(TrimLimbs(u.data(), int32_t(u.size()))));
    return u;
  }

  // Divides q * v + r by v and expects q and r back.
  static void ExpectDivides(const Limbs& q, const Limbs& v, const Limbs& r) {
    const Limbs u = Compose(q, v, r);
    const int32_t nu = int32_t(u.size()), nv = int32_t(v.size());
    ASSERT_GE(nu, nv);
    Limbs quotient(size_t(nu - nv + 1)), remainder(v.size()), work(size_t(nu + nv + 1));
    ASSERT_TRUE(DivModLimbs(nullptr, u.data(), nu, v.data(), nv, quotient.data(), remainder.data(),
                            work.data()));
    Limbs expected = q;
    expected.resize(quotient.size(), 0);
    ASSERT_EQ(quotient, expected);
    ASSERT_EQ(remainder, r);
  }

  std::mt19937 gen_;
};

const Shape kShapes[] = {Shape::kRandom, Shape::kSmallTop, Shape::kHigh, Shape::kNines,
                         Shape::kPowerPlusOne};

// Divisors on both sides of the four-digit blocks (8 limbs), quotients that leave zero to three
// single digits before the blocks, and 1000-limb divisors whose 1100 digits would overflow the
// cells without carry passes between them.
TEST_F(Division, LongDivisionReturnsTheQuotientAndRemainderItWasBuiltFrom) {
  const struct {
    int32_t divisor;
    std::vector<int32_t> quotients;
  } cases[] = {
      {2, {1, 2, 9}},     {3, {1, 5}},        {7, {1, 4, 9}}, {8, {1, 3, 4, 5, 8, 13}},
      {9, {2, 6, 7, 40}}, {11, {4, 5, 6, 7}}, {125, {126}},   {1000, {1100}},
  };
  for (const auto& c : cases) {
    for (int32_t length : c.quotients) {
      for (Shape vShape : kShapes) {
        for (Shape qShape : kShapes) {
          const Limbs v = Make(c.divisor, vShape), q = Make(length, qShape);
          for (int kind = 0; kind < 3; ++kind) {
            ASSERT_NO_FATAL_FAILURE(ExpectDivides(q, v, Remainder(v, kind)))
                << c.divisor << " by " << length << " limbs, shapes " << int(vShape) << " "
                << int(qShape) << ", remainder " << kind;
          }
        }
      }
    }
  }
}

// The recursive division: a divisor of a power-of-two multiple of the block size and a quotient
// of one limb more than the divisor, whose top block is not below the divisor and gives up a
// divisor in one subtraction; and divisors that need scaling and padding.
TEST_F(Division, RecursiveDivisionReturnsTheQuotientAndRemainderItWasBuiltFrom) {
  const int32_t n = 4000;
  static_assert(n >= kRecursiveDivisionLimbs);
  Limbs v = Make(n, Shape::kRandom);
  v.back() = kLimbBase / 2 + v.back() % (kLimbBase / 2 - 1);  // already scaled, below B - 1
  Limbs q(size_t(n) + 1, 0);
  q[0] = 7;
  q.back() = 1;
  ASSERT_NO_FATAL_FAILURE(ExpectDivides(q, v, Remainder(v, 1)));
  for (Shape shape : {Shape::kSmallTop, Shape::kHigh}) {
    const Limbs w = Make(kRecursiveDivisionLimbs + 3, shape);
    ASSERT_NO_FATAL_FAILURE(
        ExpectDivides(Make(int32_t(w.size()) + 5, Shape::kRandom), w, Remainder(w, 2)));
  }
}

TEST_F(Division, StopsBetweenDigitBlocksAndRecursiveSteps) {
  for (int32_t n : {40, kRecursiveDivisionLimbs}) {
    const Limbs v = Make(n, Shape::kRandom), u = Make(2 * n + 1, Shape::kRandom);
    Limbs q(size_t(n) + 2), r(static_cast<size_t>(n)), work(3 * size_t(n) + 2);
    StopAfter stop(3);
    EXPECT_FALSE(
        DivModLimbs(&stop, u.data(), 2 * n + 1, v.data(), n, q.data(), r.data(), work.data()))
        << n << " limbs";
  }
}

}  // namespace
}  // namespace tabulo::bigint_detail
