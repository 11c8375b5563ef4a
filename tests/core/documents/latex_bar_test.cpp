#include <gtest/gtest.h>

#include "core/documents/latex_matrix.h"
#include "support/matrices.h"

namespace tabulo {
namespace {

// The one LaTeX matrix writer: an augmented bar through an array, and the plain environment
// when the bar lies outside the columns.
TEST(WorkedSteps, LatexMatrixWithABar) {
  const TMatData m = test::IntegerMatrix(2, 3, {1, 0, 3, 0, 1, -1});
  const EntryTextFn entry = LatexEntries(3);
  EXPECT_EQ(LatexMatrix(m, entry, LatexDelimiter::kBrackets, 2),
            "\\left[\\begin{array}{cc|c}\r\n1 & 0 & 3 \\\\\r\n0 & 1 & -1\r\n"
            "\\end{array}\\right]\r\n");
  EXPECT_EQ(LatexMatrix(m, entry, LatexDelimiter::kParentheses, 3),
            LatexMatrix(m, entry, LatexDelimiter::kParentheses));
}

}  // namespace
}  // namespace tabulo
