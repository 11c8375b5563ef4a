#pragma once
#include <string>

#include "core/matrix/matrix.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// Matrices in the files other programs exchange: CSV (".csv") and Matrix Market (".mtx").
namespace tabulo {

// Largest table file read: room for the largest matrix written with every digit.
inline constexpr size_t kMaxTableFileBytes = size_t(128) << 20;

// Reads a ".csv" or ".mtx" file (the extension in any case) with the safety rules of
// ReadRegularFile. A CSV file whose cells are all integers or fractions gives an integer
// matrix, any other a real one; a Matrix Market file gives the kind of its field. kOk;
// kCannotOpen for another extension, an unreadable file or one not in its form; kNoRoom for a
// file over kMaxTableFileBytes; kOutOfRange for a number beyond the reals; kNoMemory. out
// unchanged on failure.
Status ReadTableFile(Poller* poller, const std::string& path, TMatData& out);

// True when the path ends in ".mtx" (any case): the exports choose their form by it.
bool IsMatrixMarketPath(const std::string& path);

// Writes m as CSV with every digit: "," between cells and decimal points, or with decimalComma
// ";" between cells and decimal commas. Integer matrices as reduced fractions. kOk,
// kCannotSave, kNoMemory; a failed save keeps any old file.
Status WriteCsvFile(const std::string& path, const TMatData& m, bool decimalComma);

// Writes m as a general Matrix Market file: coordinate when at most a third of the entries
// are non-zero, else array. kOk, kCannotSave, kNoMemory.
Status WriteMatrixMarketFile(const std::string& path, const TMatData& m);

}  // namespace tabulo
