#pragma once
#include <string>

#include "core/analysis/step_log.h"

// The mathematics of a worked solution's steps, in plain text and in LaTeX: the operations in
// the usual notation, the numbers they use, the names of the lines and of the simplex variables.
namespace tabulo {

struct StepNotation {
  std::string text;   // "L2 <- L2 - 3 L1", "L1 <-> L2", "L1 <- (1/3) L1"
  std::string latex;  // "L_{2} \leftarrow L_{2} - 3L_{1}", "L_{1} \leftrightarrow L_{2}"
};

// Number `index` of a step's numbers: an exact fraction ("-2/3", "-\frac{2}{3}"), or a real or
// complex number with the log's decimals and no trailing zeros ("2.5", "1+2i").
std::string StepNumberText(const StepLog& log, const TMatData& numbers, int index, bool latex);

// The factor of a scaling in front of its line: "(1/3) ", "2 ", "(-1/2) ", nothing for 1; the
// stepper's division by a whole pivot p is written 1/p.
StepNotation ScaleFactor(const StepLog& log, const WorkedStep& step);

// "L2" or "C2" (latex: "L_{2}"), a line of a step counted from 0.
std::string LineName(bool columns, int32_t line, bool latex);

// The operation of a row or column step; a simplex pivot gives the entering and the leaving
// variable joined by the caller's words.
StepNotation StepOperation(const StepLog& log, const WorkedStep& step);

// A simplex column: "x2", "s1" (slack), "e1" (surplus), "a1" (artificial); latex "x_{2}".
std::string VariableName(const ColumnName& name, bool latex);

// CP1252 text as LaTeX text: the accented letters of Portuguese as accent commands and the
// special characters escaped, so that the document is plain ASCII.
std::string LatexText(const std::string& text);

}  // namespace tabulo
