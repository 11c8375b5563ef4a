#pragma once
#include <cstdint>
#include <vector>

#include "core/numbers/bigint.h"
#include "core/numbers/cplx.h"

// Matrix values of the three number kinds. Entries are stored row by row: entry (i, j), counted
// from 0, is element i * cols + j, in memory, in files and in every algorithm.
namespace tabulo {

// The codes are what matrix windows and matrix files carry.
enum MatKind : int32_t { mkReal = 0, mkComplex = 3, mkInteger = 5 };

// The frame's mode index of a kind (0 real, 1 complex, 2 integer) and back.
int ModeOfKind(MatKind kind);
MatKind KindOfMode(int mode);
// The file extension of a kind, without its dot: "fma", "cma", "ima".
const char* KindExtension(MatKind kind);

// Largest number of entries any matrix may hold.
inline constexpr int64_t kMaxEntries = 1000000;

// A matrix value. Real and complex kinds use `entries` (rows * cols TCplx); the integer kind uses
// `integers` (rows * cols numerators, row-major, then the one common denominator). Exactly one
// of the two is non-empty.
struct TMatData {
  MatKind kind = mkReal;
  int32_t rows = 0;
  int32_t cols = 0;
  std::vector<TCplx> entries;
  std::vector<TBigInt> integers;

  int64_t count() const { return int64_t(rows) * cols; }
  TCplx& at(int32_t i, int32_t j) { return entries[size_t(i) * cols + j]; }
  const TCplx& at(int32_t i, int32_t j) const { return entries[size_t(i) * cols + j]; }
  TBigInt& num(int32_t i, int32_t j) { return integers[size_t(i) * cols + j]; }
  const TBigInt& num(int32_t i, int32_t j) const { return integers[size_t(i) * cols + j]; }
  TBigInt& denom() { return integers.back(); }
  const TBigInt& denom() const { return integers.back(); }
};

// A fresh all-zero matrix of the kind (numerators 0, denominator 1): kOk or kNoMemory (out is
// then left empty, rows and cols 0).
Status MakeMatrix(TMatData& out, MatKind kind, int32_t rows, int32_t cols);

// Sets n entries to CplxZero.
void FillZero(TCplx* entries, int64_t n);
// Copies n entries.
void CopyEntries(TCplx* destination, const TCplx* source, int64_t n);
// Sets each of n elements to the integer 0.
void InitIntegers(TBigInt* integers, int64_t n);
// Deep copy of n elements: kOk, or kNoMemory with the elements copied so far valid.
Status CopyIntegers(TBigInt* destination, const TBigInt* source, int64_t n);
// Releases the cells of n elements (each becomes 0); a null array does nothing.
void FreeIntegers(TBigInt* integers, int64_t n);

// A deep copy of a whole matrix: kOk or kNoMemory (out unchanged).
Status CopyMatrix(TMatData& out, const TMatData& source);

}  // namespace tabulo
