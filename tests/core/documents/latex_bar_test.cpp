#include <gtest/gtest.h>

#include "core/analysis/rational_matrix.h"
#include "core/documents/latex_matrix.h"

namespace tabulo {
namespace {

TMatData IntegerMatrix(int32_t rows, int32_t cols, const std::vector<int32_t>& values) {
  RatMatrix r(rows, cols);
  for (size_t k = 0; k < values.size(); ++k) r.a[k] = values[k];
  return RatToInteger(r);
}

// The one LaTeX matrix writer: an augmented bar through an array, and the plain environment
// when the bar lies outside the columns.
TEST(WorkedSteps, LatexMatrixWithABar) {
  const TMatData m = IntegerMatrix(2, 3, {1, 0, 3, 0, 1, -1});
  const EntryTextFn entry = LatexEntries(3);
  EXPECT_EQ(LatexMatrix(m, entry, LatexDelimiter::kBrackets, 2),
            "\\left[\\begin{array}{cc|c}\r\n1 & 0 & 3 \\\\\r\n0 & 1 & -1\r\n"
            "\\end{array}\\right]\r\n");
  EXPECT_EQ(LatexMatrix(m, entry, LatexDelimiter::kParentheses, 3),
            LatexMatrix(m, entry, LatexDelimiter::kParentheses));
}

}  // namespace
}  // namespace tabulo
