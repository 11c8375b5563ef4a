#include "core/documents/latex_matrix.h"

namespace tabulo {

std::string LatexMatrix(const TMatData& m, const EntryTextFn& entry, LatexDelimiter delimiter) {
  static const char* const kNames[] = {"matrix", "pmatrix", "bmatrix", "vmatrix"};
  const std::string name = kNames[int(delimiter)];
  std::string out = "\\begin{" + name + "}\r\n";
  for (int32_t i = 0; i < m.rows; ++i) {
    for (int32_t j = 0; j < m.cols; ++j)
      out += (j ? " & " : "") + entry(m, int64_t(i) * m.cols + j);
    out += i + 1 < m.rows ? " \\\\\r\n" : "\r\n";
  }
  return out + "\\end{" + name + "}\r\n";
}

}  // namespace tabulo
