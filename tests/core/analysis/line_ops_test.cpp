#include "core/analysis/line_ops.h"

#include <gtest/gtest.h>

#include "support/matrices.h"

#include <random>
#include <string>
#include <vector>

#include "support/seed.h"

namespace tabulo {

static void PrintTo(const TCplx& z, std::ostream* os) {
  *os << double(z.re) << (z.im < 0 ? " - " : " + ") << double(z.im < 0 ? -z.im : z.im) << "i";
}

namespace {

using test::RealMatrix;
using test::RealParts;

const CalcLookup kNoLetters = [](char) -> const TMatData* { return nullptr; };

TEST(LineOps, PerformEachKind) {
  struct Case {
    TLineOp op;
    std::vector<Real> expected;
  };
  // On [[1, 2, 3], [4, 5, 6]]; indexes from 0.
  const Case cases[] = {
      {{kSwapRowsOp, 0, 1, {}}, {4, 5, 6, 1, 2, 3}},
      {{kSwapColumnsOp, 2, 0, {}}, {3, 2, 1, 6, 5, 4}},
      {{kMultiplyRowOp, 1, 0, {2, 0}}, {1, 2, 3, 8, 10, 12}},
      {{kMultiplyColumnOp, 1, 7, {-1, 0}}, {1, -2, 3, 4, -5, 6}},  // second is ignored
      {{kAddRowOp, 0, 1, {1.5L, 0}}, {1, 2, 3, 5.5L, 8, 10.5L}},   // row 2 += 1.5 row 1
      {{kAddColumnOp, 2, 0, {-1, 0}}, {-2, 2, 3, -2, 5, 6}},       // column 1 -= column 3
  };
  for (const Case& c : cases) {
    TMatData m = RealMatrix(2, 3, {1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(PerformLineOp(m, c.op));
    EXPECT_EQ(RealParts(m), c.expected) << "kind " << c.op.kind;
  }
  // Products and sums are complex.
  TMatData m = RealMatrix(1, 2, {1, 2});
  EXPECT_TRUE(PerformLineOp(m, {kMultiplyRowOp, 0, 0, {0, 1}}));
  EXPECT_EQ(m.entries[1], (TCplx{0, 2}));
  // A record that does not fit the matrix is not performed.
  for (const TLineOp& op : {TLineOp{kSwapRowsOp, 0, 1, {}}, TLineOp{kAddColumnOp, 2, 0, {1, 0}},
                            TLineOp{kMultiplyRowOp, -1, 0, {1, 0}}, TLineOp{9, 0, 0, {}}}) {
    EXPECT_FALSE(PerformLineOp(m, op));
  }
}

TEST(LineOps, ApplyAndUndo) {
  TMatData m = RealMatrix(2, 2, {1, 2, 3, 4});
  LineOpList records;
  ASSERT_EQ(ApplyLineOp(m, records, {kMultiplyRowOp, 0, 0, {2, 0}}), kOk);
  ASSERT_EQ(ApplyLineOp(m, records, {kAddRowOp, 0, 1, {1.5L, 0}}), kOk);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(RealParts(m), (std::vector<Real>{2, 4, 6, 10}));

  // A multiplication by (nearly) zero records nothing and changes nothing.
  ASSERT_EQ(ApplyLineOp(m, records, {kMultiplyColumnOp, 1, 0, {0, 5e-17L}}), kOk);
  EXPECT_EQ(records.size(), 2u);
  EXPECT_EQ(RealParts(m), (std::vector<Real>{2, 4, 6, 10}));
  // A swap is recorded whatever its (unused) factor.
  ASSERT_EQ(ApplyLineOp(m, records, {kSwapColumnsOp, 0, 1, {}}), kOk);
  EXPECT_EQ(records.size(), 3u);

  // Undo runs backwards: the swap again, -1.5 times row 1, then 1/2 times row 1.
  ASSERT_TRUE(UndoLineOp(m, records));
  EXPECT_EQ(RealParts(m), (std::vector<Real>{2, 4, 6, 10}));
  ASSERT_TRUE(UndoLineOp(m, records));
  EXPECT_EQ(RealParts(m), (std::vector<Real>{2, 4, 3, 4}));
  ASSERT_TRUE(UndoLineOp(m, records));
  EXPECT_EQ(RealParts(m), (std::vector<Real>{1, 2, 3, 4}));
  EXPECT_FALSE(UndoLineOp(m, records));
  EXPECT_EQ(RealParts(m), (std::vector<Real>{1, 2, 3, 4}));

  // A small factor is undone by its true reciprocal, though its squared size is below ZeroTol.
  for (TCplx f : {TCplx{1e-9L, 0}, TCplx{1e-10L, -1e-10L}}) {
    ASSERT_EQ(ApplyLineOp(m, records, {kMultiplyRowOp, 1, 0, f}), kOk);
    ASSERT_TRUE(UndoLineOp(m, records));
    EXPECT_LE(CplxTaxiDist(m.at(1, 0), {3, 0}), 1e-17L);
    EXPECT_LE(CplxTaxiDist(m.at(1, 1), {4, 0}), 1e-17L);
  }
}

// Cancelling an entry by hand leaves an exact zero, not the residue of the rounded factor; a
// genuine small difference stays.
TEST(LineOps, AddingAMultipleCancelsToAnExactZero) {
  const Real f = -7 / Real(13);
  TMatData m = RealMatrix(2, 2, {13, 1, 7, 1 + 0x1p-40L});
  LineOpList records;
  ASSERT_EQ(ApplyLineOp(m, records, {kAddRowOp, 0, 1, {f, 0}}), kOk);
  EXPECT_NE(7 + f * 13, 0);  // the residue the sum would leave
  EXPECT_EQ(m.at(1, 0), CplxZero);
  EXPECT_NEAR(double(m.at(1, 1).re), double(1 + f + 0x1p-40L), 1e-18);
}

// Any sequence of operations undone in full gives the matrix back, within rounding.
TEST(LineOps, UndoingEverythingRestores) {
  std::mt19937 gen(test::TestSeed());
  std::uniform_int_distribution<int> kind(0, 5), index(0, 3), digit(-6, 6);
  TMatData m = RealMatrix(4, 4, {});
  for (TCplx& z : m.entries) z.re = digit(gen);
  const TMatData original = m;
  LineOpList records;
  for (int step = 0; step < 60; ++step) {
    TLineOp op{kind(gen), index(gen), index(gen), {digit(gen) / 2.0L, 0}};
    if (op.first == op.second) continue;  // the commands refuse it
    ASSERT_EQ(ApplyLineOp(m, records, op), kOk);
  }
  while (UndoLineOp(m, records)) {
  }
  for (size_t i = 0; i < m.entries.size(); ++i) {
    EXPECT_NEAR(double(m.entries[i].re), double(original.entries[i].re), 1e-6) << i;
  }
}

TEST(LineOps, FieldChecks) {
  TMatData m = RealMatrix(2, 3, {1, 2, 3, 4, 5, 6});
  struct Case {
    char command;  // 'm' multiply, 's' swap, 'a' add
    bool columns;
    const char *a, *b, *factor;
    Status status;
    TLineOp op;
  };
  const Case cases[] = {
      {'m', false, "2", "", "1.5", kOk, {kMultiplyRowOp, 1, 0, {1.5L, 0}}},
      {'m', false, "3", "", "1.5", kOutOfRange, {}},
      {'m', true, "3", "", "2I", kOk, {kMultiplyColumnOp, 2, 0, {0, 2}}},
      {'m', false, "0", "", "1", kOutOfRange, {}},
      {'m', false, "x", "", "1", kOutOfRange, {}},  // no digits read as 0
      {'m', false, " +1z", "", "1", kOk, {kMultiplyRowOp, 0, 0, {1, 0}}},
      {'m', false, "0000000001", "", "1", kOutOfRange, {}},  // only nine characters are read
      {'m', false, "1", "", "A+", kInconsistent, {}},
      {'m', false, "1", "", "Q", kNotFound, {}},
      {'m', false, "5", "", "A+", kOutOfRange, {}},  // the index is checked first
      {'s', false, "1", "2", "", kOk, {kSwapRowsOp, 0, 1, {}}},
      {'s', false, "1", "1", "", kNothingToDo, {}},
      {'s', false, "3", "3", "", kOutOfRange, {}},  // out of range wins over the same row twice
      {'s', true, "3", "1", "", kOk, {kSwapColumnsOp, 2, 0, {}}},
      {'a', false, "1", "2", "-1/2", kOk, {kAddRowOp, 0, 1, {-0.5L, 0}}},
      {'a', true, "3", "2", "2", kOk, {kAddColumnOp, 2, 1, {2, 0}}},
      {'a', false, "2", "2", "2", kNothingToDo, {}},
      {'a', false, "4", "4", "2", kOutOfRange, {}},
      {'a', false, "1", "2", "1/0", kCannotCompute, {}},
  };
  for (const Case& c : cases) {
    TLineOp op{-7, -7, -7, {}};
    Status s = c.command == 'm' ? MultiplyLineRecord(m, c.columns, c.a, c.factor, kNoLetters, op)
               : c.command == 's'
                   ? SwapLinesRecord(m, c.columns, c.a, c.b, op)
                   : AddMultipleRecord(m, c.columns, c.a, c.factor, c.b, kNoLetters, op);
    EXPECT_EQ(s, c.status) << c.command << " " << c.a << " " << c.b << " " << c.factor;
    if (s != kOk) {
      EXPECT_EQ(op.kind, -7);
      continue;
    }
    EXPECT_EQ(op.kind, c.op.kind);
    EXPECT_EQ(op.first, c.op.first);
    EXPECT_EQ(op.second, c.op.second);
    EXPECT_EQ(op.factor, c.op.factor);
  }
}

TEST(LineOps, FactorIsACalculationOfAtMost99Characters) {
  TMatData m = RealMatrix(1, 1, {1}), a = RealMatrix(1, 1, {4});
  CalcLookup lookup = [&](char l) -> const TMatData* { return l == 'A' ? &a : nullptr; };
  TLineOp op;
  ASSERT_EQ(MultiplyLineRecord(m, false, "1", "(1+2)*3", lookup, op), kOk);
  EXPECT_EQ(op.factor, (TCplx{9, 0}));
  EXPECT_EQ(MultiplyLineRecord(m, false, "1", "A", lookup, op), kCannotCompute);  // no number
  ASSERT_EQ(MultiplyLineRecord(m, false, "1", "2.5e-1", lookup, op), kOk);
  EXPECT_EQ(op.factor, (TCplx{0.25L, 0}));
  std::string text = "2" + std::string(98, ' ') + "+1";
  ASSERT_EQ(MultiplyLineRecord(m, false, "1", text, lookup, op), kOk);
  EXPECT_EQ(op.factor, (TCplx{2, 0}));
}

TEST(LineOps, LoadingClearsTheRecords) {
  TMatData display = RealMatrix(2, 2, {1, 2, 3, 4}), source = RealMatrix(1, 3, {7, 8, 9});
  LineOpList records;
  ASSERT_EQ(ApplyLineOp(display, records, {kSwapRowsOp, 0, 1, {}}), kOk);
  EXPECT_EQ(LoadLineOpsDisplay(nullptr, display, records), kMatrixNotFound);
  TMatData complex;
  ASSERT_EQ(MakeMatrix(complex, mkComplex, 1, 1), kOk);
  EXPECT_EQ(LoadLineOpsDisplay(&complex, display, records), kMatrixNotFound);
  EXPECT_EQ(records.size(), 1u);  // a refused load keeps everything
  EXPECT_EQ(RealParts(display), (std::vector<Real>{3, 4, 1, 2}));

  ASSERT_EQ(LoadLineOpsDisplay(&source, display, records), kOk);
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(display.rows, 1);
  EXPECT_EQ(RealParts(display), (std::vector<Real>{7, 8, 9}));
  EXPECT_FALSE(UndoLineOp(display, records));
  display.entries[0].re = 0;
  EXPECT_EQ(source.entries[0].re, 7);  // the letter's matrix never changes
}

}  // namespace
}  // namespace tabulo
