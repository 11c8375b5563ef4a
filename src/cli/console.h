#pragma once
#include <cstdio>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "app/frame/mat_frame.h"
#include "cli/console_host.h"

namespace tabulo::cli {

// Runs console commands, one a line, on the application model. Each command prints only what it
// prints on purpose; messages and questions come through the ConsoleHost.
class Console {
 public:
  Console(std::FILE* out, bool answerYes);

  // Reads commands to the end of the input. Exit code: 2 when some line was not a command (its
  // number and the reason went to standard error), else 1 when some message was shown, else 0.
  int Run(std::istream& in);
  // Runs one line; false with the reason when it is not a command.
  bool RunLine(const std::string& line, std::string& error);

 private:
  using Words = std::vector<std::string>;
  using Handler = bool (Console::*)(const Words&, std::string&);
  struct Command {
    Handler handler;
    const char* usage;
  };
  static const std::map<std::string, Command>& Commands();

  // Reads a letter word "A".."Z" into 1..26.
  static bool Letter(const std::string& word, int& letter, std::string& error);
  // The document of a letter in the active mode, or an error.
  MatrixDocument* DocumentOf(const std::string& word, std::string& error);
  // Shows a positive status as a message.
  void ShowStatus(Status s);

  bool Help(const Words&, std::string&);
  bool Version(const Words&, std::string&);
  bool Mode(const Words&, std::string&);
  bool Matrix(const Words&, std::string&);
  bool Denom(const Words&, std::string&);
  bool Entry(const Words&, std::string&);
  bool Calc(const Words&, std::string&);
  bool Format(const Words&, std::string&);
  bool Structure(const Words&, std::string&);
  bool Undo(const Words&, std::string&);
  bool Show(const Words&, std::string&);
  bool Formula(const Words&, std::string&);
  bool Open(const Words&, std::string&);
  bool Save(const Words&, std::string&);
  bool Export(const Words&, std::string&);
  bool TeX(const Words&, std::string&);
  bool Paste(const Words&, std::string&);
  bool PasteFile(const Words&, std::string&);
  bool Copy(const Words&, std::string&);
  bool DecimalComma(const Words&, std::string&);
  bool Import(const Words&, std::string&);
  bool ExportTable(const Words&, std::string&);
  bool Convert(const Words&, std::string&);
  bool View(const Words&, std::string&);
  bool New(const Words&, std::string&);
  bool Rot2D(const Words&, std::string&);
  bool Rot3D(const Words&, std::string&);
  bool IRot3D(const Words&, std::string&);
  bool ProRef(const Words&, std::string&);
  bool Unimodular(const Words&, std::string&);
  bool Column(const Words&, std::string&);
  bool SolveCommand(const Words&, std::string&);
  bool Echelon(const Words&, std::string&);
  bool EchelonSave(const Words&, std::string&);
  bool Ops(const Words&, std::string&);
  bool ReportCommand(const Words&, std::string&);
  bool GeometryCommand(const Words&, std::string&);
  bool ReportPictureCommand(const Words&, std::string&);
  // lu, qr, lsq, spaces, eigen, diagonalize: letters, then the source's report text.
  bool Decomposition(const Words&, std::string&);
  bool Lp(const Words&, std::string&);
  bool LpSave(const Words&, std::string&);
  bool EchelonInverse(const Words&, std::string&);
  bool EchelonSystem(const Words&, std::string&);
  bool StepsCommand(const Words&, std::string&);
  bool StepsExport(const Words&, std::string&);
  // Prints a display document: its title, its matrix as the text export makes it, and the
  // highlighted cell (1-based) when there is one.
  void PrintDisplay(const MatrixDocument& d);
  void PrintFractions(const TMatData& m);
  bool opsColumns_ = false;
  // A word "@A" names a letter index (0 for A); -1 for any other word.
  static int LetterRef(const std::string& word);
  bool Seed(const Words&, std::string&);

  ConsoleHost host_;
  MatFrame frame_;
};

}  // namespace tabulo::cli
