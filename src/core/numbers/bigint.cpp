#include "core/numbers/bigint.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "core/numbers/bigint_internal.h"

namespace tabulo {

TBigInt::TBigInt() noexcept : data_(inline_) {}

TBigInt::TBigInt(const TBigInt& other) : data_(inline_) {
  if (other.cells() > cellLimit_) throw std::bad_alloc();
  if (other.cells() > kInline) {
    data_ = new int16_t[other.cells()];
    capacity_ = other.cells();
  }
  std::memcpy(data_, other.data_, sizeof(int16_t) * other.cells());
  top_ = other.top_;
  negative_ = other.negative_;
}

TBigInt::TBigInt(TBigInt&& other) noexcept : data_(inline_) {
  TakeFrom(other);
}

TBigInt& TBigInt::operator=(const TBigInt& other) {
  if (this == &other) return *this;
  if (other.cells() > cellLimit_) throw std::bad_alloc();
  if (other.cells() > capacity_) {
    int16_t* fresh = new int16_t[other.cells()];
    Release();
    data_ = fresh;
    capacity_ = other.cells();
  }
  std::memcpy(data_, other.data_, sizeof(int16_t) * other.cells());
  top_ = other.top_;
  negative_ = other.negative_;
  return *this;
}

TBigInt& TBigInt::operator=(TBigInt&& other) noexcept {
  if (this == &other) return *this;
  Release();
  TakeFrom(other);
  return *this;
}

TBigInt::~TBigInt() {
  Release();
}

void TBigInt::Release() noexcept {
  if (data_ != inline_) delete[] data_;
  data_ = inline_;
  capacity_ = kInline;
}

// Expects this number to hold its inline buffer; leaves `other` as the number 0.
void TBigInt::TakeFrom(TBigInt& other) noexcept {
  if (other.data_ == other.inline_) {
    std::memcpy(inline_, other.inline_, sizeof inline_);
  } else {
    data_ = other.data_;
    capacity_ = other.capacity_;
    other.data_ = other.inline_;
    other.capacity_ = kInline;
  }
  top_ = other.top_;
  negative_ = other.negative_;
  other.top_ = 0;
  other.negative_ = 0;
  other.inline_[0] = 0;
}

// Resize's slow path: a count below one, or more cells than the buffer holds.
void TBigInt::Grow(int32_t n) {
  if (n < 1) n = 1;
  if (n > cellLimit_) throw std::bad_alloc();
  if (n > capacity_) {
    int16_t* fresh = new int16_t[n];
    std::memcpy(fresh, data_, sizeof(int16_t) * cells());
    Release();
    data_ = fresh;
    capacity_ = n;
  }
  top_ = n - 1;
}

void TBigInt::SetSmall(int v) {
  data_[0] = int16_t(v);
  top_ = 0;
  negative_ = 0;
}

void TBigInt::SetCellLimit(int32_t n) {
  cellLimit_ = std::max<int32_t>(n, 1);
}

namespace bigint_detail {

void ResizeCells(TBigInt& x, int64_t n) {
  if (n > TBigInt::CellLimit()) throw std::bad_alloc();
  x.Resize(int32_t(n));
}

int CompareAbs(const TBigInt& x, const TBigInt& y) {
  if (x.top() != y.top()) return x.top() < y.top() ? -1 : 1;
  for (int32_t i = x.top(); i >= 0; --i) {
    if (x.cell(i) != y.cell(i)) return x.cell(i) < y.cell(i) ? -1 : 1;
  }
  return 0;
}

void AssignAbs(TBigInt& out, const TBigInt& x) {
  out = x;
  out.set_negative(false);
}

}  // namespace bigint_detail

using namespace bigint_detail;

void BigFromInt(TBigInt& out, int32_t n) {
  int64_t m = n < 0 ? -int64_t(n) : int64_t(n);
  int32_t count = m >= int64_t(kBase) * kBase ? 3 : m >= kBase ? 2 : 1;
  for (int32_t i = 0; i < count; ++i, m /= kBase) out.data_[i] = Cell(m % kBase);
  out.top_ = count - 1;  // at most three cells: the buffer always has room
  out.set_negative(n < 0);
}

bool BigToInt(const TBigInt& x, int32_t& out) {
  if (x.top() > 1) return false;
  int32_t v = x.cell(0) + (x.top() == 1 ? x.cell(1) * kBase : 0);
  out = x.negative() ? -v : v;
  return true;
}

Status BigCopy(TBigInt& out, const TBigInt& x) {
  try {
    out = x;
    return kOk;
  } catch (const std::bad_alloc&) {
    out.SetSmall(1);
    return kNoMemory;
  }
}

int BigCompareMag(const TBigInt& x, const TBigInt& y) {
  return -CompareAbs(x, y);
}

namespace {

// r = abs(x) + abs(y); r may be x or y, since each cell is read before it is written.
void AddAbs(TBigInt& r, const TBigInt& x, const TBigInt& y) {
  const TBigInt& a = x.top() >= y.top() ? x : y;
  const TBigInt& b = x.top() >= y.top() ? y : x;
  int32_t na = a.cells(), nb = b.cells();
  ResizeCells(r, int64_t(na) + 1);  // before the pointers: r may be x or y
  const Cell* pa = a.digits();
  const Cell* pb = b.digits();
  Cell* out = r.digits();
  int carry = 0;
  int32_t i = 0;
  for (; i < nb; ++i) {
    int s = pa[i] + pb[i] + carry;
    carry = s >= kBase;
    out[i] = Cell(s - (carry ? kBase : 0));
  }
  for (; i < na; ++i) {
    int s = pa[i] + carry;
    carry = s >= kBase;
    out[i] = Cell(s - (carry ? kBase : 0));
  }
  out[na] = Cell(carry);
  r.Trim();
}

// r = abs(a) - abs(b) with abs(a) >= abs(b); r may be a or b.
void SubAbs(TBigInt& r, const TBigInt& a, const TBigInt& b) {
  int32_t na = a.cells(), nb = b.cells();
  ResizeCells(r, na);  // before the pointers: r may be b, which can move when it grows
  const Cell* pa = a.digits();
  const Cell* pb = b.digits();
  Cell* out = r.digits();
  int borrow = 0;
  int32_t i = 0;
  for (; i < nb; ++i) {
    int s = pa[i] - pb[i] - borrow;
    borrow = s < 0;
    out[i] = Cell(s + (borrow ? kBase : 0));
  }
  for (; i < na; ++i) {
    int s = pa[i] - borrow;
    borrow = s < 0;
    out[i] = Cell(s + (borrow ? kBase : 0));
  }
  r.Trim();
}

// out = x + (abs(y) with the sign ySign): a difference passes y's sign turned over. Equal signs add
// the magnitudes; otherwise the smaller is taken from the larger. The result keeps x's sign,
// turned over when y's magnitude was the larger; a zero difference keeps x's flag.
Status AddSigned(TBigInt& out, const TBigInt& x, const TBigInt& y, bool ySign) {
  bool xSign = x.negative();
  try {
    if (xSign == ySign) {
      AddAbs(out, x, y);
      out.set_negative(xSign);
      return kOk;
    }
    int c = CompareAbs(x, y);
    if (c >= 0) {
      SubAbs(out, x, y);
    } else {
      SubAbs(out, y, x);
    }
    out.set_negative(c < 0 ? !xSign : xSign);
    return kOk;
  } catch (const std::bad_alloc&) {
    out.SetSmall(0);
    return kNoMemory;
  }
}

}  // namespace

Status BigAdd(TBigInt& out, const TBigInt& x, const TBigInt& y) {
  return AddSigned(out, x, y, y.negative());
}

Status BigSub(TBigInt& out, const TBigInt& x, const TBigInt& y) {
  return AddSigned(out, x, y, !y.negative());
}

}  // namespace tabulo
