#include "app/document/matrix_document.h"

#include <gtest/gtest.h>

namespace tabulo {
namespace {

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
    d.changed = false;
    ASSERT_EQ(s.apply(d), s.expected) << s.name;
    EXPECT_TRUE(d.changed) << s.name;
    EXPECT_NE(Dump(d), history.back()) << s.name;
  }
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
  struct Case {
    const char* name;
    Status (*apply)(MatrixDocument&);
    Status expected;
  } cases[] = {
      {"rows 0", [](MatrixDocument& x) { return x.Resize(0, 3); }, kOutOfRange},
      {"too many entries", [](MatrixDocument& x) { return x.Resize(1001, 1000); }, kOutOfRange},
      {"delete all rows", [](MatrixDocument& x) { return x.DeleteRows(4, 1); }, 25},
      {"delete row 5", [](MatrixDocument& x) { return x.DeleteRows(1, 5); }, kOutOfRange},
      {"delete all columns", [](MatrixDocument& x) { return x.DeleteColumns(1, 3); }, 25},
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
  EXPECT_EQ(d.EditEntry(0, 1, "--12a3"), kOk);
  EXPECT_EQ(d.EditEntry(1, 1, "-"), kNotFound);
  EXPECT_EQ(d.EditEntry(2, 0, "0"), kDivisionByZero);
  EXPECT_EQ(Dump(d), "2x2: 1 123 3 4 1");
  // A negative denominator turns every numerator round: the fractions keep their values.
  EXPECT_EQ(d.EditEntry(2, 0, "-3"), kOk);
  EXPECT_EQ(Dump(d), "2x2: -1 -123 -3 -4 3");
  EXPECT_EQ(d.EditEntry(2, 0, "5"), kOk);
  EXPECT_EQ(d.UndoDepth(), 3u);
  while (d.CanUndo()) d.Undo();
  EXPECT_EQ(Dump(d), initial);
}

TEST(EditChain, OrderFollowsTheAdvanceOption) {
  for (bool byColumn : {true, false}) {
    MatrixDocument d(1, Counting(mkInteger, 2, 2));
    d.columnAdvance = byColumn;
    d.visibleRows = d.visibleColumns = 2;
    d.StartChain(0, 0);
    std::string order = "(1,1)";
    while (d.AdvanceChain())
      order += "(" + std::to_string(d.nextRow + 1) + "," + std::to_string(d.nextColumn + 1) + ")";
    EXPECT_EQ(order, byColumn ? "(1,1)(2,1)(1,2)(2,2)" : "(1,1)(1,2)(2,1)(2,2)");
  }
}

TEST(EditChain, ViewMovesByPages) {
  MatrixDocument d(1, Counting(mkReal, 10, 1));
  d.visibleRows = 4;
  d.StartChain(3, 0);
  ASSERT_TRUE(d.AdvanceChain());
  EXPECT_EQ(d.firstRow, 4);
  d.StartChain(9, 0);
  EXPECT_FALSE(d.AdvanceChain());
}

TEST(AutoFieldWidth, FromTheWidestIntegerPart) {
  TMatData m = Counting(mkReal, 1, 2);
  m.entries[1] = {-1234.5L, 0};
  MatrixDocument real(1, m);
  real.AutoFieldWidth();
  EXPECT_EQ(real.format.fieldWidth, 5 + 5 + 2);  // "-1234" before the point
  m.kind = mkComplex;
  MatrixDocument complex(1, m);
  complex.AutoFieldWidth();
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
  EXPECT_EQ(d.SetMinusGlyph(150), kOk);
  d.format.fieldWidth = 10;
  TMatData neg = Counting(mkReal, 1, 1);
  neg.entries[0].re = -2;
  d.ReplaceMatrix(neg);
  EXPECT_EQ(d.EntryText(0),
            "\x96"
            "2.00000");
}

}  // namespace
}  // namespace tabulo
