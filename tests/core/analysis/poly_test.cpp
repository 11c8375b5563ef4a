#include "core/analysis/poly.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/analysis/poly_roots.h"

namespace tabulo {
namespace {

Poly P(std::vector<long double> real) {
  Poly p;
  for (long double c : real) p.push_back(TCplx{c, 0});
  return p;
}

std::vector<long double> Re(const Poly& p) {
  std::vector<long double> out;
  for (const TCplx& c : p) out.push_back(c.re);
  return out;
}

TEST(PolyDivide, QuotientAndRemainder) {
  struct Case {
    std::vector<long double> n, d, q, r;
  } cases[] = {
      {{1, -3, 2}, {1, -1}, {1, -2}, {0}},        // exact: the remainder is the constant 0
      {{1, 0, 1}, {2, 0}, {0.5L, 0}, {1}},        // x^2 + 1 = (x/2)(2x) + 1
      {{1, 2, 3, 4}, {1, 0, 0}, {1, 2}, {3, 4}},  // leading zeros of the remainder dropped
      {{3, 4}, {1, 0, 0}, {0}, {3, 4}},           // a lower degree divides to 0
      {{4, 2}, {2}, {2, 1}, {0}},                 // by a constant
      {{1, 1, 0, 1}, {1, 1}, {1, 0, 0}, {1}},     // several remainder zeros at the front
  };
  for (const Case& k : cases) {
    Poly q, r;
    ASSERT_TRUE(PolyDivide(P(k.n), P(k.d), q, r));
    EXPECT_EQ(Re(q), k.q);
    EXPECT_EQ(Re(r), k.r);
  }
}

TEST(PolyDivide, RefusesATinyLeadingCoefficientAndMayWorkInPlace) {
  Poly q = P({7}), r = P({8});
  EXPECT_FALSE(PolyDivide(P({1, 2}), P({1e-17L, 1}), q, r));
  EXPECT_EQ(Re(q), (std::vector<long double>{7}));
  EXPECT_EQ(Re(r), (std::vector<long double>{8}));

  Poly n = P({1, -3, 2}), d = P({1, -2});
  ASSERT_TRUE(PolyDivide(n, d, d, n));
  EXPECT_EQ(Re(d), (std::vector<long double>{1, -1}));
  EXPECT_EQ(Re(n), (std::vector<long double>{0}));
}

TEST(PolyGcd, CommonFactorsScaledToConstantOne) {
  struct Case {
    std::vector<long double> a, b, g;
  } cases[] = {
      {{1, -2, 1}, {2, -2}, {-1, 1}},             // (x - 1)^2 and its derivative
      {{1, -3, 2}, {2, -3}, {1}},                 // distinct roots: a constant
      {{1, 0, 0, 0}, {3, 0, 0}, {3, 0, 0}},       // x^3 and 3x^2: a zero constant stays unscaled
      {{1, -5, 8, -4}, {3, -10, 8}, {-0.5L, 1}},  // (x - 1)(x - 2)^2: gcd x - 2
  };
  for (const Case& k : cases) {
    Poly g;
    PolyGcd(P(k.a), P(k.b), g);
    ASSERT_EQ(g.size(), k.g.size());
    for (size_t i = 0; i < g.size(); ++i) EXPECT_NEAR(double(g[i].re), double(k.g[i]), 1e-15);
  }
}

TEST(PolyDerive, InPlaceDegreeDown) {
  Poly p = P({1, 2, 3, 4});
  PolyDerive(p);
  EXPECT_EQ(Re(p), (std::vector<long double>{3, 4, 3}));
  Poly c = P({5});
  PolyDerive(c);
  EXPECT_EQ(Re(c), (std::vector<long double>{0}));
  Poly z{TCplx{1, 2}, TCplx{3, 4}};
  PolyDerive(z);
  EXPECT_EQ(z, (Poly{TCplx{1, 2}}));
}

TEST(PolyEval, Horner) {
  Poly p = P({1, 0, 1});  // x^2 + 1
  EXPECT_EQ(PolyEval(p, CplxI), CplxZero);
  EXPECT_EQ(PolyEval(p, TCplx{2, 0}), (TCplx{5, 0}));
}

TEST(NewtonIterate, ConvergesAndStoresTheLastPoint) {
  ReportWindow w;
  Poly q = P({1, -3, 2});  // roots 1 and 2
  TCplx z{2.4L, 0.1L};
  EXPECT_LT(NewtonIterate(w, q, z), ReportTol);
  EXPECT_NEAR(double(z.re), 2, 1e-15);
  EXPECT_NEAR(double(z.im), 0, 1e-15);
  EXPECT_NE(w.zValue, CplxZero);

  // A start where q' vanishes maps to 0, from where the iteration reaches the root 1.
  TCplx flat{1.5L, 0};
  NewtonIterate(w, q, flat);
  EXPECT_NEAR(double(flat.re), 1, 1e-15);
}

TEST(AcceptRoot, ToleranceDuplicatesConjugatesAndRoom) {
  ReportWindow w;
  Poly q = P({1, 0, 1});  // x^2 + 1
  std::vector<TCplx> roots;
  EXPECT_FALSE(AcceptRoot(w, TCplx{0, 1.01L}, q, roots, 2));  // |q(z)| above RootTol
  ASSERT_TRUE(AcceptRoot(w, TCplx{0, 1}, q, roots, 2));
  ASSERT_EQ(roots.size(), 2u);  // the conjugate comes along
  EXPECT_EQ(roots[1], (TCplx{0, -1}));
  EXPECT_EQ(w.zValue, (TCplx{0, 1}));
  EXPECT_FALSE(AcceptRoot(w, TCplx{0, 1}, q, roots, 4));  // already stored

  // A list with room for one more keeps the root and leaves its conjugate out.
  Poly r = P({1, -2, 2});  // roots 1 +- i
  std::vector<TCplx> one{TCplx{5, 0}};
  ASSERT_TRUE(AcceptRoot(w, TCplx{1, 1}, r, one, 2));
  EXPECT_EQ(one.size(), 2u);
  EXPECT_FALSE(AcceptRoot(w, TCplx{1, -1}, r, one, 2));  // full
}

TEST(RootMultiplicities, CountsVanishingDerivatives) {
  ReportWindow w;
  Poly p = P({1, -5, 8, -4});  // (x - 1)(x - 2)^2
  std::vector<int32_t> mult;
  RootMultiplicities(w, p, {TCplx{2, 0}, TCplx{1, 0}}, mult);
  EXPECT_EQ(mult, (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(w.zValue, (TCplx{2, 0}));  // the total reached 3 after the first derivative at 2

  Poly cube = P({1, 0, 0, 0});
  RootMultiplicities(w, cube, {CplxZero}, mult);
  EXPECT_EQ(mult, (std::vector<int32_t>{3}));
}

}  // namespace
}  // namespace tabulo
