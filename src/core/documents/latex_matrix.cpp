/*
 * Builds the LaTeX text as an opening, the rows and a closing. The opening and closing are chosen
 * together as one pair, so the row loop is the same with and without a vertical rule.
 */
#include "core/documents/latex_matrix.h"

namespace tabulo {
namespace {

struct Environment {
  std::string begin, end;
};

// The names are indexed by the enum's value, so their order must follow LatexDelimiter, as must
// the two tables in Augmented.
Environment Plain(LatexDelimiter delimiter) {
  static const char* const kNames[] = {"matrix", "pmatrix", "bmatrix", "vmatrix"};
  const std::string name = kNames[int(delimiter)];
  return {"\\begin{" + name + "}", "\\end{" + name + "}"};
}

// An array with the rule, between the delimiter's \left and \right.
Environment Augmented(LatexDelimiter delimiter, int32_t cols, int32_t bar) {
  // \left and \right each demand a delimiter; "." is LaTeX's invisible one.
  static const char* const kLeft[] = {".", "(", "[", "|"};
  static const char* const kRight[] = {".", ")", "]", "|"};
  // With 4 columns and bar 3 this gives "ccc|c".
  const std::string columns =
      std::string(size_t(bar), 'c') + "|" + std::string(size_t(cols - bar), 'c');
  return {std::string("\\left") + kLeft[int(delimiter)] + "\\begin{array}{" + columns + "}",
          std::string("\\end{array}\\right") + kRight[int(delimiter)]};
}

}  // namespace

std::string LatexMatrix(const TMatData& m, const EntryTextFn& entry, LatexDelimiter delimiter,
                        int32_t bar) {
  const Environment env =
      bar > 0 && bar < m.cols ? Augmented(delimiter, m.cols, bar) : Plain(delimiter);
  std::string out = env.begin + "\r\n";
  for (int32_t i = 0; i < m.rows; ++i) {
    for (int32_t j = 0; j < m.cols; ++j)
      out += (j ? " & " : "") + entry(m, int64_t(i) * m.cols + j);
    out += i + 1 < m.rows ? " \\\\\r\n" : "\r\n";
  }
  return out + env.end + "\r\n";
}

}  // namespace tabulo
