#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers/poller.h"
#include "core/status.h"

// Signed integers of any length: base-10000 cells of 16 bits, least significant first, the index
// of the top cell and a negative flag. The cells are what matrix files store and what the text
// routines cut, so the representation is part of the program's contract.
namespace tabulo {

class TBigInt {
 public:
  static constexpr int kBase = 10000;

  // The integer 0: one cell 0, top 0, not negative.
  TBigInt() noexcept;
  TBigInt(const TBigInt& other);  // deep copy; may throw std::bad_alloc
  TBigInt(TBigInt&& other) noexcept;
  TBigInt& operator=(const TBigInt& other);
  TBigInt& operator=(TBigInt&& other) noexcept;
  ~TBigInt();

  // Index of the most significant cell; that cell is non-zero except for the number 0.
  int32_t top() const { return top_; }
  bool negative() const { return negative_ != 0; }
  void set_negative(bool n) { negative_ = n ? 1 : 0; }
  int32_t cells() const { return top_ + 1; }
  int16_t cell(int32_t i) const { return data_[i]; }
  const int16_t* digits() const { return data_; }
  int16_t* digits() { return data_; }

  // Makes room for n cells (at least one) and sets top = n - 1; the cells' contents are
  // unspecified (keeps the old ones that fit). May throw std::bad_alloc, leaving the number
  // unchanged.
  void Resize(int32_t n) {
    if (n >= 1 && n <= capacity_ && n <= cellLimit_) {
      top_ = n - 1;
      return;
    }
    Grow(n);
  }
  // Drops leading zero cells (top goes down while the top cell is 0 and top > 0).
  void Trim() {
    while (top_ > 0 && data_[top_] == 0) --top_;
  }
  // Becomes the small non-negative value v (0 <= v < kBase) without allocating.
  void SetSmall(int v);
  // Cells the number can hold without allocating.
  int32_t capacity() const { return capacity_; }

  // Numbers of more than CellLimit() cells are refused as if memory ran out: Resize and copies
  // throw std::bad_alloc, even within the inline cells (BigFromInt and SetSmall always succeed).
  // The default, 2^20 cells (about four million digits), is far beyond any matrix entry yet
  // stops a runaway result long before it takes all memory: Linux overcommits, so new alone
  // would not fail until the kernel killed the program. Tests lower it to reach the
  // out-of-memory paths.
  static void SetCellLimit(int32_t n);
  static int32_t CellLimit() { return cellLimit_; }

 private:
  static constexpr int32_t kInline = 6;
  static inline int32_t cellLimit_ = int32_t(1) << 20;
  // Small integers always fit the inline cells, whatever the cell limit.
  friend void BigFromInt(TBigInt& out, int32_t n);
  void Grow(int32_t n);
  void Release() noexcept;
  void TakeFrom(TBigInt& other) noexcept;

  int16_t* data_;
  int32_t top_ = 0;
  int32_t capacity_ = kInline;
  uint8_t negative_ = 0;
  int16_t inline_[kInline] = {};
};

// out = n (1 to 3 cells).
void BigFromInt(TBigInt& out, int32_t n);
// True when x is zero (whatever its sign flag).
inline bool BigIsZero(const TBigInt& x) {
  return x.top() == 0 && x.cell(0) == 0;
}
// True when abs(x) = 1.
inline bool BigIsUnit(const TBigInt& x) {
  return x.top() == 0 && x.cell(0) == 1;
}
// True with the value when x has at most two cells (abs at most 99999999), else false.
bool BigToInt(const TBigInt& x, int32_t& out);
// out = x: kOk, or kNoMemory with out = 1.
Status BigCopy(TBigInt& out, const TBigInt& x);
// 0 when abs(x) = abs(y); -1 when abs(x) > abs(y); +1 when abs(x) < abs(y).
int BigCompareMag(const TBigInt& x, const TBigInt& y);

// In every operation below a result may be the same object as an operand. On kNoMemory the
// result is 0 (sums, differences, quotients, remainders) or 1 (products, gcd, lcm); on kStopped
// a product, gcd or lcm is 1 and a quotient and remainder are 0. Long operations ask the poller
// between steps, with a work count in proportion to the cells they went through.

// out = x + y, x - y: kOk or kNoMemory. A zero result (x - x, x + -x) keeps x's sign flag.
Status BigAdd(TBigInt& out, const TBigInt& x, const TBigInt& y);
Status BigSub(TBigInt& out, const TBigInt& x, const TBigInt& y);
// out = x * y: kOk, kNoMemory, or kStopped when the poller says stop (out = 1).
Status BigMul(Poller* poller, TBigInt& out, const TBigInt& x, const TBigInt& y);
// Truncating division: quotient toward zero, remainder with the sign of x (-7 by 2 gives -3 and
// -1); zero results carry no sign. kOk, kNoMemory, kStopped, or kDivisionByZero with both results
// 0. quotient and remainder must be different objects.
Status BigDivMod(Poller* poller, const TBigInt& x, const TBigInt& y, TBigInt& quotient,
                 TBigInt& remainder);
// Greatest common divisor, never negative: kOk, kNoMemory, kStopped, or kInconsistent for two
// zeros (out = 1).
Status BigGcd(Poller* poller, const TBigInt& x, const TBigInt& y, TBigInt& out);
// Least common multiple, never negative: kOk, kNoMemory, kStopped, or kInconsistent when an
// operand is zero (out = 1).
Status BigLcm(Poller* poller, const TBigInt& x, const TBigInt& y, TBigInt& out);

// Reads an integer: each leading '-' flips the sign, leading zeros are skipped, every other
// non-digit is dropped wherever it stands ("1,5" reads 15); a zero is never negative. kOk;
// kNotFound (2), leaving out as it was, when nothing follows the minus signs or no decimal digit
// is left; kNoMemory (out = 0).
Status BigFromText(std::string_view text, TBigInt& out);

// The text of x: `blanks` blanks, the sign (when x is negative, non-zero and start is its top
// cell), cell `start` without leading zeros, then cells start-1 ... lowest as four digits while
// they fit in `width` characters. When cells did not fit the last three characters become "...";
// otherwise, with lineLength > 0, the text is cut into lines of that length joined by CR LF.
std::string BigToText(const TBigInt& x, int width, int lineLength, int32_t start, int32_t lowest,
                      int blanks);
// The whole number in decimal, the common case of BigToText. Both texts, like any string, may
// throw std::bad_alloc; the operation that asked for them reports it.
std::string BigToString(const TBigInt& x);

}  // namespace tabulo
