// The ranges of the polynomial's picture for small matrices whose polynomials are known by
// hand, and a stop that leaves no picture.
#include <gtest/gtest.h>

#include <cmath>

#include "core/analysis/poly_picture.h"
#include "support/matrices.h"
#include "support/stop_after.h"

namespace tabulo {
namespace {

TEST(PolyPicture, RangesAroundTheRoots) {
  const struct {
    const char* name;
    TMatData m;
    std::vector<Real> realRoots;
    std::vector<int32_t> multiplicities;
    Real left, right;            // the stretch of the real axis
    Real reLow, reHigh, imHalf;  // the square of the complex plane
    Real (*p)(Real);             // the polynomial, worked out by hand
  } cases[] = {
      // p = (x - 2)(x - 3): a quarter of the spread on each side.
      {"diagonal",
       test::RealMatrix(2, 2, {2, 0, 0, 3}),
       {2, 3},
       {1, 1},
       1.75L,
       3.25L,
       1.875L,
       3.125L,
       0.625L,
       [](Real x) { return (x - 2) * (x - 3); }},
      // p = x^2 + 1: no real root, the stretch covers the roots' reach 1 one and a half times.
      {"quarter turn",
       test::RealMatrix(2, 2, {0, -1, 1, 0}),
       {},
       {},
       -1.5L,
       1.5L,
       -1.25L,
       1.25L,
       1.25L,
       [](Real x) { return x * x + 1; }},
      // p = (x - 1)^2: one double root, a stretch of at least 1 on each side.
      {"shear",
       test::RealMatrix(2, 2, {1, 1, 0, 1}),
       {1},
       {2},
       0,
       2,
       0,
       2,
       1,
       [](Real x) { return (x - 1) * (x - 1); }},
      // p = (x - 2)(x^2 + 1): the plane holds 2 and +-i.
      {"turn and stretch",
       test::RealMatrix(3, 3, {0, -1, 0, 1, 0, 0, 0, 0, 2}),
       {2},
       {1},
       1,
       3,
       -0.25L,
       2.25L,
       1.25L,
       [](Real x) { return (x - 2) * (x * x + 1); }},
  };
  for (const auto& c : cases) {
    PolyPicture g;
    ASSERT_EQ(ComputePolyPicture(c.m, nullptr, g), kOk) << c.name;
    ASSERT_EQ(g.realRoots.size(), c.realRoots.size()) << c.name;
    for (size_t k = 0; k < c.realRoots.size(); ++k)
      EXPECT_NEAR(double(g.realRoots[k]), double(c.realRoots[k]), 1e-15) << c.name;
    EXPECT_EQ(g.realMultiplicities, c.multiplicities) << c.name;
    EXPECT_NEAR(double(g.left), double(c.left), 1e-12) << c.name;
    EXPECT_NEAR(double(g.right), double(c.right), 1e-12) << c.name;
    EXPECT_NEAR(double(g.reLow), double(c.reLow), 1e-12) << c.name;
    EXPECT_NEAR(double(g.reHigh), double(c.reHigh), 1e-12) << c.name;
    EXPECT_NEAR(double(g.imHigh), double(c.imHalf), 1e-12) << c.name;
    EXPECT_EQ(g.imLow, -g.imHigh) << c.name;
    // Every root lies inside the plane's window.
    for (const TCplx& z : g.poly.roots) {
      EXPECT_TRUE(z.re > g.reLow && z.re < g.reHigh && std::fabs(z.im) < g.imHigh) << c.name;
    }
    // The samples run across the stretch and follow p; zero is inside the values shown.
    ASSERT_EQ(g.xs.size(), size_t(kPictureSteps + 1)) << c.name;
    EXPECT_EQ(g.xs.front(), g.left) << c.name;
    EXPECT_NEAR(double(g.xs.back()), double(g.right), 1e-15) << c.name;
    for (size_t k = 0; k < g.xs.size(); k += 25)
      EXPECT_NEAR(double(g.values[k]), double(c.p(g.xs[k])), 1e-12) << c.name;
    EXPECT_LT(g.low, 0) << c.name;
    EXPECT_GT(g.high, 0) << c.name;
  }
}

TEST(PolyPicture, ValuesFillTheHeightBetweenTheRootsAndCutTheClimbOutside) {
  // p = (x - 2)(x - 3) between 1.875 and 3.125, halfway into the margins: from -1/4 at 2.5 up
  // to about 9/64 at the ends, a tenth of that height to spare on each side. At the stretch's
  // ends, 3/16, the curve leaves the picture.
  PolyPicture g;
  ASSERT_EQ(ComputePolyPicture(test::RealMatrix(2, 2, {2, 0, 0, 3}), nullptr, g), kOk);
  EXPECT_LT(g.low, -0.25L);
  EXPECT_GT(g.low, -0.25L - 0.04L);
  EXPECT_GT(g.high, 0.13L);
  EXPECT_LT(g.high, 9 / 64.0L + 0.04L);
  EXPECT_GT(g.values.front(), g.high);
  EXPECT_GT(g.values.back(), g.high);
  // Without two real roots every sample counts: x^2 + 1 reaches 3.25 at the ends.
  ASSERT_EQ(ComputePolyPicture(test::RealMatrix(2, 2, {0, -1, 1, 0}), nullptr, g), kOk);
  EXPECT_NEAR(double(g.high), 3.25 * 1.1, 1e-12);
  EXPECT_NEAR(double(g.low), -0.325, 1e-12);
}

TEST(PolyPicture, AStopLeavesNoPicture) {
  test::StopAfter stop(1);
  PolyPicture g;
  EXPECT_EQ(ComputePolyPicture(test::RealMatrix(2, 2, {1.5L, 2, 3, 4}), &stop, g), kStopped);
  EXPECT_TRUE(stop.Reached());
  EXPECT_TRUE(g.xs.empty());
}

}  // namespace
}  // namespace tabulo
