/*
 * Exercises the editing side of a matrix document: structure changes, typed entries, undo, the
 * chain of successive entries and the number format. Counting builds matrices with known entries,
 * and Dump turns a document into one string so that whole states can be compared before an edit,
 * after it and after Undo. Accepted edits must set the changed flag and leave an undo record,
 * while refused ones must leave the matrix and the undo stack alone. Dump and EditEntry both treat
 * the denominator of an integer matrix as an extra entry after the last row.
 */
#include "app/document/matrix_document.h"

#include <gtest/gtest.h>

namespace tabulo {
namespace {

// Entries run 1, 2, 3 and so on row by row, so that a moved row or column shows. Complex entries
// get the imaginary parts 0, -1, -2 and on; an integer matrix keeps the denominator 1 that
// MakeMatrix gives it.
TMatData Counting(MatKind kind, int32_t rows, int32_t cols) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, kind, rows, cols), kOk);
  for (int64_t i = 0; i < m.count(); ++i) {
    if (kind == mkInteger)
      BigFromInt(m.integers[size_t(i)], int32_t(i + 1));
    else
      m.entries[size_t(i)] = {Real(i + 1), kind == mkComplex ? Real(-i) : 0};
  }
  return m;
}

// Real parts are cut to whole numbers and imaginary parts are left out, so a change in those alone
// would not show. Integer matrices have one more number, the denominator.
std::string Dump(const MatrixDocument& d) {
  std::string out = std::to_string(d.matrix().rows) + "x" + std::to_string(d.matrix().cols) + ":";
  const TMatData& m = d.matrix();
  for (int64_t i = 0; i < m.count() + (m.kind == mkInteger ? 1 : 0); ++i) {
    if (m.kind == mkInteger)
      out += " " + BigToString(m.integers[size_t(i)]);
    else
      out += " " + std::to_string(int(m.entries[size_t(i)].re));
  }
  return out;
}

class StructureEdits : public testing::TestWithParam<MatKind> {};

TEST_P(StructureEdits, EveryEditChangesAndUndoRestores) {
  MatrixDocument d(1, Counting(GetParam(), 4, 3));
  const std::string initial = Dump(d);
  // The steps build on each other, so their order matters. The size goes from 4x3 to 1x3, 2x3,
  // 2x4, through both swaps, then to 2x2 and 3x3. Row and column numbers count from 1, a reversed
  // range such as 3..1 is accepted, and inserting at the count plus one appends.
  struct Step {
    const char* name;
    Status (*apply)(MatrixDocument&);
    Status expected;
  } steps[] = {
      {"delete rows 3..1", [](MatrixDocument& x) { return x.DeleteRows(3, 1); }, kOk},
      {"insert row 2", [](MatrixDocument& x) { return x.InsertRow(2); }, kOk},
      {"insert column 4", [](MatrixDocument& x) { return x.InsertColumn(4); }, kOk},
      {"swap rows", [](MatrixDocument& x) { return x.SwapRows(1, 2); }, kOk},
      {"swap columns", [](MatrixDocument& x) { return x.SwapColumns(4, 1); }, kOk},
      {"delete columns 2..3", [](MatrixDocument& x) { return x.DeleteColumns(2, 3); }, kOk},
      {"resize 3x3", [](MatrixDocument& x) { return x.Resize(3, 3); }, kOk},
  };
  std::vector<std::string> history;
  for (const Step& s : steps) {
    history.push_back(Dump(d));
    // Cleared before each step, since otherwise the flag set by an earlier edit would hide a step
    // that fails to set it.
    d.changed = false;
    ASSERT_EQ(s.apply(d), s.expected) << s.name;
    EXPECT_TRUE(d.changed) << s.name;
    EXPECT_NE(Dump(d), history.back()) << s.name;
  }
  // history[i] holds the state before step i, so undoing from the last step back must reach each
  // one in turn.
  for (size_t i = history.size(); i-- > 0;) {
    ASSERT_TRUE(d.CanUndo());
    d.Undo();
    EXPECT_EQ(Dump(d), history[i]) << steps[i].name;
  }
  EXPECT_FALSE(d.CanUndo());
  EXPECT_EQ(Dump(d), initial);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, StructureEdits, testing::Values(mkReal, mkComplex, mkInteger));

TEST(StructureEdits, ChecksAndMessages) {
  MatrixDocument d(1, Counting(mkReal, 4, 3));
  const std::string before = Dump(d);
  // All cases share one document, so a refused edit that altered it would also upset the cases
  // after it. Resize(1001, 1000) asks for 1,001,000 entries, above the limit; inserting row 6
  // fails because 5 is the last place in a matrix of four rows.
  struct Case {
    const char* name;
    Status (*apply)(MatrixDocument&);
    Status expected;
  } cases[] = {
      {"rows 0", [](MatrixDocument& x) { return x.Resize(0, 3); }, kOutOfRange},
      {"too many entries", [](MatrixDocument& x) { return x.Resize(1001, 1000); }, kOutOfRange},
      {"delete all rows", [](MatrixDocument& x) { return x.DeleteRows(4, 1); }, kAtLeastOne},
      {"delete row 5", [](MatrixDocument& x) { return x.DeleteRows(1, 5); }, kOutOfRange},
      {"delete all columns", [](MatrixDocument& x) { return x.DeleteColumns(1, 3); }, kAtLeastOne},
      {"insert row 6", [](MatrixDocument& x) { return x.InsertRow(6); }, kOutOfRange},
      {"insert column 0", [](MatrixDocument& x) { return x.InsertColumn(0); }, kOutOfRange},
      {"swap a row with itself", [](MatrixDocument& x) { return x.SwapRows(2, 2); }, kOutOfRange},
      {"swap column 4", [](MatrixDocument& x) { return x.SwapColumns(1, 4); }, kOutOfRange},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.apply(d), c.expected) << c.name;
    EXPECT_EQ(Dump(d), before) << c.name;
  }
  EXPECT_FALSE(d.CanUndo());
  EXPECT_FALSE(d.changed);
}

TEST(EntryEdit, IntegerEntriesAndDenominator) {
  MatrixDocument d(1, Counting(mkInteger, 2, 2));
  const std::string initial = Dump(d);
  EXPECT_EQ(d.EditEntry(0, 1, "--123"), kOk);  // the minus signs cancel
  EXPECT_EQ(d.EditEntry(1, 1, "12a3"), kCannotCompute);
  EXPECT_EQ(d.EditEntry(1, 1, "-"), kCannotCompute);
  EXPECT_EQ(d.EditEntry(2, 0, "0"), kDivisionByZero);
  EXPECT_EQ(Dump(d), "2x2: 1 123 3 4 1");
  // A negative denominator turns every numerator round: the fractions keep their values.
  EXPECT_EQ(d.EditEntry(2, 0, "-3"), kOk);
  EXPECT_EQ(Dump(d), "2x2: -1 -123 -3 -4 3");
  EXPECT_EQ(d.EditEntry(2, 0, "5"), kOk);
  // Only the three accepted edits, 123, -3 and 5, left a record; the refused texts left none.
  EXPECT_EQ(d.UndoDepth(), 3u);
  while (d.CanUndo()) d.Undo();
  EXPECT_EQ(Dump(d), initial);
}

// A text is the exact value of the entry (row 2 is the denominator). The expected numerators
// are worked out by hand: the denominator becomes the least common multiple and every other
// fraction keeps its value. One undo brings the old matrix back.
TEST(EntryEdit, IntegerWindowsTakeFractionsExactly) {
  const struct {
    int denominator;
    int32_t row, column;
    const char* text;
    Status status;
    const char* after;
  } cases[] = {
      {1, 0, 0, "1.5", kOk, "2x2: 3 4 6 8 2"},
      {1, 0, 1, "-2.5e-3", kOk, "2x2: 400 -1 1200 1600 400"},
      {1, 1, 0, "1e3", kOk, "2x2: 1 2 1000 4 1"},
      {1, 1, 1, "2/3+1/3", kOk, "2x2: 1 2 3 1 1"},
      {6, 0, 1, "1/2", kOk, "2x2: 1 3 3 4 6"},  // 2 divides 6: only the entry changes
      {6, 1, 1, "2/9", kOk, "2x2: 3 6 9 4 18"},
      {6, 0, 0, "7", kOk, "2x2: 42 2 3 4 6"},  // the value 7, whatever its form
      {6, 0, 0, "7.0", kOk, "2x2: 42 2 3 4 6"},
      {6, 0, 0, "-0", kOk, "2x2: 0 2 3 4 6"},
      {1, 2, 0, "1.5", kOk, "2x2: 2 4 6 8 3"},  // a / 1.5 = 2a / 3
      {1, 2, 0, "-2/3", kOk, "2x2: -3 -6 -9 -12 2"},
      {6, 2, 0, "(2)", kOk, "2x2: 1 2 3 4 2"},
      {1, 2, 0, "0.0", kDivisionByZero, "2x2: 1 2 3 4 1"},
      {1, 0, 0, "abc", kCannotCompute, "2x2: 1 2 3 4 1"},
      {1, 0, 0, "1/0", kCannotCompute, "2x2: 1 2 3 4 1"},
      {1, 0, 0, "", kCannotCompute, "2x2: 1 2 3 4 1"},
      {1, 0, 0, "1e123456", kOutOfRange, "2x2: 1 2 3 4 1"},
  };
  for (const auto& c : cases) {
    // A fresh matrix for every case, since the expected result depends on the starting
    // denominator.
    TMatData m = Counting(mkInteger, 2, 2);
    BigFromInt(m.denom(), c.denominator);
    MatrixDocument d(1, m);
    const std::string before = Dump(d);
    EXPECT_EQ(d.EditEntry(c.row, c.column, c.text), c.status) << c.text;
    // For example 2/9 typed over denominator 6: the least common multiple is 18, so the other
    // numerators are multiplied by 3 and the entry becomes 4. Typing -2/3 as the denominator
    // multiplies the numerators by -3 and leaves 2, so the stored denominator stays positive.
    EXPECT_EQ(Dump(d), c.after) << c.text;
    EXPECT_EQ(d.changed, c.status == kOk) << c.text;
    EXPECT_EQ(d.UndoDepth(), c.status == kOk ? 1u : 0u) << c.text;
    // Also runs after a refused edit, when the stack is empty, and must then do nothing.
    d.Undo();
    EXPECT_EQ(Dump(d), before) << c.text;
  }
}

// Typed in order, values stay what was typed; the edit box offers the value, so confirming it
// unchanged changes nothing.
TEST(EntryEdit, IntegerValuesTypedInOrderAndOfferedBack) {
  TMatData m;
  ASSERT_EQ(MakeMatrix(m, mkInteger, 1, 4), kOk);
  MatrixDocument d(1, m);
  const char* typed[] = {"1/2", "3", "2/3", "-1.25"};
  for (int32_t j = 0; j < 4; ++j) ASSERT_EQ(d.EditEntry(0, j, typed[j]), kOk) << typed[j];
  // The denominator grows from 1 to 2, stays 2 for the whole number, then becomes 6 and 12; 1/2 is
  // stored as 1, 3 and finally 6 along the way.
  EXPECT_EQ(Dump(d), "1x4: 6 36 8 -15 12");  // 1/2, 3, 2/3, -5/4 over 12
  const char* offered[] = {"1/2", "3", "2/3", "-5/4", "12"};
  for (int64_t i = 0; i < 5; ++i) EXPECT_EQ(d.EditText(i), offered[i]) << i;
  for (int32_t j = 0; j < 4; ++j) ASSERT_EQ(d.EditEntry(0, j, d.EditText(j)), kOk);
  EXPECT_EQ(Dump(d), "1x4: 6 36 8 -15 12");
  // Confirming an unchanged value still adds an undo record: four typed entries and four confirmed
  // ones.
  EXPECT_EQ(d.UndoDepth(), 8u);
  while (d.CanUndo()) d.Undo();
  EXPECT_EQ(Dump(d), "1x4: 0 0 0 0 1");
}

// A long denominator typed into a large matrix would scale every numerator: refused as memory
// exhaustion before anything changes.
TEST(EntryEdit, RescaleBeyondTheSizeBoundIsRefused) {
  MatrixDocument d(1, Counting(mkInteger, 300, 300));
  const std::string before = Dump(d);
  // The new denominator would be 10 to the power 9999, giving each of the other 89,999 numerators
  // some ten thousand digits.
  EXPECT_EQ(d.EditEntry(0, 0, "1e-9999"), kNoMemory);
  EXPECT_EQ(Dump(d), before);
  EXPECT_FALSE(d.CanUndo());
}

TEST(EditChain, OrderFollowsTheAdvanceOption) {
  for (bool byColumn : {true, false}) {
    MatrixDocument d(1, Counting(mkInteger, 2, 2));
    d.columnAdvance = byColumn;
    d.visibleRows = d.visibleColumns = 2;
    d.StartChain(0, 0);
    std::string order = "(1,1)";
    // AdvanceChain returns false after the last entry and does not go on to the denominator.
    while (d.AdvanceChain())
      order += "(" + std::to_string(d.nextRow + 1) + "," + std::to_string(d.nextColumn + 1) + ")";
    EXPECT_EQ(order, byColumn ? "(1,1)(2,1)(1,2)(2,2)" : "(1,1)(1,2)(2,1)(2,2)");
  }
}

TEST(EditChain, ViewMovesByPages) {
  MatrixDocument d(1, Counting(mkReal, 10, 1));
  d.visibleRows = 4;
  // Row 3, counted from 0, is the last of the first page of four, so the next entry lies outside
  // the view and the page starting at row 4 is shown.
  d.StartChain(3, 0);
  ASSERT_TRUE(d.AdvanceChain());
  EXPECT_EQ(d.firstRow, 4);
  d.StartChain(9, 0);
  // Row 9 is the last entry of the only column, so the chain ends.
  EXPECT_FALSE(d.AdvanceChain());
}

TEST(AutoFieldWidth, FromTheWidestIntegerPart) {
  TMatData m = Counting(mkReal, 1, 2);
  m.entries[1] = {-1234.5L, 0};
  MatrixDocument real(1, m);
  real.AutoFieldWidth();
  EXPECT_EQ(real.format.fieldWidth, 5 + 5 + 2);  // "-1234" before the point
  // Real and complex matrices share the same entry storage, so changing the kind is enough to
  // reuse the numbers.
  m.kind = mkComplex;
  MatrixDocument complex(1, m);
  complex.AutoFieldWidth();
  // Both parts get room for the widest integer part and for five decimals: 10 + 10 + 7 = 27.
  EXPECT_EQ(complex.format.fieldWidth, 2 * 5 + 2 * 5 + 7);
  MatrixDocument integer(1, Counting(mkInteger, 1, 1));
  integer.AutoFieldWidth();
  EXPECT_EQ(integer.format.fieldWidth, 8);
}

}  // namespace
}  // namespace tabulo

namespace tabulo {
namespace {

TEST(NumberFormat, DialogRules) {
  // Width 5 cannot hold 4 decimals, which need at least 6, and is refused as inconsistent. In
  // scientific form a narrow width is raised instead, here from 8 to 13. Decimals up to 15 and
  // widths up to 60 pass; a refused pair keeps the old width 7.
  struct Case {
    int decimals, width;
    bool sci;
    Status status;
    int finalWidth;
  } cases[] = {
      {4, 5, false, kInconsistent, 7}, {4, 8, true, kOk, 13}, {16, 20, false, kOutOfRange, 7},
      {2, 2, false, kOutOfRange, 7},   {3, 9, false, kOk, 9}, {15, 60, true, kOk, 60},
      {5, 61, false, kOutOfRange, 7},
  };
  for (const Case& c : cases) {
    MatrixDocument d(1, Counting(mkReal, 1, 1));
    d.format.fieldWidth = 7;
    EXPECT_EQ(d.ApplyFormat(c.decimals, c.width, c.sci), c.status) << c.decimals << " " << c.width;
    EXPECT_EQ(d.format.fieldWidth, c.finalWidth) << c.decimals << " " << c.width;
  }
  MatrixDocument integer(1, Counting(mkInteger, 1, 1));
  EXPECT_EQ(integer.ApplyFormat(99, 4, false), kOk);  // no decimals field
  EXPECT_EQ(integer.format.fieldWidth, 7);            // raised to the kept decimals (5) + 2
}

TEST(MinusGlyph, CodeRange) {
  MatrixDocument d(1, Counting(mkReal, 1, 1));
  EXPECT_EQ(d.SetMinusGlyph(31), kOutOfRange);
  EXPECT_EQ(d.SetMinusGlyph(256), kOutOfRange);
  EXPECT_FALSE(d.format.minusGlyphOn);
  // Code 150 is the byte 0x96 that the text below starts with.
  EXPECT_EQ(d.SetMinusGlyph(150), kOk);
  d.format.fieldWidth = 10;
  TMatData neg = Counting(mkReal, 1, 1);
  neg.entries[0].re = -2;
  // The number format belongs to the document, so the chosen minus sign outlives the replaced
  // matrix.
  d.ReplaceMatrix(neg);
  // The literal is split because the digit 2 would otherwise be taken into the hex escape.
  EXPECT_EQ(d.EntryText(0),
            "\x96"
            "2.00000");
}

}  // namespace
}  // namespace tabulo
