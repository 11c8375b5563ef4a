/*
 * Tests solving M·X = B in two forms: SolveRealComplex for floating point entries and SolveInteger
 * for integers over a common denominator. The helpers build the matrices and a request that points
 * at them, and flatten results into vectors for comparison. Expected outcomes cover the particular
 * solution, the kernel, the order in which bad letters and sizes are refused, memory limits and
 * stopping by key. The failure cases also check that no partial solution or kernel is handed back.
 */
#include "core/analysis/solve.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/numbers/fraction.h"
#include "support/stop_after.h"

namespace tabulo {
namespace {

// Turns a capital letter into its zero-based index, so 'A' is 0, 'K' is 10 and 'M' is 12.
int L(char letter) {
  return letter - 'A';
}

// Values run row by row and must not outnumber rows * cols, since the loop indexes entries by
// them. A shorter list leaves the remaining entries as MakeMatrix set them, and only real parts
// are written.
TMatData RealMatrix(int32_t rows, int32_t cols, std::vector<Real> values, MatKind kind = mkReal) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, kind, rows, cols), kOk);
  for (size_t i = 0; i < values.size(); ++i) m.entries[i].re = values[i];
  return m;
}

// Each entry stands for values[i] / den: one denominator is shared by the whole matrix.
TMatData IntMatrix(int32_t rows, int32_t cols, std::vector<int32_t> values, int32_t den = 1) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkInteger, rows, cols), kOk);
  for (size_t i = 0; i < values.size(); ++i) BigFromInt(m.integers[i], values[i]);
  BigFromInt(m.denom(), den);
  return m;
}

std::vector<Real> RealParts(const TMatData& m) {
  std::vector<Real> out;
  for (const TCplx& z : m.entries) out.push_back(z.re);
  return out;
}

// The list ends with the common denominator, which is stored after the entries, so a 2x1 matrix
// gives three strings.
std::vector<std::string> Integers(const TMatData& m) {
  std::vector<std::string> out;
  for (const TBigInt& b : m.integers) out.push_back(BigToString(b));
  return out;
}

// Keeps only the pointers, so both matrices must outlive the request. Letters, decimals and the
// zeros flag stay at their defaults until a test changes them.
SolveRequest Request(const TMatData* m, const TMatData* b) {
  SolveRequest q;
  q.m = m, q.b = b;
  return q;
}

TEST(Solve, SingularSystemWithKernel) {
  // The second equation is twice the first, so the rank is 1. Setting the free unknown to 0 leaves
  // x1 = 3, and the kernel vector (-2, 1) satisfies 1·(-2) + 2·1 = 0.
  TMatData m = RealMatrix(2, 2, {1, 2, 2, 4}), b = RealMatrix(2, 1, {3, 6});
  SolveResult r = SolveRealComplex(Request(&m, &b));
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.rank, 1);
  EXPECT_EQ(RealParts(r.x), (std::vector<Real>{3, 0}));
  EXPECT_EQ(r.x.cols, 1);
  ASSERT_TRUE(r.storeKernel);
  EXPECT_EQ(r.kernel.rows, 2);
  EXPECT_EQ(r.kernel.cols, 1);
  EXPECT_EQ(RealParts(r.kernel), (std::vector<Real>{-2, 1}));
  EXPECT_STREQ(kSolutionNotes, "solu\xe7\xe3o");
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the 'c'
  // of "cleo" would become part of \xfa.
  EXPECT_STREQ(kKernelNotes,
               "base do n\xfa"
               "cleo");

  // An inconsistent system stores nothing.
  b.entries[1].re = 7;
  // Twice the first equation now gives 6 against 7. The request points at b itself, so the changed
  // entry is seen.
  r = SolveRealComplex(Request(&m, &b));
  EXPECT_EQ(r.status, kInconsistent);
  EXPECT_EQ(r.x.count(), 0);
  EXPECT_FALSE(r.storeKernel);
}

TEST(Solve, ChecksInOrder) {
  TMatData m = RealMatrix(2, 2, {1, 0, 0, 1}), b = RealMatrix(2, 1, {1, 2}),
           wide = RealMatrix(2, 2, {1, 2, 3, 4}), tall = RealMatrix(3, 1, {1, 2, 3});
  struct Case {
    char mL, bL, xL;
    bool zeros;
    const TMatData *m, *b;
    Status status;
  };
  const Case cases[] = {
      {'M', 'B', 'M', false, &m, &b, kInconsistent},         // M's letter is X's
      {'M', 'B', 'M', false, nullptr, &b, kMatrixNotFound},  // replaced by the missing M
      {'M', 'B', 'M', false, &m, nullptr, kMatrixNotFound},  // and by a missing B
      {'M', 'B', 'X', true, &m, nullptr, kOk},               // B is not needed for zeros
      {'M', 'M', 'X', false, &m, &b, kInconsistent},         // B's letter is M's
      {'M', 'X', 'X', false, &m, &b, kInconsistent},         // or X's
      {'M', 'M', 'X', true, &m, &b, kOk},                    // but not for zeros
      {'M', 'B', 'X', false, &m, &wide, kInconsistent},      // B has two columns
      {'M', 'B', 'X', false, &m, &tall, kInconsistent},      // B has other rows
      {'M', 'B', 'X', true, &m, &tall, kOk},
  };
  for (const Case& c : cases) {
    SolveRequest q = Request(c.m, c.b);
    q.mLetter = L(c.mL), q.bLetter = L(c.bL), q.xLetter = L(c.xL), q.zeros = c.zeros;
    EXPECT_EQ(SolveRealComplex(q).status, c.status) << c.mL << c.bL << c.xL << c.zeros;
  }
}

TEST(Solve, KernelLetterAndHomogeneousSystems) {
  // The determinant is 2·1 - 1·1 = 1, so the only solution is (1, 1).
  TMatData regular = RealMatrix(2, 2, {2, 1, 1, 1}), b = RealMatrix(2, 1, {3, 2});
  SolveRequest q = Request(&regular, &b);
  q.kLetter = q.xLetter;  // accepted: the kernel is trivial
  SolveResult r = SolveRealComplex(q);
  ASSERT_EQ(r.status, kOk);
  EXPECT_FALSE(r.storeKernel);
  EXPECT_EQ(r.kernel.count(), 0);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(double(r.x.entries[i].re), 1.0, 1e-18);
  }

  q.zeros = true;  // full column rank: the zero vector and no kernel
  r = SolveRealComplex(q);
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(RealParts(r.x), (std::vector<Real>{0, 0}));
  EXPECT_FALSE(r.storeKernel);

  // One equation in three unknowns has rank 1, which leaves a kernel of 3 - 1 = 2 columns.
  TMatData singular = RealMatrix(1, 3, {1, 1, 1});
  q = Request(&singular, nullptr);
  q.zeros = true;
  // The kernel is no longer trivial, so sharing its letter with X or M is refused, and the zero
  // solution is withheld as well.
  for (int kLetter : {q.xLetter, q.mLetter}) {
    q.kLetter = kLetter;
    r = SolveRealComplex(q);
    EXPECT_EQ(r.status, kInconsistent);
    EXPECT_EQ(r.x.count(), 0);
  }
  q.kLetter = L('K');
  r = SolveRealComplex(q);
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.kernel.rows, 3);
  EXPECT_EQ(r.kernel.cols, 2);
  // Read row by row, the columns are (-1, 1, 0) and (-1, 0, 1), one for each free unknown.
  EXPECT_EQ(RealParts(r.kernel), (std::vector<Real>{-1, -1, 1, 0, 0, 1}));
}

TEST(Solve, ToleranceFollowsTheDecimals) {
  // With 3 decimals 1e-5 is no pivot; with 6 it is.
  TMatData m = RealMatrix(1, 1, {1e-5L}), b = RealMatrix(1, 1, {1e-5L});
  SolveRequest q = Request(&m, &b);
  SolveResult r = SolveRealComplex(q);
  ASSERT_EQ(r.status, kInconsistent);
  q.decimals = 6;
  r = SolveRealComplex(q);
  ASSERT_EQ(r.status, kOk);
  EXPECT_NEAR(double(r.x.entries[0].re), 1.0, 1e-18);
}

TEST(Solve, ComplexSystem) {
  TMatData m = RealMatrix(1, 1, {}, mkComplex), b = RealMatrix(1, 1, {}, mkComplex);
  // 2i·x = 4 gives x = 4 / 2i = -2i.
  m.entries[0] = {0, 2};
  b.entries[0] = {4, 0};
  SolveResult r = SolveRealComplex(Request(&m, &b));
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.x.kind, mkComplex);
  EXPECT_EQ(r.x.entries[0], (TCplx{0, -2}));
}

// A kernel beyond what a matrix may hold is refused as memory exhaustion, before any room for
// it is taken; the largest one that fits is made.
TEST(Solve, HugeKernels) {
  // Rank 1 would need a kernel of 2000 x 1999 = 3,998,000 entries, while the 1000 column case
  // below needs 999,000.
  TMatData wide = RealMatrix(1, 2000, {1}), b = RealMatrix(1, 1, {1});
  EXPECT_EQ(SolveRealComplex(Request(&wide, &b)).status, kNoMemory);
  TMatData fits = RealMatrix(1, 1000, {1});
  SolveResult r = SolveRealComplex(Request(&fits, &b));
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.kernel.count(), 1000 * 999);
  TMatData iwide = IntMatrix(1, 2000, {1}), ib = IntMatrix(1, 1, {1});
  EXPECT_EQ(SolveInteger(Request(&iwide, &ib)).status, kNoMemory);
}

TEST(Solve, IntegerSystems) {
  TMatData m = IntMatrix(1, 2, {2, 4}), b = IntMatrix(1, 1, {2});
  SolveResult r = SolveInteger(Request(&m, &b));
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.rank, 1);
  // 2x + 4y = 2 with y = 0 gives x = 2/2, kept as numerators 2 and 0 over the denominator 2.
  EXPECT_EQ(Integers(r.x), (std::vector<std::string>{"2", "0", "2"}));  // not reduced
  ASSERT_TRUE(r.storeKernel);
  EXPECT_EQ(r.kernel.cols, 1);
  EXPECT_EQ(Integers(r.kernel), (std::vector<std::string>{"-2", "1", "1"}));

  TMatData s = IntMatrix(2, 2, {1, 1, 1, 1}), inconsistent = IntMatrix(2, 1, {1, 2});
  r = SolveInteger(Request(&s, &inconsistent));
  EXPECT_EQ(r.status, kInconsistent);
  EXPECT_EQ(r.x.count(), 0);

  // Fractions on both sides: (1/2) x = 3/4 gives x = 3/2.
  TMatData half = IntMatrix(1, 1, {1}, 2), threeQuarters = IntMatrix(1, 1, {3}, 4);
  r = SolveInteger(Request(&half, &threeQuarters));
  ASSERT_EQ(r.status, kOk);
  ASSERT_EQ(r.x.integers.size(), 2u);
  // Copies of numerator and denominator are reduced before comparing, because the solver may
  // return an unreduced fraction.
  TBigInt n = r.x.integers[0], d = r.x.integers[1];
  ASSERT_EQ(ReduceFraction(nullptr, n, d), kOk);
  EXPECT_EQ(BigToString(n) + "/" + BigToString(d), "3/2");
  EXPECT_FALSE(r.storeKernel);

  // With zeros set, no B is needed. The equation x + y = 0 then gives the zero vector over 1 and
  // the kernel (-1, 1) over 1.
  SolveRequest q = Request(&s, nullptr);
  q.zeros = true;
  q.kLetter = q.mLetter;
  EXPECT_EQ(SolveInteger(q).status, kInconsistent);  // the kernel's letter is M's
  q.kLetter = L('K');
  r = SolveInteger(q);
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(Integers(r.x), (std::vector<std::string>{"0", "0", "1"}));
  EXPECT_EQ(Integers(r.kernel), (std::vector<std::string>{"-1", "1", "1"}));

  q = Request(&m, &b);
  q.xLetter = q.mLetter;
  EXPECT_EQ(SolveInteger(q).status, kInconsistent);
  EXPECT_EQ(SolveInteger(Request(nullptr, &b)).status, kMatrixNotFound);
}

TEST(Solve, IntegerStop) {
  // Reports the stop key at every poll, so the solve is interrupted the first time it looks.
  struct Stop : Poller {
    Stop() : Poller(1, std::chrono::nanoseconds(0)) {}
    int PollKey() override { return kStopKey; }
  } stop;
  // The numerators have determinant 2·7 - 3·5 = -1, so the system is solvable and kStopped can
  // come only from the poller.
  TMatData m = IntMatrix(2, 2, {2, 3, 5, 7}, 3), b = IntMatrix(2, 1, {1, 1}, 5);
  SolveRequest q = Request(&m, &b);
  q.poller = &stop;
  SolveResult r = SolveInteger(q);
  EXPECT_EQ(r.status, kStopped);
  EXPECT_EQ(r.x.count(), 0);
  EXPECT_FALSE(r.storeKernel);
}

// The elimination of real and complex mode hears the stop too, up to its last column.
TEST(Solve, RealAndComplexStop) {
  for (MatKind kind : {mkReal, mkComplex}) {
    TMatData m = RealMatrix(3, 3, {2, 1, 0, 1, 3, 1, 0, 1, 4}, kind);
    TMatData b = RealMatrix(3, 1, {1, 2, 3}, kind);
    // Made anew for each kind, so the second solve does not inherit the state of the first. The
    // matrix has determinant 18, so singularity cannot end the elimination early.
    test::StopAfter stop(3);
    SolveRequest q = Request(&m, &b);
    q.poller = &stop;
    const SolveResult r = SolveRealComplex(q);
    EXPECT_TRUE(stop.Reached());
    EXPECT_EQ(r.status, kStopped) << kind;
    EXPECT_EQ(r.x.count(), 0);
    EXPECT_FALSE(r.storeKernel);
  }
}

}  // namespace
}  // namespace tabulo
