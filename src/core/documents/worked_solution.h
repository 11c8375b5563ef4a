#pragma once
#include <string>
#include <vector>

#include "core/analysis/step_log.h"

// A whole worked solution as one document: the starting matrix, then each step as the next
// matrix with its operation and the log's sentence, then the closing lines.
namespace tabulo {

// The words of the document, CP1252: the heading, the sentence of each step (one per step of
// the log), the closing lines, and the words joined to the simplex variables over the arrow.
struct WorkedWords {
  std::string title;
  std::vector<std::string> sentences;
  std::vector<std::string> closing;
};

// A LaTeX document (article, amsmath only) that pdflatex compiles: each step an \xrightarrow
// with the operation over it, an augmented bar where the log has one, exact fractions as \frac,
// the pivot of each simplex tableau boxed. Plain ASCII with CR LF line ends. May throw
// std::bad_alloc.
std::string WorkedSolutionLatex(const StepLog& log, const WorkedWords& words);

// The same solution as Markdown (CP1252, CR LF): each matrix a code block, the pivot of a
// simplex tableau in brackets, a bar before the right part of [A | B].
std::string WorkedSolutionMarkdown(const StepLog& log, const WorkedWords& words);

// A matrix of the log as the text window and the Markdown show it: right-aligned columns, the
// marked entry (row, col) in brackets, " | " before column log.bar.
std::string WorkedMatrixText(const StepLog& log, const TMatData& m, int32_t markRow,
                             int32_t markCol);

}  // namespace tabulo
