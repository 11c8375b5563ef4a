#include "cli/console.h"

#include <algorithm>
#include <cstdio>

#include "app/cp1252.h"
#include "app/toolkit/text_document.h"
#include "cli/command_line.h"
#include "core/analysis/echelon.h"
#include "core/documents/file_io.h"
#include "core/documents/text_export.h"
#include "core/numbers/random.h"
#include "core/numbers/real.h"

namespace tabulo::cli {

Console::Console(std::FILE* out, bool answerYes) : host_(out, answerYes), frame_(host_) {}

const std::map<std::string, Console::Command>& Console::Commands() {
  static const std::map<std::string, Command> table = {
      {"help", {&Console::Help, "help"}},
      {"version", {&Console::Version, "version"}},
      {"mode", {&Console::Mode, "mode real|complex|integer"}},
      {"matrix", {&Console::Matrix, "matrix L R C E..."}},
      {"denom", {&Console::Denom, "denom L TEXT"}},
      {"entry", {&Console::Entry, "entry L I J TEXT"}},
      {"calc", {&Console::Calc, "calc L TEXT..."}},
      {"format", {&Console::Format, "format L DECIMALS [WIDTH] [sci]"}},
      {"resize", {&Console::Structure, "resize L R C"}},
      {"delrows", {&Console::Structure, "delrows L I J"}},
      {"delcols", {&Console::Structure, "delcols L I J"}},
      {"insrow", {&Console::Structure, "insrow L I"}},
      {"inscol", {&Console::Structure, "inscol L I"}},
      {"swaprows", {&Console::Structure, "swaprows L I J"}},
      {"swapcols", {&Console::Structure, "swapcols L I J"}},
      {"undo", {&Console::Undo, "undo L"}},
      {"seed", {&Console::Seed, "seed N"}},
      {"show", {&Console::Show, "show L"}},
      {"formula", {&Console::Formula, "formula L R C TEXT..."}},
      {"open", {&Console::Open, "open PATH"}},
      {"save", {&Console::Save, "save L PATH"}},
      {"export", {&Console::Export, "export L PATH"}},
      {"tex", {&Console::TeX, "tex L PATH none|paren|bracket|bar left|center|right"}},
      {"paste", {&Console::Paste, "paste TEXT"}},
      {"paste-file", {&Console::PasteFile, "paste-file PATH"}},
      {"new", {&Console::New, "new L zeros|random|diagonal|probrows|probcols R C [LOW HIGH DIAG]"}},
      {"rot2d", {&Console::Rot2D, "rot2d L DEG"}},
      {"rot3d", {&Console::Rot3D, "rot3d L X Y Z DEG | rot3d L @A DEG"}},
      {"irot3d", {&Console::IRot3D, "irot3d L X Y Z|@A A B|@K"}},
      {"proref", {&Console::ProRef, "proref AXIS L proj|refl"}},
      {"unimodular", {&Console::Unimodular, "unimodular L N"}},
      {"column", {&Console::Column, "column SRC L K"}},
      {"solve", {&Console::SolveCommand, "solve M B|zeros X K"}},
      {"report", {&Console::Report, "report L"}},
      {"lp", {&Console::Lp, "lp max|min F B C [steps N]"}},
      {"lp-save", {&Console::LpSave, "lp-save L"}},
      {"echelon", {&Console::Echelon, "echelon L [steps N]"}},
      {"echelon-save", {&Console::EchelonSave, "echelon-save L"}},
      {"ops",
       {&Console::Ops,
        "ops load L | ops rows|cols | ops mul I F | ops add I F J | ops swap I J | ops undo"}},
  };
  return table;
}

int Console::Run(std::istream& in) {
  std::string line, error;
  int number = 0;
  bool bad = false;
  while (std::getline(in, line)) {
    ++number;
    if (!RunLine(line, error)) {
      std::fprintf(stderr, "line %d: %s\n", number, error.c_str());
      bad = true;
    }
  }
  return bad ? 2 : host_.messageShown() ? 1 : 0;
}

bool Console::RunLine(const std::string& utf8, std::string& error) {
  Words words;
  if (!SplitWords(Utf8ToCp1252(utf8), words, error)) return false;
  if (words.empty()) return true;
  auto it = Commands().find(words[0]);
  if (it == Commands().end()) {
    error = "unknown command \"" + words[0] + "\"";
    return false;
  }
  if (!(this->*(it->second.handler))(words, error)) {
    if (error.empty()) error = std::string("usage: ") + it->second.usage;
    return false;
  }
  return true;
}

bool Console::Letter(const std::string& word, int& letter, std::string& error) {
  if (word.size() != 1 || word[0] < 'A' || word[0] > 'Z') {
    error = "\"" + word + "\" is not a letter A to Z";
    return false;
  }
  letter = word[0] - 'A' + 1;
  return true;
}

MatrixDocument* Console::DocumentOf(const std::string& word, std::string& error) {
  int letter;
  if (!Letter(word, letter, error)) return nullptr;
  MatrixDocument* d = frame_.workspace().At(frame_.activeKind(), letter);
  if (!d) error = "letter " + word + " holds no matrix in this mode";
  return d;
}

void Console::Report(Status s) {
  if (s > 0) frame_.ShowError(s);
}

bool Console::Help(const Words&, std::string&) {
  for (const auto& [name, command] : Commands()) host_.PrintLine(command.usage);
  return true;
}

bool Console::Version(const Words&, std::string&) {
  host_.PrintLine(std::string("tabulo ") + TABULO_VERSION);
  return true;
}

bool Console::Mode(const Words& w, std::string&) {
  static const char* names[] = {"real", "complex", "integer"};
  for (int mode = 0; w.size() == 2 && mode < 3; ++mode)
    if (w[1] == names[mode]) {
      frame_.SwitchMode(mode);
      return true;
    }
  return false;
}

bool Console::Matrix(const Words& w, std::string& error) {
  int letter;
  if (w.size() < 4 || !Letter(w[1], letter, error)) return false;
  int32_t rows = ParseInt(w[2]), cols = ParseInt(w[3]);
  if (rows < 1 || cols < 1 || int64_t(rows) * cols > kMaxEntries) {
    error = "rows and columns must be at least 1";
    return false;
  }
  if (int64_t(w.size()) != 4 + int64_t(rows) * cols) {
    error = "expected " + std::to_string(int64_t(rows) * cols) + " entries";
    return false;
  }
  TMatData m;
  if (Status s = MakeMatrix(m, frame_.activeKind(), rows, cols); s != kOk) {
    Report(s);
    return true;
  }
  // Each entry is read as if typed into a window of this mode.
  MatrixDocument typed(letter, std::move(m));
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < cols; ++j) Report(typed.EditEntry(i, j, w[4 + size_t(i) * cols + j]));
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
  Report(d->EditEntry(d->matrix().rows, 0, w[2]));
  return true;
}

bool Console::Entry(const Words& w, std::string& error) {
  if (w.size() != 5) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  int32_t i = ParseInt(w[2]), j = ParseInt(w[3]);
  if (i < 1 || i > d->matrix().rows || j < 1 || j > d->matrix().cols) {
    error = "no entry (" + w[2] + ", " + w[3] + ")";
    return false;
  }
  Report(d->EditEntry(i - 1, j - 1, w[4]));
  return true;
}

bool Console::Calc(const Words& w, std::string& error) {
  int letter;
  if (w.size() < 3 || !Letter(w[1], letter, error)) return false;
  std::string text = w[2];
  for (size_t k = 3; k < w.size(); ++k) text += " " + w[k];
  frame_.Calculate(letter - 1, text);
  return true;
}

bool Console::Format(const Words& w, std::string& error) {
  if (w.size() < 3 || w.size() > 5) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  bool sci = w.back() == "sci";
  int width = w.size() >= 4 && w[3] != "sci" ? ParseInt(w[3]) : d->format.fieldWidth;
  int decimals = ParseInt(w[2]);
  // Without a width the dialog's preset is kept, raised to what the new decimals need.
  if (w.size() < 4 || w[3] == "sci") width = std::max(width, decimals + 2);
  Report(d->ApplyFormat(decimals, width, sci));
  return true;
}

bool Console::Structure(const Words& w, std::string& error) {
  const std::string& name = w[0];
  bool one = name == "insrow" || name == "inscol";
  if (w.size() != (one ? 3u : 4u)) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  int32_t a = ParseInt(w[2]), b = one ? 0 : ParseInt(w[3]);
  Status s = name == "resize"     ? d->Resize(a, b)
             : name == "delrows"  ? d->DeleteRows(a, b)
             : name == "delcols"  ? d->DeleteColumns(a, b)
             : name == "insrow"   ? d->InsertRow(a)
             : name == "inscol"   ? d->InsertColumn(a)
             : name == "swaprows" ? d->SwapRows(a, b)
                                  : d->SwapColumns(a, b);
  Report(s);
  return true;
}

bool Console::Undo(const Words& w, std::string& error) {
  if (w.size() != 2) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  d->Undo();
  return true;
}

bool Console::Seed(const Words& w, std::string&) {
  if (w.size() != 2) return false;
  SeedRandom(uint32_t(std::strtoul(w[1].c_str(), nullptr, 10)));
  return true;
}

}  // namespace tabulo::cli

namespace tabulo::cli {

// The text export as the export window would hold it, then the denominator and the notes.
bool Console::Show(const Words& w, std::string& error) {
  if (w.size() != 2) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  std::string text;
  Status s = ExportMatrixText(d->matrix(), d->format, text);
  if (s != kOk) {
    Report(s);
    return true;
  }
  host_.PrintRaw(text);
  if (d->kind() == mkInteger) host_.PrintLine("denom " + BigToString(d->matrix().denom()));
  host_.PrintLine("notas: " + d->notes);
  return true;
}

}  // namespace tabulo::cli

namespace tabulo::cli {
namespace {

// The rest of the line from word `from` on, joined with single blanks.
std::string Rest(const std::vector<std::string>& w, size_t from) {
  std::string text;
  for (size_t k = from; k < w.size(); ++k) text += (k > from ? " " : "") + w[k];
  return text;
}

int IndexOf(const std::string& word, std::initializer_list<const char*> names) {
  int i = 0;
  for (const char* n : names) {
    if (word == n) return i;
    ++i;
  }
  return -1;
}

}  // namespace

bool Console::Formula(const Words& w, std::string& error) {
  int letter;
  if (w.size() < 5 || !Letter(w[1], letter, error)) return false;
  frame_.FormulaMatrix(letter - 1, w[2], w[3], Rest(w, 4));
  return true;
}

bool Console::Open(const Words& w, std::string&) {
  if (w.size() != 2) return false;
  host_.paths = {w[1]};
  frame_.OpenMatrixCommand();
  host_.paths.clear();
  return true;
}

// "save L PATH" is "Salvar como": it always asks for the name, which the command gives.
bool Console::Save(const Words& w, std::string& error) {
  if (w.size() != 3) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  d->nameConfirmed = false;
  host_.paths = {w[2]};
  d->Save(host_);
  host_.paths.clear();
  return true;
}

bool Console::Export(const Words& w, std::string& error) {
  if (w.size() != 3) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  frame_.ExportMatrixText(*d);
  if (WriteTextFile(w[2], d->exportWindow.text) != kOk) Report(kCannotSave);
  return true;
}

bool Console::TeX(const Words& w, std::string& error) {
  if (w.size() != 5) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  int delimiter = IndexOf(w[3], {"none", "paren", "bracket", "bar"});
  int alignment = IndexOf(w[4], {"left", "center", "right"});
  if (delimiter < 0 || alignment < 0) return false;
  host_.paths = {w[2]};
  host_.choices = {{delimiter, alignment}};
  frame_.TeXMatrixCommand(*d);
  host_.paths.clear();
  host_.choices.clear();
  return true;
}

bool Console::Paste(const Words& w, std::string&) {
  if (w.size() < 2) return false;
  host_.SetClipboard(Rest(w, 1));
  frame_.PasteMatrixCommand();
  return true;
}

bool Console::PasteFile(const Words& w, std::string& error) {
  if (w.size() != 2) return false;
  std::string text;
  if (ReadWholeFile(w[1], text) != kOk) {
    error = "cannot read " + w[1];
    return false;
  }
  host_.SetClipboard(text);
  frame_.PasteMatrixCommand();
  return true;
}

}  // namespace tabulo::cli

namespace tabulo::cli {

int Console::LetterRef(const std::string& word) {
  if (word.size() == 2 && word[0] == '@' && word[1] >= 'A' && word[1] <= 'Z') return word[1] - 'A';
  return -1;
}

// Omitted fields keep the dialog's presets, which differ between integer and the other modes.
bool Console::New(const Words& w, std::string& error) {
  int letter;
  if (w.size() < 5 || w.size() > 8 || !Letter(w[1], letter, error)) return false;
  int choice = IndexOf(w[2], {"zeros", "random", "diagonal", "probrows", "probcols"});
  if (choice < 0) return false;
  bool integer = frame_.activeKind() == mkInteger;
  NewMatrixRequest request;
  request.choice = choice;
  request.rows = w[3];
  request.cols = w[4];
  request.low = w.size() > 5 ? std::string_view(w[5]) : integer ? "1" : "0.0";
  request.high = w.size() > 6 ? std::string_view(w[6]) : integer ? "10" : "1.0";
  request.diagonal = w.size() > 7 ? std::string_view(w[7]) : integer ? "1" : "1.0";
  frame_.NewMatrix(letter - 1, request);
  return true;
}

bool Console::Rot2D(const Words& w, std::string& error) {
  int letter;
  if (w.size() != 3 || !Letter(w[1], letter, error)) return false;
  frame_.Rotation2D(letter - 1, w[2]);
  return true;
}

bool Console::Rot3D(const Words& w, std::string& error) {
  int letter;
  if ((w.size() != 4 && w.size() != 6) || !Letter(w[1], letter, error)) return false;
  Rotation3DRequest fields;
  int axis = -1;
  if (w.size() == 4) {
    axis = LetterRef(w[2]);
    if (axis < 0) return false;
  } else {
    fields.x = w[2], fields.y = w[3], fields.z = w[4];
  }
  fields.degrees = w.back();
  frame_.Rotation3D(axis, letter - 1, fields);
  return true;
}

bool Console::IRot3D(const Words& w, std::string& error) {
  int letter;
  if (w.size() < 4 || !Letter(w[1], letter, error)) return false;
  PythagoreanRequest fields;
  size_t k = 2;
  int axis = LetterRef(w[k]);
  if (axis >= 0) {
    ++k;
  } else {
    if (w.size() < k + 3) return false;
    fields.x = w[k], fields.y = w[k + 1], fields.z = w[k + 2];
    k += 3;
  }
  if (k >= w.size()) return false;
  int angle = LetterRef(w[k]);
  if (angle >= 0) {
    ++k;
  } else {
    if (w.size() < k + 2) return false;
    fields.a = w[k], fields.b = w[k + 1];
    k += 2;
  }
  if (k != w.size()) return false;
  frame_.PythagoreanRotation(axis, angle, letter - 1, fields);
  return true;
}

bool Console::ProRef(const Words& w, std::string& error) {
  int axis, letter;
  if (w.size() != 4 || !Letter(w[1], axis, error) || !Letter(w[2], letter, error)) return false;
  int kind = IndexOf(w[3], {"proj", "refl"});
  if (kind < 0) return false;
  if (frame_.activeKind() == mkInteger)
    frame_.ProjectReflectInteger(axis - 1, letter - 1, kind == 0);
  else
    frame_.ProjectReflect(axis - 1, letter - 1, kind == 0);
  return true;
}

bool Console::Unimodular(const Words& w, std::string& error) {
  int letter;
  if (w.size() != 3 || !Letter(w[1], letter, error)) return false;
  frame_.RandomUnimodular(w[2], letter - 1);
  return true;
}

bool Console::Column(const Words& w, std::string& error) {
  int source, letter;
  if (w.size() != 4 || !Letter(w[1], source, error) || !Letter(w[2], letter, error)) return false;
  frame_.CopyColumn(source - 1, letter - 1, w[3]);
  return true;
}

}  // namespace tabulo::cli

namespace tabulo::cli {

void Console::PrintDisplay(const MatrixDocument& d) {
  host_.PrintLine(d.title);
  std::string text;
  if (ExportMatrixText(d.matrix(), d.format, text) == kOk) host_.PrintRaw(text);
  if (d.highlightRow >= 0 && d.highlightColumn >= 0)
    host_.PrintLine("destaque " + std::to_string(d.highlightRow + 1) + " " +
                    std::to_string(d.highlightColumn + 1));
}

bool Console::SolveCommand(const Words& w, std::string& error) {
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
  int32_t budget = kEchelonToEnd;
  if (w.size() == 4) {
    if (w[2] != "steps") return false;
    budget = ParseInt(w[3]);
  }
  // A missing letter leaves the display as it was without a message, as in the dialog.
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

}  // namespace tabulo::cli

namespace tabulo::cli {

bool Console::Report(const Words& w, std::string& error) {
  int letter;
  if (w.size() != 2 || !Letter(w[1], letter, error)) return false;
  MatrixDocument* d = frame_.workspace().At(frame_.activeKind(), letter);
  if (!d) return true;  // the report of an empty letter does nothing
  d->exportWindow.text.clear();
  frame_.MatrixReport(letter - 1);
  host_.PrintRaw(d->exportWindow.text);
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
  int64_t budget = 2147483646;
  if (w.size() == 7) {
    if (w[5] != "steps") return false;
    budget = ParseInt(w[6]);
  }
  int code = frame_.LinearProgram(f - 1, b - 1, c - 1, budget, sense == 0);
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
