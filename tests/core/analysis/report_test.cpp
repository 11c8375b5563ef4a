#include "core/analysis/report.h"

#include <gtest/gtest.h>

#include "support/matrices.h"

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "core/analysis/poly.h"
#include "core/numbers/random.h"
#include "support/seed.h"
#include "support/stop_after.h"

namespace tabulo {
namespace {

using test::RealMatrix;
using test::RealParts;

const std::string kHead =
    "polin\xf4mio caracter\xedstico \r\n---------------------------\r\ngrau  coeficiente\r\n";

std::string Report(const TMatData& m, ReportWindow w = {}) {
  SeedRandom(test::TestSeed());
  ReportText out;
  EXPECT_EQ(MatrixReport(m, w, out), kOk);
  EXPECT_EQ(out.fileName, "matdat.txt");
  EXPECT_EQ(out.caption, "");
  return out.text;
}

TEST(MatrixReport, OneByOne) {
  EXPECT_EQ(Report(RealMatrix(1, 1, {5})),
            "posto: 1\r\n\r\ntra\xe7o: 5.00000\r\n\r\ndeterminante: 5.00000\r\n\r\n" + kHead +
                " 1:    1.00000\r\n 0:   -5.00000\r\n\r\nraizes\r\n5.00000\r\n");
}

TEST(MatrixReport, IdentityHasOneDoubleRoot) {
  EXPECT_EQ(Report(RealMatrix(2, 2, {1, 0, 0, 1})),
            "posto: 2\r\n\r\ntra\xe7o: 2.00000\r\n\r\ndeterminante: 1.00000\r\n\r\n" + kHead +
                " 2:    1.00000\r\n 1:   -2.00000\r\n 0:    1.00000\r\n\r\nraizes\r\n"
                "1.00000 (multiplicidade 2)\r\n");
}

TEST(MatrixReport, ZeroMatrixHasRootZeroThreeTimes) {
  ReportWindow w;
  w.decimals = 2;
  const std::string text = Report(RealMatrix(3, 3, std::vector<long double>(9, 0)), w);
  EXPECT_EQ(text, "posto: 0\r\n\r\ntra\xe7o: 0.00\r\n\r\ndeterminante: 0.00\r\n\r\n" + kHead +
                      " 3:   1.00\r\n 2:   0.00\r\n 1:   0.00\r\n 0:   0.00\r\n\r\nraizes\r\n"
                      "0.00 (multiplicidade 3)\r\n");
}

TEST(MatrixReport, RotationHasConjugateRoots) {
  ReportWindow w;
  w.decimals = 3;
  const std::string text = Report(RealMatrix(2, 2, {0, -1, 1, 0}), w);
  const std::string head = "posto: 2\r\n\r\ntra\xe7o: 0.000\r\n\r\ndeterminante: 1.000\r\n\r\n" +
                           kHead + " 2:   1.000\r\n 1:   0.000\r\n 0:   1.000\r\n\r\nraizes\r\n";
  ASSERT_EQ(text.substr(0, head.size()), head);
  // The second root is the conjugate of the first, whichever sign the first has.
  EXPECT_TRUE(std::regex_match(
      text.substr(head.size()),
      std::regex("-?0\\.000 ([+-]) 1\\.000i\r\n-?0\\.000 (?!\\1)[+-] 1\\.000i\r\n")))
      << text.substr(head.size());
}

TEST(MatrixReport, NonSquareShowsOnlyTheRank) {
  EXPECT_EQ(Report(RealMatrix(2, 3, {1, 2, 3, 2, 4, 6})), "posto: 1\r\n\r\n");
}

TEST(MatrixReport, RankFollowsTheWindowsDecimals) {
  TMatData m = RealMatrix(2, 2, {1, 1, 1, 1.00001L});
  ReportWindow coarse;
  coarse.decimals = 3;  // the difference 1e-5 is below the pivot tolerance 1e-4
  EXPECT_EQ(Report(m, coarse).substr(0, 10), "posto: 1\r\n");
  ReportWindow fine;
  fine.decimals = 8;
  EXPECT_EQ(Report(m, fine).substr(0, 10), "posto: 2\r\n");
}

TEST(MatrixReport, ZeroDecimalsWriteNoPoints) {
  ReportWindow w;
  w.decimals = 0;
  const std::string text = Report(RealMatrix(2, 2, {2, 0, 0, 3}), w);
  // FormatReal(x, 2, 0) pads one-digit numbers to two characters.
  const std::string head = "posto: 2\r\n\r\ntra\xe7o:  5\r\n\r\ndeterminante:  6\r\n\r\n" + kHead +
                           " 2:    1\r\n 1:   -5\r\n 0:    6\r\n\r\nraizes\r\n";
  ASSERT_EQ(text.substr(0, head.size()), head);
  const std::string roots = text.substr(head.size());
  EXPECT_TRUE(roots == " 2\r\n 3\r\n" || roots == " 3\r\n 2\r\n") << roots;
}

TEST(MatrixReport, WidthCutsTraceAndCoefficients) {
  ReportWindow w;
  w.width = 3;  // every number text is cut to 6 characters
  w.decimals = 4;
  const std::string text = Report(RealMatrix(1, 1, {-12.5L}), w);
  EXPECT_EQ(text, "posto: 1\r\n\r\ntra\xe7o: -12.50\r\n\r\ndeterminante: -12.50\r\n\r\n" + kHead +
                      " 1:    1.0000\r\n 0:   12.500\r\n\r\nraizes\r\n-12.5000\r\n");
}

// Stops at the first question.
class StopNow : public Poller {
 public:
  StopNow() : Poller(1, std::chrono::nanoseconds(0)) {}
  int PollKey() override { return kStopKey; }
};

TEST(MatrixReport, StoppedCoefficientsKeepRankTraceAndDeterminant) {
  test::StopAfter stop(3);  // the rank asks twice, once per column
  ReportWindow w;
  w.poller = &stop;
  EXPECT_EQ(Report(RealMatrix(2, 2, {1, 2, 3, 4}), w),
            "posto: 2\r\n\r\ntra\xe7o: 5.00000\r\n\r\ndeterminante: -2.00000\r\n\r\n"
            "polin\xf4mio caracter\xedstico \r\n---------------------------\r\n"
            "n\xe3o pode calcular");
}

// Answers every question with "no key" and counts them.
class CountQuestions : public Poller {
 public:
  CountQuestions() : Poller(1, std::chrono::nanoseconds(0)) {}
  int PollKey() override {
    ++asked;
    return 0;
  }
  int64_t asked = 0;
};

TEST(MatrixReport, StopsInTheRankAndInTheDeterminant) {
  const TMatData m = RealMatrix(3, 3, {0.5L, 1, 2, 1, 3.5L, 1, 2, 1, 4.25L});
  {
    StopNow stop;
    ReportWindow w;
    w.poller = &stop;
    ReportText out;
    out.text = "kept";
    EXPECT_EQ(MatrixReport(m, w, out), kStopped);
    EXPECT_EQ(out.text, "kept");
  }
  // The determinant of a matrix that is not whole comes from the inversion, which asks last.
  CountQuestions count;
  ReportWindow counted;
  counted.poller = &count;
  ReportText full;
  SeedRandom(test::TestSeed());  // as Report() does, so that both runs ask the same questions
  ASSERT_EQ(MatrixReport(m, counted, full), kOk);
  test::StopAfter stop(count.asked);
  ReportWindow w;
  w.poller = &stop;
  const std::string text = Report(m, w);
  EXPECT_NE(text.find("determinante: n\xe3o pode calcular\r\n\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.substr(0, 10), "posto: 3\r\n");
  EXPECT_NE(text.find("raizes"), std::string::npos);
}

TEST(MatrixReport, LeavesTheLastEvaluatedPointInZ) {
  ReportWindow w;
  w.zValue = TCplx{7, 7};
  ReportText out;
  ASSERT_EQ(MatrixReport(RealMatrix(1, 1, {5}), w, out), kOk);
  EXPECT_NEAR(double(w.zValue.re), 5, 1e-12);  // the accepted root
  EXPECT_EQ(w.zValue.im, 0);
}

TEST(MatrixReport, SingularMatrixHasDeterminantZero) {
  const std::string text = Report(RealMatrix(2, 2, {1, 2, 2, 4}));
  EXPECT_NE(text.find("determinante: 0.00000\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(0, 10), "posto: 1\r\n");
}

// Whole-number matrices whose determinant is known by construction, A = L * U with L unit lower
// triangular, so det A is the product of U's diagonal, and A is regular. Their large entries
// cancel: 80-bit elimination loses the last digits of such a determinant, or calls the matrix
// singular and its rank too low.
TEST(MatrixReport, RankAndDeterminantOfAWholeNumberMatrixAreExact) {
  struct Case {
    std::vector<Real> lower, upper;  // row by row, 3 x 3
    const char* line;
  };
  const std::vector<Case> cases = {
      {{1, 0, 0, 99991, 1, 0, 77773, 88883, 1},
       {99989, 77771, 66661, 0, 1, 55551, 0, 0, 1},
       "determinante: 99989.00000\r\n"},
      {{1, 0, 0, 999983, 1, 0, 999979, 999961, 1},
       {999953, 999931, 999907, 0, -1, 999883, 0, 0, 1},
       "determinante: -999953.00000\r\n"},
      {{1, 0, 0, 123457, 1, 0, 654321, 111111, 1},
       {1, 987654, 876543, 0, 1, 765432, 0, 0, 1},
       "determinante: 1.00000\r\n"},
  };
  for (const Case& c : cases) {
    TMatData m = RealMatrix(3, 3, std::vector<Real>(9, 0));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) m.at(i, j).re += c.lower[3 * i + k] * c.upper[3 * k + j];
    const std::string text = Report(m);
    EXPECT_EQ(text.substr(0, 10), "posto: 3\r\n") << text;
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
  }
  // [[x + 1, x], [x, x - 1]] has determinant -1 for every x.
  const Real x = 999999998;
  const std::string text = Report(RealMatrix(2, 2, {x + 1, x, x, x - 1}));
  EXPECT_EQ(text.substr(0, 10), "posto: 2\r\n") << text;
  EXPECT_NE(text.find("determinante: -1.00000\r\n"), std::string::npos) << text;
  // A singular one keeps its lower rank; so does a rectangular one: rows 3 = rows 1 + rows 2.
  EXPECT_EQ(Report(RealMatrix(2, 2, {x, x - 1, x, x - 1})).substr(0, 10), "posto: 1\r\n");
  EXPECT_EQ(Report(RealMatrix(3, 2, {x + 1, x, x, x - 1, 2 * x + 1, 2 * x - 1})).substr(0, 10),
            "posto: 2\r\n");
}

// Huge entries in a wide field make long lines; the text stops at the window's room.
TEST(MatrixReport, LongReportIsCutToTheTextWindowsRoom) {
  TMatData m = RealMatrix(12, 12, {});
  for (int i = 0; i < 12; ++i) m.at(i, i).re = 1e400L;
  ReportWindow w;
  w.width = 30000;
  const std::string text = Report(m, w);
  EXPECT_EQ(text.size(), kReportRoom);
  EXPECT_EQ(text.substr(0, 10), "posto: 12\r");
}

// The rank comes from the elimination alone, so a long row vector needs no square of room.
TEST(MatrixReport, LongRowVector) {
  TMatData m = RealMatrix(1, 200000, {});
  m.at(0, 199999).re = 1;
  EXPECT_EQ(Report(m), "posto: 1\r\n\r\n");
}

TEST(CoefficientLines, LongDegreeLabelsAreCut) {
  Poly p(101, CplxZero);
  p[0] = CplxOne;
  p[100] = TCplx{-123.5L, 0};
  ReportWindow w;
  w.decimals = 1;
  std::string text;
  EXPECT_EQ(AppendCoefficientLines(p, w, text), 4u);
  EXPECT_EQ(text.substr(0, 33), "grau  coeficiente\r\n100:     1.0\r\n");
  EXPECT_NE(text.find(" 9:      0.0\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 14), " 0:   -123.5\r\n");
}

}  // namespace
}  // namespace tabulo

namespace tabulo {
namespace {

// The roots section: everything after "raizes".
std::string RootLines(const std::string& text) {
  return text.substr(text.find("raizes\r\n") + 8);
}

TEST(MatrixReport, RootsWithExactMultiplicitiesAndAnUnsignedZero) {
  std::vector<Real> d(49, 0);
  for (int i = 0; i < 6; ++i) d[size_t(i) * 7 + i] = -2;
  EXPECT_EQ(RootLines(Report(RealMatrix(7, 7, d))), "-2.00000 (multiplicidade 6)\r\n0.00000\r\n");
  // Not whole numbers: the roots come from clusters, and a near-zero root still prints 0.
  for (int i = 0; i < 6; ++i) d[size_t(i) * 7 + i] = -2.5L;
  d[48] = 1e-30L;
  EXPECT_EQ(RootLines(Report(RealMatrix(7, 7, d))), "-2.50000 (multiplicidade 6)\r\n0.00000\r\n");
}

// Random integer matrices of orders 8 to 14 list all n roots, none unconfirmed.
TEST(MatrixReport, EveryRootOfRandomIntegerMatrices) {
  const uint32_t seed = test::TestSeed();
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> entry(-99, 99);
  for (int n = 8; n <= 14; ++n) {
    std::vector<Real> a(size_t(n) * n);
    for (Real& x : a) x = entry(gen);
    const std::string roots = RootLines(Report(RealMatrix(n, n, a)));
    int count = 0;
    std::smatch match;
    const std::regex line("[^\\r]*?(?: \\(multiplicidade (\\d+)\\))?\\r\\n");
    for (auto it = roots.cbegin(); std::regex_search(it, roots.cend(), match, line);
         it = match.suffix().first) {
      count += match[1].matched ? std::stoi(match[1].str()) : 1;
    }
    EXPECT_EQ(count, n) << "seed " << seed << " n " << n << "\n" << roots;
    EXPECT_EQ(roots.find("aviso"), std::string::npos) << "seed " << seed << " n " << n;
  }
}

// Eigenvalues 4e18 +- 1 are beyond what the roots' extended precision can tell apart.
TEST(MatrixReport, SaysHowManyRootsCouldNotBeConfirmed) {
  const std::string roots = RootLines(Report(RealMatrix(2, 2, {4e18L, 1, 1, 4e18L})));
  EXPECT_NE(roots.find("aviso: 2 ra\xedzes n\xe3o puderam ser confirmadas\r\n"), std::string::npos)
      << roots;
}

}  // namespace
}  // namespace tabulo
