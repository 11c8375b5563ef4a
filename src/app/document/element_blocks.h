#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Row and column surgery on a row-major element array of rows x cols, followed by a tail that is
// left alone (the denominator of an integer matrix). Every routine builds its result before it
// changes anything, so a std::bad_alloc leaves the array as it was.
namespace tabulo::blocks {

// Rows from..to (0-based, inclusive), row by row.
template <class T>
std::vector<T> CopyRows(const std::vector<T>& v, int32_t cols, int32_t from, int32_t to) {
  return std::vector<T>(v.begin() + int64_t(from) * cols, v.begin() + int64_t(to + 1) * cols);
}

// Columns from..to, column by column.
template <class T>
std::vector<T> CopyColumns(const std::vector<T>& v, int32_t rows, int32_t cols, int32_t from,
                           int32_t to) {
  std::vector<T> out;
  out.reserve(std::size_t(rows) * (to - from + 1));
  for (int32_t j = from; j <= to; ++j)
    for (int32_t i = 0; i < rows; ++i) out.push_back(v[std::size_t(i) * cols + j]);
  return out;
}

template <class T>
void EraseRows(std::vector<T>& v, int32_t cols, int32_t from, int32_t to) {
  v.erase(v.begin() + int64_t(from) * cols, v.begin() + int64_t(to + 1) * cols);
}

// Puts `block` (whole rows) back so that its first row becomes row `at`.
template <class T>
void InsertRows(std::vector<T>& v, int32_t cols, int32_t at, const std::vector<T>& block) {
  std::vector<T> out;
  out.reserve(v.size() + block.size());
  auto split = v.begin() + int64_t(at) * cols;
  out.insert(out.end(), v.begin(), split);
  out.insert(out.end(), block.begin(), block.end());
  out.insert(out.end(), split, v.end());
  v.swap(out);
}

template <class T>
void EraseColumns(std::vector<T>& v, int32_t rows, int32_t cols, int32_t from, int32_t to) {
  std::vector<T> out;
  out.reserve(v.size() - std::size_t(rows) * (to - from + 1));
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < cols; ++j)
      if (j < from || j > to) out.push_back(v[std::size_t(i) * cols + j]);
  out.insert(out.end(), v.begin() + int64_t(rows) * cols, v.end());
  v.swap(out);
}

// Puts `block` (columns stored column by column) back so that its first column becomes `at`;
// cols is the count before the insertion.
template <class T>
void InsertColumns(std::vector<T>& v, int32_t rows, int32_t cols, int32_t at,
                   const std::vector<T>& block) {
  int32_t width = int32_t(block.size() / std::size_t(rows));
  std::vector<T> out;
  out.reserve(v.size() + block.size());
  for (int32_t i = 0; i < rows; ++i) {
    for (int32_t j = 0; j < at; ++j) out.push_back(v[std::size_t(i) * cols + j]);
    for (int32_t k = 0; k < width; ++k) out.push_back(block[std::size_t(k) * rows + i]);
    for (int32_t j = at; j < cols; ++j) out.push_back(v[std::size_t(i) * cols + j]);
  }
  out.insert(out.end(), v.begin() + int64_t(rows) * cols, v.end());
  v.swap(out);
}

template <class T>
void SwapRows(std::vector<T>& v, int32_t cols, int32_t a, int32_t b) {
  for (int32_t j = 0; j < cols; ++j)
    std::swap(v[std::size_t(a) * cols + j], v[std::size_t(b) * cols + j]);
}

template <class T>
void SwapColumns(std::vector<T>& v, int32_t rows, int32_t cols, int32_t a, int32_t b) {
  for (int32_t i = 0; i < rows; ++i)
    std::swap(v[std::size_t(i) * cols + a], v[std::size_t(i) * cols + b]);
}

}  // namespace tabulo::blocks
