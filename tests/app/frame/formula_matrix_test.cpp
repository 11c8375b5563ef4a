/*
 * Checks how the frame turns a size and a formula, all given as text, into a matrix stored under
 * M, including refused input, entries that cannot be computed and the changed meaning of i in
 * complex mode.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/frame/mat_frame.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

class FormulaMatrixTest : public testing::Test {
 protected:
  // Letter 13 here is the 12 passed to FormulaMatrix, which counts from 0.
  MatrixDocument* M() { return frame.workspace().At(frame.activeKind(), 13); }
  test::ScriptedHost host;
  MatFrame frame{host};
};

TEST_F(FormulaMatrixTest, DefaultsGiveTheSineMatrix) {
  ASSERT_EQ(frame.FormulaMatrix(12, "3", "3", "sin(i*pi/(i+j))"), kOk);
  ASSERT_NE(M(), nullptr);
  // Indices in a formula start at 1: the first entry is sin(pi/2), the next sin(pi/3).
  EXPECT_NEAR(double(M()->matrix().at(0, 0).re), 1.0, 1e-15);
  EXPECT_NEAR(double(M()->matrix().at(0, 1).re), std::sqrt(3.0) / 2, 1e-15);
  EXPECT_EQ(M()->notes, " sin(i*pi/(i+j))");
}

TEST_F(FormulaMatrixTest, SizeAndParseErrorsStoreNothing) {
  struct Case {
    const char* rows;
    const char* cols;
    const char* formula;
    Status status;
  } cases[] = {{"0", "5", "i", kOutOfRange},
               {"1000", "1001", "i", kOutOfRange},
               {"abc", "2", "i", kOutOfRange},
               {"2", "2", "(i+j", kMatrixNotFound}};
  for (const Case& c : cases) {
    host.log.clear();
    EXPECT_EQ(frame.FormulaMatrix(12, c.rows, c.cols, c.formula), c.status) << c.formula;
    EXPECT_EQ(host.Errors(), std::vector<Status>{c.status}) << c.rows;
    EXPECT_EQ(M(), nullptr);
  }
}

TEST_F(FormulaMatrixTest, FailedEntryLeavesZerosWithoutMessage) {
  // "2.9" is cut to 2 rows. The diagonal divides by zero, and the entries off it stay zero too,
  // although 1/(1-2) would be -1.
  ASSERT_EQ(frame.FormulaMatrix(12, "2.9", "2", "1/(i-j)"), kOk);
  ASSERT_NE(M(), nullptr);
  EXPECT_EQ(M()->matrix().rows, 2);
  for (const TCplx& z : M()->matrix().entries) EXPECT_EQ(z, CplxZero);
  EXPECT_TRUE(host.Errors().empty());
}

TEST_F(FormulaMatrixTest, ComplexModeReadsIAsTheImaginaryUnit) {
  frame.SwitchMode(1);
  ASSERT_EQ(frame.FormulaMatrix(12, "1", "2", "i*10+j"), kOk);
  // j is still the column, so column 2 gives 2 + 10i.
  EXPECT_EQ(M()->matrix().at(0, 1), (TCplx{2, 10}));
  // Declining keeps the old two columns, yet the call succeeds and the note changes.
  host.overwriteAnswers = {false};
  ASSERT_EQ(frame.FormulaMatrix(12, "1", "1", "j"), kOk);
  EXPECT_EQ(M()->matrix().cols, 2);
  EXPECT_EQ(M()->notes, " j");
}

}  // namespace
}  // namespace tabulo
