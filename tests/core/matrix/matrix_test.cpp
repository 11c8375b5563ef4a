/*
 * Checks the storage beneath the matrix routines: which array each kind of matrix fills, and that
 * copying, filling and freeing touch just the elements asked for.
 */
#include "core/matrix/matrix.h"

#include <gtest/gtest.h>

namespace tabulo {
namespace {

TEST(MakeMatrix, FreshMatricesAreZeroOfTheirKind) {
  TMatData m;
  ASSERT_EQ(MakeMatrix(m, mkInteger, 2, 3), kOk);
  ASSERT_EQ(m.integers.size(), 7u);  // six numerators and the denominator
  EXPECT_TRUE(m.entries.empty());
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(BigIsZero(m.integers[i]));
  EXPECT_TRUE(BigIsUnit(m.denom()));
  EXPECT_FALSE(m.denom().negative());

  // The same m changes kind, so the integers of the first call must be gone; complex entries have
  // no extra slot for a denominator.
  ASSERT_EQ(MakeMatrix(m, mkComplex, 3, 2), kOk);
  EXPECT_TRUE(m.integers.empty());
  ASSERT_EQ(m.entries.size(), 6u);
  for (const TCplx& z : m.entries) EXPECT_EQ(z, CplxZero);
  EXPECT_EQ(MakeMatrix(m, mkReal, 0, 2), kOutOfRange);
}

TEST(MatrixKinds, CodesAndModes) {
  EXPECT_EQ(int(mkReal), 0);
  EXPECT_EQ(int(mkComplex), 3);
  EXPECT_EQ(int(mkInteger), 5);
  for (int mode = 0; mode < 3; ++mode) EXPECT_EQ(ModeOfKind(KindOfMode(mode)), mode);
}

TEST(CopyIntegers, DeepCopySharesNoCells) {
  TBigInt source[2];
  ASSERT_EQ(BigFromText("123456789012345678901234567890", source[0]), kOk);
  BigFromInt(source[1], -7);
  TBigInt copy[2];
  ASSERT_EQ(CopyIntegers(copy, source, 2), kOk);
  EXPECT_NE(copy[0].digits(), source[0].digits());
  // Writes into the copy's cells directly; if they were shared, the source's text would change
  // too.
  copy[0].digits()[0] = 1;
  EXPECT_EQ(BigToString(source[0]), "123456789012345678901234567890");
  EXPECT_EQ(BigToString(copy[1]), "-7");
  FreeIntegers(copy, 2);
  EXPECT_TRUE(BigIsZero(copy[0]));
  FreeIntegers(nullptr, 5);  // a missing array does nothing
}

TEST(CopyEntries, FillAndCopy) {
  TCplx a[3] = {{1, 2}, {3, 4}, {5, 6}}, b[3];
  CopyEntries(b, a, 3);
  EXPECT_EQ(b[2], (TCplx{5, 6}));
  // Clears two of three elements, so the third shows that the count is respected.
  FillZero(b, 2);
  EXPECT_EQ(b[1], CplxZero);
  EXPECT_EQ(b[2], (TCplx{5, 6}));
}

}  // namespace
}  // namespace tabulo
