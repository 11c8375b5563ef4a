/*
 * Reads and writes matrices as Matrix Market text. In reading, the banner sets the layout, field
 * and symmetry, the size line sets the shape, and a Filler stores each value together with its
 * mirror image. The matrix grows in a local and is moved to the caller after the last line has
 * been accepted, so refused text leaves the caller's matrix alone. Writing declares the matrix
 * "general" and so gives both triangles in full, whatever symmetry the values have.
 */
#include "core/documents/matrix_market.h"

#include <cmath>
#include <new>
#include <vector>

#include "core/documents/cell_table.h"
#include "core/matrix/exact/exact_decimal.h"
#include "core/matrix/fraction_text.h"
#include "core/numbers/real.h"
#include "core/numbers/shortest_real.h"

namespace tabulo {
namespace {

// A kPattern file gives positions without values; each listed position becomes a 1.
enum class Field { kReal, kInteger, kComplex, kPattern };
// For all but kGeneral the file gives one triangle, and the other is derived from it by copying,
// negating or conjugating.
enum class Symmetry { kGeneral, kSymmetric, kSkew, kHermitian };

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// The blank-separated words of a line.
std::vector<std::string_view> Words(std::string_view line) {
  // The words are views into line, so the text behind it must outlive them. A carriage return
  // counts as a blank, which lets files with CR LF line ends read the same.
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Ten digits at most keep the sum far inside int64. Zero is accepted, as an entry count may be 0;
// callers reading a size or a position test for 1 themselves. out may have changed when this
// returns false.
bool ReadIndex(std::string_view word, int64_t limit, int64_t& out) {
  if (word.empty() || word.size() > 10) return false;
  out = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return out >= 0 && out <= limit;
}

// One optional sign and then digits alone, so "1.0" and "1e3" are refused in an integer file.
bool IsInteger(std::string_view word) {
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.remove_prefix(1);
  if (word.empty()) return false;
  for (char c : word)
    if (c < '0' || c > '9') return false;
  return true;
}

bool ReadReal(std::string_view word, Real& out) {
  // The slash is ruled out separately, so that a fraction such as "1/2" is refused here.
  if (!IsCellNumber(word) || word.find('/') != std::string_view::npos) return false;
  out = ParseReal(word);
  // Refuses a number too large for Real, which would otherwise enter the matrix as infinity.
  return std::isfinite(out);
}

// The banner's field and symmetry; false for anything else.
bool ReadBanner(std::string_view line, bool& coordinate, Field& field, Symmetry& symmetry) {
  const std::vector<std::string_view> w = Words(line);
  if (w.size() != 5 || Lower(w[0]) != "%%matrixmarket" || Lower(w[1]) != "matrix") return false;
  const std::string format = Lower(w[2]), f = Lower(w[3]), s = Lower(w[4]);
  if (format != "coordinate" && format != "array") return false;
  coordinate = format == "coordinate";
  // "pattern" needs the coordinate layout: without positions such a file would carry no data.
  if (f == "real" || f == "double")
    field = Field::kReal;
  else if (f == "integer")
    field = Field::kInteger;
  else if (f == "complex")
    field = Field::kComplex;
  else if (f == "pattern" && coordinate)
    field = Field::kPattern;
  else
    return false;
  // "hermitian" is accepted with the complex field alone, since that mirror is a conjugate.
  if (s == "general")
    symmetry = Symmetry::kGeneral;
  else if (s == "symmetric")
    symmetry = Symmetry::kSymmetric;
  else if (s == "skew-symmetric")
    symmetry = Symmetry::kSkew;
  else if (s == "hermitian" && field == Field::kComplex)
    symmetry = Symmetry::kHermitian;
  else
    return false;
  return true;
}

// Puts one value read from words at (i, j) and its mirror.
class Filler {
 public:
  // Keeps a reference, so m must outlive the Filler and already have its full size: Put indexes
  // the arrays and never grows them.
  Filler(TMatData& m, Field field, Symmetry symmetry) : m_(m), field_(field), sym_(symmetry) {}

  // How many words a value takes.
  size_t width() const { return field_ == Field::kComplex ? 2 : field_ == Field::kPattern ? 0 : 1; }

  // i and j count from 0 and must lie inside the matrix. `at` is the position of the value's first
  // word in w, and w must hold width() words from there; the caller checks both.
  bool Put(int64_t i, int64_t j, const std::vector<std::string_view>& w, size_t at) {
    const int64_t cols = m_.cols;
    // In a 3 x 3 matrix, entry (2, 0) is at 2 * 3 + 0 = 6 and its mirror at 0 * 3 + 2 = 2. The
    // mirror index has a meaning in square matrices alone, which Parse ensures for every symmetry
    // but kGeneral.
    const size_t here = size_t(i * cols + j), mirror = size_t(j * cols + i);
    if (sym_ != Symmetry::kGeneral && i < j) return false;  // only the lower triangle is given
    // A skew diagonal equals its own negative and is therefore zero, so the file may not list it.
    if (sym_ == Symmetry::kSkew && i == j) return false;
    if (m_.kind == mkInteger) {
      TBigInt& v = m_.integers[here];
      if (field_ == Field::kPattern) {
        BigFromInt(v, 1);
      } else {
        if (!IsInteger(w[at]) || BigFromText(w[at], v) != kOk) return false;
      }
      if (sym_ != Symmetry::kGeneral && i != j) {
        m_.integers[mirror] = v;
        // A zero is left as copied, so that no zero with a negative sign arises.
        if (sym_ == Symmetry::kSkew && !BigIsZero(v))
          m_.integers[mirror].set_negative(!v.negative());
      }
      return true;
    }
    // Pattern files do not get this far, because Parse gives them an integer matrix; w[at]
    // therefore exists.
    TCplx z;
    if (!ReadReal(w[at], z.re)) return false;
    if (field_ == Field::kComplex && !ReadReal(w[at + 1], z.im)) return false;
    // A position listed twice keeps its last value.
    m_.entries[here] = z;
    if (sym_ != Symmetry::kGeneral && i != j) {
      // The entry 1+2i at (1, 0) puts -1-2i at (0, 1) in a skew matrix, 1-2i in a Hermitian one
      // and 1+2i in a symmetric one.
      TCplx t = z;
      if (sym_ == Symmetry::kSkew) t = {-z.re, -z.im};
      if (sym_ == Symmetry::kHermitian) t.im = -z.im;
      m_.entries[mirror] = t;
    }
    return true;
  }

 private:
  TMatData& m_;
  Field field_;
  Symmetry sym_;
};

Status Parse(std::string_view text, TMatData& out) {
  std::vector<std::string_view> lines = SplitAt(text, '\n');
  // Set by ReadBanner on success; the optimiser cannot see that, so they start from a value.
  bool coordinate = false;
  Field field = Field::kReal;
  Symmetry symmetry = Symmetry::kGeneral;
  if (lines.empty() || !ReadBanner(lines[0], coordinate, field, symmetry)) return kCannotOpen;
  size_t k = 1;
  // Gives the words of the next line that is neither blank nor a % comment, wherever such lines
  // stand. k moves past each line looked at, so no line is used twice; false means the text has
  // ended.
  auto nextWords = [&](std::vector<std::string_view>& w) {
    while (k < lines.size()) {
      std::string_view line = lines[k++];
      if (!line.empty() && line[0] == '%') continue;
      w = Words(line);
      if (!w.empty()) return true;
    }
    return false;
  };
  std::vector<std::string_view> w;
  int64_t rows, cols, count = 0;
  // The order of the tests matters: rows and cols are multiplied only after both have been read,
  // limited to kMaxEntries and found positive.
  if (!nextWords(w) || w.size() != (coordinate ? 3u : 2u) || !ReadIndex(w[0], kMaxEntries, rows) ||
      !ReadIndex(w[1], kMaxEntries, cols) || rows < 1 || cols < 1 || rows * cols > kMaxEntries)
    return kCannotOpen;
  // Mirroring swaps row and column, which would leave a matrix that is not square.
  if (symmetry != Symmetry::kGeneral && rows != cols) return kCannotOpen;
  if (coordinate && !ReadIndex(w[2], rows * cols, count)) return kCannotOpen;
  // Integer and pattern files both become integer matrices.
  const MatKind kind = field == Field::kReal      ? mkReal
                       : field == Field::kComplex ? mkComplex
                                                  : mkInteger;
  TMatData m;
  if (MakeMatrix(m, kind, int32_t(rows), int32_t(cols)) != kOk) return kNoMemory;
  Filler fill(m, field, symmetry);
  if (coordinate) {
    // Positions the file does not list keep what MakeMatrix put there.
    for (int64_t e = 0; e < count; ++e) {
      int64_t i, j;
      // Positions in the file count from 1 and those of Put from 0, so "1 1" becomes (0, 0). The
      // two words before the value explain the 2 in the word count and in the call.
      if (!nextWords(w) || w.size() != 2 + fill.width() || !ReadIndex(w[0], rows, i) ||
          !ReadIndex(w[1], cols, j) || i < 1 || j < 1 || !fill.Put(i - 1, j - 1, w, 2))
        return kCannotOpen;
    }
  } else {
    // Column by column; a symmetric file gives the lower triangle, a skew one below the diagonal.
    for (int64_t j = 0; j < cols; ++j) {
      // In a 3 x 3 file, column 1 starts at row 0 when general, row 1 when symmetric or Hermitian
      // and row 2 when skew, giving 9, 6 or 3 values in all.
      const int64_t first = symmetry == Symmetry::kGeneral ? 0
                            : symmetry == Symmetry::kSkew  ? j + 1
                                                           : j;
      for (int64_t i = first; i < rows; ++i)
        if (!nextWords(w) || w.size() != fill.width() || !fill.Put(i, j, w, 0)) return kCannotOpen;
    }
  }
  // Missing values have already failed in the loops; blank and comment lines at the end are
  // skipped and accepted.
  if (nextWords(w)) return kCannotOpen;  // more values than the size line promised
  out = std::move(m);
  return kOk;
}

}  // namespace

Status ReadMatrixMarket(std::string_view text, TMatData& out) {
  try {
    return Parse(text, out);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

std::string MatrixMarketText(const TMatData& m, bool coordinate) {
  // Numerators can stand alone as integers just when the common denominator is 1. With any other
  // denominator the entries are divided out and written as reals.
  const bool integers = m.kind == mkInteger && BigIsUnit(m.denom()) && !m.denom().negative();
  const char* field = m.kind == mkComplex ? "complex" : integers ? "integer" : "real";
  auto value = [&](int64_t index) -> std::string {
    if (integers) return BigToString(m.integers[size_t(index)]);
    if (m.kind == mkInteger)
      return ShortestRealText(FractionToReal(m.integers[size_t(index)], m.denom()));
    const TCplx& z = m.entries[size_t(index)];
    return m.kind == mkComplex ? ShortestRealText(z.re) + " " + ShortestRealText(z.im)
                               : ShortestRealText(z.re);
  };
  // A numerator of zero settles it for integer matrices, whatever the denominator. A complex entry
  // needs both parts zero, so 0+2i is still listed.
  auto zero = [&](int64_t index) {
    if (m.kind == mkInteger) return BigIsZero(m.integers[size_t(index)]);
    const TCplx& z = m.entries[size_t(index)];
    return z.re == 0 && z.im == 0;
  };
  std::string out = std::string("%%MatrixMarket matrix ") +
                    (coordinate ? "coordinate " : "array ") + field + " general\n";
  // The body is gathered first because the size line before it must state how many entries were
  // written.
  std::string body;
  int64_t count = 0;
  // Columns form the outer loop because the array layout implies positions by order: rows (1, 2)
  // and (3, 4) are written as 1, 3, 2, 4.
  for (int32_t j = 0; j < m.cols; ++j)
    for (int32_t i = 0; i < m.rows; ++i) {
      // Storage runs row by row, unlike this walk, so the index is computed for each entry.
      const int64_t index = int64_t(i) * m.cols + j;
      if (!coordinate) {
        body += value(index) + "\n";
      } else if (!zero(index)) {
        body += std::to_string(i + 1) + " " + std::to_string(j + 1) + " " + value(index) + "\n";
        ++count;
      }
    }
  out += std::to_string(m.rows) + " " + std::to_string(m.cols);
  if (coordinate) out += " " + std::to_string(count);
  return out + "\n" + body;
}

}  // namespace tabulo
