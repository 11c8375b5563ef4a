// Undo records made before a result replaced the matrix: the stack stays, records that still
// fit are performed, and records that would reach outside the new matrix, or put a numerator
// in the denominator's place, are dropped unperformed.
#include <gtest/gtest.h>

#include <functional>

#include "app/document/matrix_document.h"

namespace tabulo {
namespace {

TMatData Zeros(MatKind kind, int32_t rows, int32_t cols) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, kind, rows, cols), kOk);
  return m;
}

TEST(UndoAfterReplace, RecordsOutsideTheNewMatrixAreDropped) {
  const struct {
    const char* name;
    std::function<Status(MatrixDocument&)> edit;
  } edits[] = {
      {"entry", [](MatrixDocument& d) { return d.EditEntry(2, 2, "5"); }},
      {"deleted rows", [](MatrixDocument& d) { return d.DeleteRows(2, 3); }},
      {"deleted columns", [](MatrixDocument& d) { return d.DeleteColumns(1, 2); }},
      {"inserted row", [](MatrixDocument& d) { return d.InsertRow(4); }},
      {"inserted column", [](MatrixDocument& d) { return d.InsertColumn(3); }},
      {"swapped rows", [](MatrixDocument& d) { return d.SwapRows(1, 3); }},
      {"swapped columns", [](MatrixDocument& d) { return d.SwapColumns(3, 2); }},
  };
  for (MatKind kind : {mkReal, mkInteger}) {
    for (const auto& e : edits) {
      MatrixDocument d(1, Zeros(kind, 3, 3));
      ASSERT_EQ(e.edit(d), kOk) << e.name;
      d.ReplaceMatrix(Zeros(kind, 1, 1));
      d.Undo();
      EXPECT_EQ(d.matrix().rows, 1) << e.name;
      EXPECT_EQ(d.matrix().cols, 1) << e.name;
      EXPECT_FALSE(d.CanUndo()) << e.name;
    }
  }
}

TEST(UndoAfterReplace, ANumeratorIsNeverRestoredAsTheDenominator) {
  MatrixDocument d(1, Zeros(mkInteger, 3, 3));
  ASSERT_EQ(d.EditEntry(1, 0, "-4"), kOk);  // saves the old numerator 0 at index 3
  d.ReplaceMatrix(Zeros(mkInteger, 1, 3));  // index 3 is now the denominator
  d.Undo();
  EXPECT_EQ(BigToString(d.matrix().denom()), "1");
  EXPECT_FALSE(d.CanUndo());
}

TEST(UndoAfterReplace, ARecordThatFitsIsPerformed) {
  MatrixDocument d(1, Zeros(mkReal, 2, 2));
  ASSERT_EQ(d.EditEntry(0, 1, "7"), kOk);
  TMatData fresh = Zeros(mkReal, 2, 2);
  fresh.entries[1] = {9, 0};
  d.ReplaceMatrix(std::move(fresh));
  d.Undo();
  EXPECT_EQ(d.matrix().entries[1].re, 0);
}

}  // namespace
}  // namespace tabulo
