// The console words of the classroom formats: copy, import, export-csv, export-mtx, convert,
// view.
#include "app/document/integer_view.h"
#include "cli/console.h"
#include "cli/console_words.h"

namespace tabulo::cli {

// "copy L sheet" copies as the window's "planilha" does, with the remembered decimal sign.
bool Console::Copy(const Words& w, std::string& error) {
  if (w.size() != 3) return false;
  int form = IndexOf(w[2], {"tsv", "tsv-comma", "latex", "markdown", "line", "sheet"});
  if (form < 0) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  if (form == 5) form = int(frame_.SheetDecimalComma() ? CopyForm::kSheetComma : CopyForm::kSheet);
  host_.PrintRaw(frame_.CopyMatrixAs(*d, CopyForm(form)));
  return true;
}

// "decimal-comma on|off": the remembered choice of "Planilha com vírgula decimal".
bool Console::DecimalComma(const Words& w, std::string&) {
  const int choice = w.size() == 2 ? IndexOf(w[1], {"off", "on"}) : -1;
  if (choice < 0) return false;
  frame_.SetSheetDecimalComma(choice == 1);
  return true;
}

bool Console::Import(const Words& w, std::string&) {
  if (w.size() != 2) return false;
  frame_.ImportFile(w[1]);
  return true;
}

// "export-csv L PATH [comma]": decimal points and "," between cells, or decimal commas and ";".
bool Console::ExportTable(const Words& w, std::string& error) {
  const bool csv = w[0] == "export-csv";
  const bool comma = csv && w.size() == 4 && w[3] == "comma";
  if (w.size() != 3 && !comma) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  const bool mtx = w[2].size() > 4 && (w[2].ends_with(".mtx") || w[2].ends_with(".MTX"));
  if (mtx == csv) {
    error = csv ? "a CSV path does not end in .mtx" : "a Matrix Market path ends in .mtx";
    return false;
  }
  frame_.ExportMatrixFile(*d, w[2], comma);
  return true;
}

bool Console::Convert(const Words& w, std::string& error) {
  if (w.size() != 3) return false;
  const int target = IndexOf(w[2], {"real", "integer"});
  if (target < 0) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  frame_.CopyToMode(*d, target == 0 ? mkReal : mkInteger);
  return true;
}

// "view L numerators|fractions|decimals": sets the view and prints the grid's texts, a row a
// line.
bool Console::View(const Words& w, std::string& error) {
  if (w.size() != 3) return false;
  const int view = IndexOf(w[2], {"numerators", "fractions", "decimals"});
  if (view < 0) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  frame_.SetIntegerView(*d, IntegerView(view));
  const TMatData& m = d->matrix();
  for (int32_t i = 0; i < m.rows; ++i) {
    std::string line;
    for (int32_t j = 0; j < m.cols; ++j)
      line += (j ? "  " : "") + GridEntryText(*d, int64_t(i) * m.cols + j);
    host_.PrintLine(line);
  }
  return true;
}

}  // namespace tabulo::cli
