// The worked solutions: the two augmented stepper forms, the step logs and their exports.
#include "cli/console.h"
#include "cli/console_words.h"
#include "core/analysis/echelon.h"
#include "core/numbers/real.h"

namespace tabulo::cli {
namespace {

// "echelon", "ops" or "lp" as the display whose log is meant; false for another word.
bool DisplayWord(const std::string& word, StepsOf& which) {
  const int k = IndexOf(word, {"echelon", "ops", "lp"});
  if (k < 0) return false;
  which = StepsOf(k);
  return true;
}

// The optional "steps N" from word `at` on; false for anything else.
bool Budget(const std::vector<std::string>& w, size_t at, int32_t& budget) {
  budget = MatFrame::kStepsToTheEnd;
  if (w.size() == at) return true;
  if (w.size() != at + 2 || w[at] != "steps") return false;
  budget = ParseInt(w[at + 1]);
  return true;
}

}  // namespace

bool Console::EchelonInverse(const Words& w, std::string& error) {
  int letter;
  int32_t budget;
  if (w.size() < 2 || !Letter(w[1], letter, error) || !Budget(w, 2, budget)) return false;
  if (frame_.EchelonInverseStep(letter - 1, budget) == kOk) PrintDisplay(frame_.echelonDisplay());
  return true;
}

bool Console::EchelonSystem(const Words& w, std::string& error) {
  int m, b;
  int32_t budget;
  if (w.size() < 3 || !Letter(w[1], m, error) || !Letter(w[2], b, error) || !Budget(w, 3, budget))
    return false;
  if (frame_.EchelonSystemStep(m - 1, b - 1, budget) == kOk) PrintDisplay(frame_.echelonDisplay());
  return true;
}

bool Console::StepsCommand(const Words& w, std::string& error) {
  StepsOf which;
  if (w.size() != 2 || !DisplayWord(w[1], which)) {
    error = "expected echelon, ops or lp";
    return false;
  }
  host_.PrintRaw(frame_.StepsDocument(which, StepsForm::kText));
  return true;
}

bool Console::StepsExport(const Words& w, std::string& error) {
  StepsOf which;
  if (w.size() != 3 || !DisplayWord(w[1], which)) {
    error = "expected echelon, ops or lp and a path";
    return false;
  }
  const StepsForm form = w[0] == "steps-tex" ? StepsForm::kLatex : StepsForm::kMarkdown;
  frame_.ExportSteps(which, form, w[2]);
  return true;
}

}  // namespace tabulo::cli
