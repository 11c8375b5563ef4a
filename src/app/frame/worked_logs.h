#pragma once
#include <string>

#include "core/analysis/echelon.h"
#include "core/analysis/line_ops.h"
#include "core/analysis/step_log.h"
#include "core/documents/worked_solution.h"
#include "core/numbers/rational.h"
#include "resources/named_ids.h"

// The step logs of the three display windows, and the words that turn a log into sentences.
namespace tabulo {

// The commands of the display windows' "Passos" menu and of the frame's Calc menu.
inline constexpr int kShowStepsCommand = cmd::kSteps;
inline constexpr int kStepsLatexCommand = cmd::kLatexSteps;
inline constexpr int kStepsMarkdownCommand = cmd::kMarkdownSteps;
inline constexpr int kInverseStepsCommand = cmd::kInverseSteps;
inline constexpr int kSystemStepsCommand = cmd::kSystemSteps;

// Which display a log belongs to.
enum class StepsOf { kEchelon, kOps, kLp };
// How a log is written out: its lines, a LaTeX document, a Markdown text.
enum class StepsForm { kText, kLatex, kMarkdown };

// What the echelon stepper reduces: the letter's matrix, [A | I] or [M | B].
enum class EchelonForm { kPlain, kInverse, kSystem };

struct WorkedLogs {
  StepLog echelon, ops, lp;
  EchelonForm echelonForm = EchelonForm::kPlain;
  int rightLetter = 1;  // the letter index of B in [M | B]
};

// One click of the echelon stepper with its log: exact for an integer matrix, else through the
// real stepper's watcher. log keeps its letters, bar and decimals and receives the rest.
EchelonResult RunEchelonLogged(const EchelonRequest& request, StepLog& log);

// The echelon display's title in the other forms: "[A | I] --> inversa", "[M | B] --> solução".
std::string AugmentedTitle(const StepLog& log);

// A 1 x 2 integer matrix holding f and 0, for a step's numbers.
Status ExactNumberPair(const Rational& f, TMatData& out);

// Undoes op, whose exact factor is number 0 of `numbers`, on the integer matrix m.
Status UndoExactOperation(const TLineOp& op, const TMatData& numbers, TMatData& m);

// The sentence of each step, in the program's voice, and the closing lines (CP1252).
WorkedWords WorkedWordsOf(const StepLog& log, const std::string& title);

// The text window's text: the title, one numbered line per step, the closing lines (CR LF).
std::string StepLogText(const StepLog& log, const std::string& title);

}  // namespace tabulo
