/*
 * Turns lines of input into calls on the application frame. Run hands each line to RunLine, which
 * converts and splits it, looks the first word up in the command table and calls the handler found
 * there with all the words, the command name included. A handler's false means that the words were
 * not a usable command, while messages shown during the work go through the host; Run's exit code
 * keeps the two apart. One frame serves all lines, so what one line sets, such as the mode, holds
 * for later ones.
 */
#include "cli/console.h"

#include <cstdio>
#include <cstdlib>

#include "app/cp1252.h"
#include "app/program/program_options.h"
#include "cli/command_line.h"
#include "core/numbers/random.h"

namespace tabulo::cli {

// frame_ is given host_, so host_ must stay declared before it in the class: members are
// constructed in that order, whatever the order here.
Console::Console(std::FILE* out, bool answerYes) : host_(out, answerYes), frame_(host_) {}

// The table is built on the first call and shared by every console. Several names may point to one
// handler, as lu and qr do with Decomposition, which tells them apart by word 0; a name added to
// such a handler has to be known there as well as here.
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
      {"paste", {&Console::Paste, "paste TEXT (\\t tab, \\n line feed)"}},
      {"paste-file", {&Console::PasteFile, "paste-file PATH"}},
      {"copy", {&Console::Copy, "copy L tsv|tsv-comma|sheet|latex|markdown|line"}},
      {"decimal-comma", {&Console::DecimalComma, "decimal-comma on|off"}},
      {"import", {&Console::Import, "import PATH"}},
      {"export-csv", {&Console::ExportTable, "export-csv L PATH [comma]"}},
      {"export-mtx", {&Console::ExportTable, "export-mtx L PATH"}},
      {"convert", {&Console::Convert, "convert L integer|real"}},
      {"view", {&Console::View, "view L numerators|fractions|decimals"}},
      {"new", {&Console::New, "new L zeros|random|diagonal|probrows|probcols R C [LOW HIGH DIAG]"}},
      {"rot2d", {&Console::Rot2D, "rot2d L DEG"}},
      {"rot3d", {&Console::Rot3D, "rot3d L X Y Z DEG | rot3d L @A DEG"}},
      {"irot3d", {&Console::IRot3D, "irot3d L X Y Z|@A A B|@K"}},
      {"proref", {&Console::ProRef, "proref AXIS L proj|refl"}},
      {"unimodular", {&Console::Unimodular, "unimodular L N"}},
      {"column", {&Console::Column, "column SRC L K"}},
      {"solve", {&Console::SolveCommand, "solve M B|zeros X K"}},
      {"report", {&Console::ReportCommand, "report L"}},
      {"report-picture", {&Console::ReportPictureCommand, "report-picture L"}},
      {"geometry", {&Console::GeometryCommand, "geometry L"}},
      {"eigen", {&Console::Decomposition, "eigen SRC V"}},
      {"diagonalize", {&Console::Decomposition, "diagonalize SRC P D"}},
      {"lu", {&Console::Decomposition, "lu SRC P L U"}},
      {"qr", {&Console::Decomposition, "qr SRC Q R"}},
      {"lsq", {&Console::Decomposition, "lsq M B X"}},
      {"spaces", {&Console::Decomposition, "spaces SRC ROW COL NUL LEFT"}},
      {"lp", {&Console::Lp, "lp max|min F B C [steps N]"}},
      {"lp-save", {&Console::LpSave, "lp-save L"}},
      {"echelon", {&Console::Echelon, "echelon L [steps N]"}},
      {"echelon-save", {&Console::EchelonSave, "echelon-save L"}},
      {"ops",
       {&Console::Ops,
        "ops load L | ops rows|cols | ops mul I F | ops add I F J | ops swap I J | ops undo"}},
      {"echelon-inverse", {&Console::EchelonInverse, "echelon-inverse L [steps N]"}},
      {"echelon-system", {&Console::EchelonSystem, "echelon-system M B [steps N]"}},
      {"steps", {&Console::StepsCommand, "steps echelon|ops|lp"}},
      {"steps-tex", {&Console::StepsExport, "steps-tex echelon|ops|lp PATH"}},
      {"steps-md", {&Console::StepsExport, "steps-md echelon|ops|lp PATH"}},
  };
  return table;
}

// The returned document still belongs to the workspace; null comes with a reason in error, for a
// bad letter or an empty one.
MatrixDocument* Console::DocumentOf(const std::string& word, std::string& error) {
  int letter;
  if (!Letter(word, letter, error)) return nullptr;
  MatrixDocument* d = frame_.workspace().At(frame_.activeKind(), letter);
  if (!d) error = "letter " + word + " holds no matrix in this mode";
  return d;
}

int Console::Run(std::istream& in) {
  std::string line, error;
  int number = 0;
  bool bad = false;
  while (std::getline(in, line)) {
    // Counted for blank and comment lines too, so the number printed is the line's place in the
    // input. A bad line does not stop the ones after it.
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
  // Converted before splitting, so that an accented letter such as é is one byte in the words the
  // handlers get.
  if (!SplitWords(Utf8ToCp1252(utf8), words, error)) return false;
  // A blank or comment line counts as done; past this point word 0 exists, for the lookup and for
  // every handler.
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
  // Just one capital passes, so "a" and "AB" are refused and leave letter as it was; "C" gives 3.
  if (word.size() != 1 || word[0] < 'A' || word[0] > 'Z') {
    error = "\"" + word + "\" is not a letter A to Z";
    return false;
  }
  letter = word[0] - 'A' + 1;
  return true;
}

void Console::ShowStatus(Status s) {
  if (s.shown()) frame_.ShowError(s);
}

bool Console::Help(const Words&, std::string&) {
  // A map walks its keys in order, so the usage lines come out sorted by command name.
  for (const auto& [name, command] : Commands()) host_.PrintLine(command.usage);
  return true;
}

bool Console::Version(const Words&, std::string&) {
  host_.PrintLine(VersionLine("tabulo"));
  return true;
}

bool Console::Mode(const Words& w, std::string&) {
  static const char* names[] = {"real", "complex", "integer"};
  // The word count is tested in the loop condition, so "mode" alone runs no turn and falls to the
  // false below; "integer" switches to mode 2.
  for (int mode = 0; w.size() == 2 && mode < 3; ++mode)
    if (w[1] == names[mode]) {
      frame_.SwitchMode(mode);
      return true;
    }
  return false;
}

bool Console::Seed(const Words& w, std::string&) {
  if (w.size() != 2) return false;
  SeedRandom(uint32_t(std::strtoul(w[1].c_str(), nullptr, 10)));
  return true;
}

}  // namespace tabulo::cli
