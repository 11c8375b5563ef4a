/*
 * Commands that enter, edit and show matrices, mostly through the MatrixDocument that DocumentOf
 * finds for a letter. Two kinds of failure are kept apart: a line that cannot be carried out as
 * written returns false, often with error set, while a Status from the operation itself goes to
 * ShowStatus and the command still returns true.
 */
#include "cli/console.h"

#include <algorithm>

#include "cli/console_words.h"
#include "core/documents/text_export.h"
#include "core/numbers/real.h"

namespace tabulo::cli {

bool Console::Matrix(const Words& w, std::string& error) {
  int letter;
  if (w.size() < 4 || !Letter(w[1], letter, error)) return false;
  int32_t rows = ParseInt(w[2]), cols = ParseInt(w[3]);
  // The product is taken in 64 bits because 65536 by 65536 would overflow 32.
  if (rows < 1 || cols < 1 || int64_t(rows) * cols > kMaxEntries) {
    error = "rows and columns must be at least 1";
    return false;
  }
  // Entries follow row by row from w[4]: a 2 by 2 matrix needs 8 words, and its second row starts
  // at w[6].
  if (int64_t(w.size()) != 4 + int64_t(rows) * cols) {
    error = "expected " + std::to_string(int64_t(rows) * cols) + " entries";
    return false;
  }
  TMatData m;
  if (Status s = MakeMatrix(m, frame_.activeKind(), rows, cols); s != kOk) {
    ShowStatus(s);
    return true;
  }
  // Each entry is read as if typed into a window of this mode.
  MatrixDocument typed(letter, std::move(m));
  // A refused entry does not end the loop, and the matrix is stored afterwards all the same. Until
  // then the work is done on typed alone.
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < cols; ++j)
      ShowStatus(typed.EditEntry(i, j, w[4 + size_t(i) * cols + j]));
  frame_.StoreMatrix(frame_.activeKind(), letter, typed.matrix());
  return true;
}

bool Console::Denom(const Words& w, std::string& error) {
  if (w.size() != 3) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  if (d->kind() != mkInteger) {
    error = "only integer matrices have a denominator";
    return false;
  }
  // The row just past the last one addresses the denominator: row index 3 in a matrix of 3 rows.
  ShowStatus(d->EditEntry(d->matrix().rows, 0, w[2]));
  return true;
}

bool Console::Entry(const Words& w, std::string& error) {
  if (w.size() != 5) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  int32_t i = ParseInt(w[2]), j = ParseInt(w[3]);
  // The command counts rows and columns from 1, EditEntry from 0.
  if (i < 1 || i > d->matrix().rows || j < 1 || j > d->matrix().cols) {
    error = "no entry (" + w[2] + ", " + w[3] + ")";
    return false;
  }
  ShowStatus(d->EditEntry(i - 1, j - 1, w[4]));
  return true;
}

bool Console::Calc(const Words& w, std::string& error) {
  int letter;
  if (w.size() < 3 || !Letter(w[1], letter, error)) return false;
  // The expression may be spread over several words; they are joined again with single blanks.
  std::string text = w[2];
  for (size_t k = 3; k < w.size(); ++k) text += " " + w[k];
  frame_.Calculate(letter - 1, text);
  return true;
}

bool Console::Format(const Words& w, std::string& error) {
  if (w.size() < 3 || w.size() > 5) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  // "sci" may follow the decimals or the width. "format A 4 sci" keeps the document's width but
  // raises it to at least 6; "format A 4 12 sci" takes 12 as given.
  bool sci = w.back() == "sci";
  int width = w.size() >= 4 && w[3] != "sci" ? ParseInt(w[3]) : d->format.fieldWidth;
  int decimals = ParseInt(w[2]);
  // Without a width the dialog's preset is kept, raised to what the new decimals need.
  if (w.size() < 4 || w[3] == "sci") width = std::max(width, decimals + 2);
  ShowStatus(d->ApplyFormat(decimals, width, sci));
  return true;
}

bool Console::Structure(const Words& w, std::string& error) {
  const std::string& name = w[0];
  // Inserting takes one number, the other commands two; b is then 0 and unused.
  bool one = name == "insrow" || name == "inscol";
  if (w.size() != (one ? 3u : 4u)) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  int32_t a = ParseInt(w[2]), b = one ? 0 : ParseInt(w[3]);
  // The numbers go on unchanged, and the document's Status reports a bad one. The last branch
  // takes every name not listed, so a new command word needs its own test before it.
  Status s = name == "resize"     ? d->Resize(a, b)
             : name == "delrows"  ? d->DeleteRows(a, b)
             : name == "delcols"  ? d->DeleteColumns(a, b)
             : name == "insrow"   ? d->InsertRow(a)
             : name == "inscol"   ? d->InsertColumn(a)
             : name == "swaprows" ? d->SwapRows(a, b)
                                  : d->SwapColumns(a, b);
  ShowStatus(s);
  return true;
}

bool Console::Undo(const Words& w, std::string& error) {
  if (w.size() != 2) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  d->Undo();
  return true;
}

// The text export as the export window would hold it, then the denominator and the notes.
bool Console::Show(const Words& w, std::string& error) {
  if (w.size() != 2) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  // Filled completely before printing, so a failed export prints no part of the matrix.
  std::string text;
  Status s = ExportMatrixText(d->matrix(), d->format, text);
  if (s != kOk) {
    ShowStatus(s);
    return true;
  }
  host_.PrintRaw(text);
  if (d->kind() == mkInteger) host_.PrintLine("denom " + BigToString(d->matrix().denom()));
  host_.PrintLine("notas: " + d->notes);
  return true;
}

bool Console::Formula(const Words& w, std::string& error) {
  int letter;
  if (w.size() < 5 || !Letter(w[1], letter, error)) return false;
  // The formula is the rest of the line and may contain blanks. The two words before it go on as
  // text, whereas Matrix parses its sizes itself.
  frame_.FormulaMatrix(letter - 1, w[2], w[3], Rest(w, 4));
  return true;
}

}  // namespace tabulo::cli
