/*
 * Checks how long-number operations end when they cannot finish: a poller answers with a chosen
 * key, or a lowered cell limit makes room run out. The failure tests first put a recognisable
 * value such as 55 or 42 in the results, so that the 0 or 1 found afterwards must have been
 * written by the operation. Products, copies, gcd and lcm end at 1, while sums, parsed text,
 * quotients and remainders end at 0. The cell limit is shared by all numbers, so the fixture has
 * to put it back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <new>
#include <string>

#include "core/numbers/bigint.h"
#include "core/numbers/poller.h"
#include "support/bigints.h"

// Long operations stopped from the keyboard, and memory running out.
namespace tabulo {
namespace {

using test::Big;

// Asks on every unit of work and answers `key`.
class KeyPoller : public Poller {
 public:
  explicit KeyPoller(int key) : Poller(1, std::chrono::nanoseconds(0)), key_(key) {}
  int PollKey() override {
    ++asked;
    return key_;
  }
  int asked = 0;

 private:
  int key_;
};

TEST(BigStop, StopKeyAbandonsProductsDivisionsAndGcd) {
  KeyPoller stop(kStopKey);
  TBigInt x = Big("123456789012345678901234567890"), y = Big("-98765432109876543");
  TBigInt out = Big("55"), q = Big("7"), r = Big("8");
  EXPECT_EQ(BigMul(&stop, out, x, y), kStopped);
  EXPECT_EQ(BigToString(out), "1");
  out = Big("55");
  EXPECT_EQ(BigMul(&stop, out, Big("3"), Big("-4")), kStopped);  // even a one-cell product asks
  EXPECT_EQ(BigToString(out), "1");
  EXPECT_EQ(BigDivMod(&stop, x, y, q, r), kStopped);
  EXPECT_TRUE(BigIsZero(q));
  EXPECT_TRUE(BigIsZero(r));
  // A one-cell divisor must ask as well. q and r still hold the zeros of the stop above, so only
  // the status tells something here.
  EXPECT_EQ(BigDivMod(&stop, x, Big("7"), q, r), kStopped);
  EXPECT_EQ(BigGcd(&stop, x, y, out), kStopped);
  EXPECT_EQ(BigToString(out), "1");
  EXPECT_EQ(BigLcm(&stop, x, y, out), kStopped);
  EXPECT_EQ(BigToString(out), "1");
  x = Big("123456789");
  EXPECT_EQ(BigMul(&stop, x, x, x), kStopped);  // result over an operand
  EXPECT_EQ(BigToString(x), "1");
}

TEST(BigStop, CasesWithoutLongWorkNeverAsk) {
  KeyPoller stop(kStopKey);
  TBigInt out, q, r;
  // The answers here follow from a look at the operands: a zero, a divisor of -1, a dividend below
  // its divisor (12 by 12345 is 0, remainder 12) or equal magnitudes. A call that did ask would
  // get the stop key.
  EXPECT_EQ(BigMul(&stop, out, Big("0"), Big("12345")), kOk);
  EXPECT_EQ(BigDivMod(&stop, Big("12345"), Big("-1"), q, r), kOk);
  EXPECT_EQ(BigDivMod(&stop, Big("12"), Big("12345"), q, r), kOk);
  EXPECT_EQ(BigDivMod(&stop, Big("-12345"), Big("12345"), q, r), kOk);
  EXPECT_EQ(BigGcd(&stop, Big("0"), Big("12345"), out), kOk);
  EXPECT_EQ(BigGcd(&stop, Big("12345"), Big("-12345"), out), kOk);
  EXPECT_EQ(stop.asked, 0);
}

TEST(BigStop, OtherKeysLetTheWorkFinish) {
  KeyPoller other('A');
  TBigInt x = Big("123456789012345678901234567890"), y = Big("-98765432109876543"), p, q, r;
  EXPECT_EQ(BigMul(&other, p, x, y), kOk);
  EXPECT_EQ(BigToString(p), "-12193263113702179496570644949644871231852004270");
  EXPECT_EQ(BigDivMod(&other, p, y, q, r), kOk);
  EXPECT_EQ(BigToString(q), BigToString(x));
  EXPECT_GT(other.asked, 0);
}

// Lowers the cell limit so that operations run out of "memory" on ordinary operands.
class BigNoMemory : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = TBigInt::CellLimit();
    long_ = Big(std::string(120, '7'));  // 30 cells
    TBigInt::SetCellLimit(40);
  }
  void TearDown() override { TBigInt::SetCellLimit(saved_); }

  TBigInt long_;

 private:
  int32_t saved_ = 0;
};

TEST_F(BigNoMemory, ResizeThrowsAndKeepsTheNumber) {
  TBigInt x = Big("-123456789");
  EXPECT_THROW(x.Resize(41), std::bad_alloc);
  EXPECT_EQ(BigToString(x), "-123456789");
  // The limit holds within the inline cells too, but small integers always fit.
  TBigInt::SetCellLimit(1);
  // x already holds 3 cells, so with a limit of 1 even shrinking to 2 is refused. INT32_MIN has
  // ten digits, also 3 cells, and still goes in.
  EXPECT_THROW(x.Resize(2), std::bad_alloc);
  BigFromInt(x, INT32_MIN);
  EXPECT_EQ(BigToString(x), "-2147483648");
}

TEST_F(BigNoMemory, EachOperationNamesItsResult) {
  TBigInt out = Big("42"), q = Big("42"), r = Big("42");
  // The square of 120 digits has 240, which is 60 cells against the limit of 40.
  EXPECT_EQ(BigMul(nullptr, out, long_, long_), kNoMemory);
  EXPECT_EQ(BigToString(out), "1");
  EXPECT_EQ(BigMul(nullptr, long_, long_, long_), kNoMemory);
  EXPECT_EQ(BigToString(long_), "1");
  TBigInt huge;
  TBigInt::SetCellLimit(1 << 30);
  ASSERT_EQ(BigFromText(std::string(160, '9'), huge), kOk);  // 40 cells: the limit itself
  TBigInt::SetCellLimit(40);
  // Twice 160 nines is a 1, 159 nines and an 8: the carry alone needs the extra cell.
  EXPECT_EQ(BigAdd(out, huge, huge), kNoMemory);  // 41 cells
  EXPECT_TRUE(BigIsZero(out));
  EXPECT_EQ(BigFromText(std::string(161, '1'), out), kNoMemory);
  EXPECT_TRUE(BigIsZero(out));
  TBigInt::SetCellLimit(20);
  // huge keeps the 40 cells it got under the higher limit; what fails is making room for another
  // result of that length.
  EXPECT_EQ(BigCopy(out, huge), kNoMemory);
  EXPECT_EQ(BigToString(out), "1");
  EXPECT_EQ(BigDivMod(nullptr, huge, Big("7"), q, r), kNoMemory);
  EXPECT_TRUE(BigIsZero(q));
  EXPECT_TRUE(BigIsZero(r));
  EXPECT_EQ(BigLcm(nullptr, huge, Big("7"), out), kNoMemory);
  EXPECT_EQ(BigToString(out), "1");
}

}  // namespace
}  // namespace tabulo
