/*
 * Turns a step log into one document by walking a chain of matrices: the start, then what each
 * matrix-changing step left. The LaTeX and Markdown writers both pick those steps with ShownSteps
 * and use the same index k, so step k stands between matrix k and matrix k + 1. Sentences are
 * looked up by a step's place in the whole log, not by k. A matrix with no rows is left out, while
 * its operation or sentence still appears.
 */
#include "core/documents/worked_solution.h"

#include <algorithm>

#include "core/documents/latex_matrix.h"
#include "core/documents/worked_steps.h"

namespace tabulo {
namespace {

// The steps a document shows: those that change the matrix.
std::vector<size_t> ShownSteps(const StepLog& log) {
  // Holds indexes into log.steps, in log order. If step 1 of steps 0, 1 and 2 changes nothing, the
  // result is {0, 2}: step 2 is then shown step 1 but keeps sentence 2.
  std::vector<size_t> shown;
  for (size_t i = 0; i < log.steps.size(); ++i)
    if (StepChangesMatrix(log.steps[i])) shown.push_back(i);
  return shown;
}

// The simplex pivot to mark in the matrix before shown step k: that step's pivot.
void MarkOf(const StepLog& log, const std::vector<size_t>& shown, size_t k, int32_t& row,
            int32_t& col) {
  // Both stay -1 when nothing is to be marked. The last matrix, k == shown.size(), has no step
  // after it and so gets no mark.
  row = col = -1;
  if (k < shown.size() && log.steps[shown[k]].kind == StepKind::kPivot)
    row = log.steps[shown[k]].row, col = log.steps[shown[k]].col;
}

// Matrix k of the chain: the start, then what each shown step left.
const TMatData& MatrixOf(const StepLog& log, const std::vector<size_t>& shown, size_t k) {
  // Matrix 0 needs its own case because shown[k - 1] would index before the vector; k may be at
  // most shown.size().
  return k == 0 ? log.start : log.steps[shown[k - 1]].after;
}

std::string Sentence(const WorkedWords& words, size_t i) {
  return i < words.sentences.size() ? words.sentences[i] : std::string();
}

std::string LatexChainMatrix(const StepLog& log, const std::vector<size_t>& shown, size_t k) {
  int32_t row, col;
  MarkOf(log, shown, k, row, col);
  const EntryTextFn plain = LatexEntries(log.decimals);
  const TMatData& m = MatrixOf(log, shown, k);
  if (m.rows == 0) return "";  // a long log keeps no more matrices
  EntryTextFn entry = [&](const TMatData& x, int64_t index) {
    std::string text = plain(x, index);
    // Entries are numbered row by row: with 4 columns, row 1 and column 2 give index 6.
    if (row >= 0 && index == int64_t(row) * x.cols + col) text = "\\boxed{" + text + "}";
    return text;
  };
  return LatexMatrix(m, entry, LatexDelimiter::kBrackets, log.bar);
}

}  // namespace

std::string WorkedSolutionLatex(const StepLog& log, const WorkedWords& words) {
  const std::vector<size_t> shown = ShownSteps(log);
  std::string out =
      "\\documentclass{article}\r\n\\usepackage{amsmath}\r\n\\begin{document}\r\n"
      "\\section*{" +
      LatexText(words.title) + "}\r\n\\[\r\n" + LatexChainMatrix(log, shown, 0) + "\\]\r\n";
  for (size_t k = 0; k < shown.size(); ++k) {
    out += "\\[\r\n\\xrightarrow{" + StepOperation(log, log.steps[shown[k]]).latex + "}\r\n" +
           LatexChainMatrix(log, shown, k + 1) + "\\]\r\n";
    const std::string sentence = Sentence(words, shown[k]);
    if (!sentence.empty()) out += LatexText(sentence) + "\\par\r\n";
  }
  for (const std::string& line : words.closing)
    out += "\\medskip\r\n" + LatexText(line) + "\\par\r\n";
  return out + "\\end{document}\r\n";
}

std::string WorkedMatrixText(const StepLog& log, const TMatData& m, int32_t markRow,
                             int32_t markCol) {
  const EntryTextFn entry = RoundedEntries(log.decimals, false);
  std::vector<std::string> cells(size_t(m.count()));
  std::vector<size_t> width(size_t(std::max(m.cols, 0)), 0);
  for (int32_t i = 0; i < m.rows; ++i)
    for (int32_t j = 0; j < m.cols; ++j) {
      const int64_t k = int64_t(i) * m.cols + j;
      std::string text = entry(m, k);
      // Unmarked entries get a space on each side in place of the brackets, so a mark does not
      // shift the digits out of line.
      text = i == markRow && j == markCol ? "[" + text + "]" : " " + text + " ";
      width[size_t(j)] = std::max(width[size_t(j)], text.size());
      cells[size_t(k)] = std::move(text);
    }
  std::string out;
  for (int32_t i = 0; i < m.rows; ++i) {
    for (int32_t j = 0; j < m.cols; ++j) {
      const std::string& text = cells[size_t(int64_t(i) * m.cols + j)];
      if (j == log.bar) out += " |";
      // The extra 1 keeps a gap even before the widest entry: in a column of width 5, " 3 " gets
      // three spaces in front.
      out += std::string(width[size_t(j)] - text.size() + 1, ' ') + text;
    }
    out += "\r\n";
  }
  return out;
}

std::string WorkedSolutionMarkdown(const StepLog& log, const WorkedWords& words) {
  const std::vector<size_t> shown = ShownSteps(log);
  auto block = [&](size_t k) {
    int32_t row, col;
    MarkOf(log, shown, k, row, col);
    if (MatrixOf(log, shown, k).rows == 0) return std::string();
    return "```\r\n" + WorkedMatrixText(log, MatrixOf(log, shown, k), row, col) + "```\r\n\r\n";
  };
  std::string out = "# " + words.title + "\r\n\r\n" + block(0);
  for (size_t k = 0; k < shown.size(); ++k) {
    out += std::to_string(k + 1) + ". " + Sentence(words, shown[k]) + "\r\n\r\n" + block(k + 1);
  }
  for (const std::string& line : words.closing) out += line + "\r\n\r\n";
  return out;
}

}  // namespace tabulo
