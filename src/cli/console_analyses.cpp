/*
 * Carries out the console's analysis commands: letter words become the zero-based indexes that the
 * frame's calls take, the frame does the work, and the resulting display or report is printed. The
 * displays stay in frame_ between lines, so the save commands and the ops steps build on what
 * earlier lines left there. PrintDisplay is the shared way out for displays and picks fractions or
 * the text export by the matrix's kind and view.
 */
#include "cli/console.h"

#include <algorithm>

#include "cli/console_words.h"
#include "core/analysis/echelon.h"
#include "core/documents/text_export.h"
#include "core/matrix/fraction_text.h"
#include "core/numbers/real.h"

namespace tabulo::cli {

// The exact displays: each entry a reduced fraction, right-aligned in columns.
void Console::PrintFractions(const TMatData& m) {
  std::vector<std::string> cells(size_t(m.count()));
  // Grows to the longest cell, so every fraction has to be made before the first row can be
  // padded.
  size_t width = 1;
  for (int64_t k = 0; k < m.count(); ++k) {
    cells[size_t(k)] = EntryFraction(m, k);
    width = std::max(width, cells[size_t(k)].size());
  }
  for (int32_t i = 0; i < m.rows; ++i) {
    std::string line;
    for (int32_t j = 0; j < m.cols; ++j) {
      // Entries lie row by row; widening i first keeps the product from overflowing 32 bits.
      const std::string& cell = cells[size_t(int64_t(i) * m.cols + j)];
      // Padding to one more than the widest cell separates the columns: at width 3, "5" gets three
      // blanks and "1/2" one.
      line += std::string(width + 1 - cell.size(), ' ') + cell;
    }
    host_.PrintLine(line);
  }
}

void Console::PrintDisplay(const MatrixDocument& d) {
  host_.PrintLine(d.title);
  std::string text;
  if (d.matrix().kind == mkInteger && d.integerView == IntegerView::kFractions) {
    PrintFractions(d.matrix());
  } else if (ExportMatrixText(d.matrix(), d.format, text) == kOk) {
    host_.PrintRaw(text);
  }
  // The indexes count from 0 and a negative one means no highlighted cell; row 0, column 2 prints
  // as "destaque 1 3".
  if (d.highlightRow >= 0 && d.highlightColumn >= 0)
    host_.PrintLine("destaque " + std::to_string(d.highlightRow + 1) + " " +
                    std::to_string(d.highlightColumn + 1));
}

bool Console::SolveCommand(const Words& w, std::string& error) {
  // b needs a value even for "zeros", where no letter is read into it; the call then gets index 1
  // along with the flag.
  int m, b = 2, x, k;
  if (w.size() != 5 || !Letter(w[1], m, error) || !Letter(w[3], x, error) ||
      !Letter(w[4], k, error))
    return false;
  bool zeros = w[2] == "zeros";
  if (!zeros && !Letter(w[2], b, error)) return false;
  frame_.Solve(m - 1, b - 1, x - 1, k - 1, zeros);
  return true;
}

// Without steps the stepper runs to the end ("final").
bool Console::Echelon(const Words& w, std::string& error) {
  int letter;
  if ((w.size() != 2 && w.size() != 4) || !Letter(w[1], letter, error)) return false;
  int32_t budget = MatFrame::kStepsToTheEnd;
  if (w.size() == 4) {
    if (w[2] != "steps") return false;
    budget = ParseInt(w[3]);
  }
  // A missing letter leaves the display as it was without a message, as in the dialog.
  frame_.SetEchelonForm(EchelonForm::kPlain);
  if (frame_.EchelonStep(letter - 1, budget) == kOk) PrintDisplay(frame_.echelonDisplay());
  return true;
}

bool Console::EchelonSave(const Words& w, std::string& error) {
  int letter;
  if (w.size() != 2 || !Letter(w[1], letter, error)) return false;
  frame_.SaveEchelonDisplay(letter - 1);
  return true;
}

bool Console::Ops(const Words& w, std::string& error) {
  if (w.size() < 2) return false;
  const std::string& op = w[1];
  int letter;
  if (op == "load" && w.size() == 3 && Letter(w[2], letter, error)) {
    frame_.LoadOpsDisplay(letter - 1);
  } else if ((op == "rows" || op == "cols") && w.size() == 2) {
    // Kept in the console, so later mul, add and swap lines act on columns until "ops rows" comes.
    opsColumns_ = op == "cols";
  } else if (op == "mul" && w.size() == 4) {
    frame_.MultiplyLine(w[2], w[3], opsColumns_);
  } else if (op == "add" && w.size() == 5) {
    frame_.AddMultipleOfLine(w[2], w[3], w[4], opsColumns_);
  } else if (op == "swap" && w.size() == 4) {
    frame_.SwapLines(w[2], w[3], opsColumns_);
  } else if (op == "undo" && w.size() == 2) {
    frame_.UndoOperation();
  } else {
    return false;
  }
  if (op != "rows" && op != "cols") PrintDisplay(frame_.opsDisplay());
  return true;
}

bool Console::ReportCommand(const Words& w, std::string& error) {
  int letter;
  if (w.size() != 2 || !Letter(w[1], letter, error)) return false;
  MatrixDocument* d = frame_.workspace().At(frame_.activeKind(), letter);
  if (!d) return true;  // the report of an empty letter does nothing
  // Emptied first, so that text left by an earlier command is not printed as part of this report.
  d->exportWindow.text.clear();
  frame_.MatrixReport(letter - 1);
  host_.PrintRaw(d->exportWindow.text);
  // Ends the last line if the report did not, so that later output starts on a new one.
  if (!d->exportWindow.text.empty() && d->exportWindow.text.back() != '\n') host_.PrintLine("");
  return true;
}

bool Console::Lp(const Words& w, std::string& error) {
  int f, b, c;
  if ((w.size() != 5 && w.size() != 7) || !Letter(w[2], f, error) || !Letter(w[3], b, error) ||
      !Letter(w[4], c, error))
    return false;
  int sense = IndexOf(w[1], {"max", "min"});
  if (sense < 0) return false;
  int64_t budget = MatFrame::kStepsToTheEnd;
  if (w.size() == 7) {
    if (w[5] != "steps") return false;
    budget = ParseInt(w[6]);
  }
  int code = frame_.LinearProgram(f - 1, b - 1, c - 1, budget, sense == 0);
  // A positive code prints no display, yet the command still counts as understood.
  if (code <= 0) PrintDisplay(frame_.lpDisplay());
  return true;
}

bool Console::LpSave(const Words& w, std::string& error) {
  int letter;
  if (w.size() != 2 || !Letter(w[1], letter, error)) return false;
  frame_.SaveLPDisplay(letter - 1);
  return true;
}

}  // namespace tabulo::cli
