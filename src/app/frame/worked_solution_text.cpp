// The sentences of a worked solution, from the message table.
#include <initializer_list>

#include "app/frame/worked_logs.h"
#include "app/message_table.h"
#include "core/documents/worked_steps.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

// Entry n with %1, %2, ... replaced by the arguments.
std::string Fill(int n, std::initializer_list<std::string> args) {
  // The result is built in a separate string, so a "%1" inside an argument is copied as text and
  // not replaced again.
  std::string text = MessageTable(n), out;
  for (size_t i = 0; i < text.size(); ++i) {
    // The character after the current one gives the argument's index: '1' gives 0, '2' gives 1. A
    // character below '1' wraps to a huge value, and the last character of the text gets
    // args.size(); both fail the test below, so a "%" without a matching argument is copied as it
    // stands.
    const size_t k = i + 1 < text.size() ? size_t(text[i + 1] - '1') : args.size();
    if (text[i] == '%' && k < args.size()) {
      out += *(args.begin() + k);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Number(const StepLog& log, const TMatData& numbers, int index) {
  return StepNumberText(log, numbers, index, false);
}

// Lines and columns count from 0 in the log and from 1 in the sentences: 0 gives "1".
std::string Entry(int32_t i) {
  return std::to_string(i + 1);
}

// The negative test must come before the cast to size_t. Slack, surplus and artificial variables
// are described through the line they belong to; the others go by their variable name.
std::string LeavingName(const StepLog& log, int32_t column) {
  if (column < 0 || size_t(column) >= log.names.size()) return "?";
  const ColumnName& c = log.names[size_t(column)];
  switch (c.role) {
    case ColumnRole::kSlack:
      return Fill(msg::kWorkedSlackOf, {Entry(c.line)});
    case ColumnRole::kSurplus:
      return Fill(msg::kWorkedSurplusOf, {Entry(c.line)});
    case ColumnRole::kArtificial:
      return Fill(msg::kWorkedArtificialOf, {Entry(c.line)});
    default:
      return VariableName(c, false);
  }
}

std::string PivotSentence(const StepLog& log, const WorkedStep& s) {
  const ColumnName entering =
      size_t(s.first) < log.names.size() ? log.names[size_t(s.first)] : ColumnName{};
  // The ratio is written as a quotient, not worked out: number 1 = 12 and number 0 = 4 give
  // "12/4".
  const std::string ratio = Number(log, s.numbers, 1) + "/" + Number(log, s.numbers, 0);
  return Fill(msg::kWorkedEntersLeaves,
              {VariableName(entering, false), LeavingName(log, s.leaving), ratio});
}

// A scaling's factor, as the determinant's factor: "1/3", "(-1/2)", "2".
std::string ScaleFactorText(const StepLog& log, const WorkedStep& s) {
  // ScaleFactor's text ends in a blank and may stand in parentheses. "(1/3) " loses the blank and
  // then the parentheses, giving "1/3"; "(-1/2) " keeps them because of the sign; "2 " gives "2".
  // An empty text stands for a factor of 1 and must return before pop_back.
  std::string text = ScaleFactor(log, s).text;
  if (text.empty()) return "1";
  text.pop_back();  // the blank before the line
  if (text.size() > 2 && text[0] == '(' && text[1] != '-') text = text.substr(1, text.size() - 2);
  return text;
}

// A row of 0 or more marks a step of the echelon stepper, which has a pivot to mention; other
// swaps, scalings and additions get the plain wording. Swaps and scalings also name their factor
// for the determinant, while adding a multiple of one line to another leaves the determinant
// unchanged.
std::string Sentence(const StepLog& log, const WorkedStep& s) {
  const std::string op = StepOperation(log, s).text;
  const bool stepper = s.row >= 0;
  switch (s.kind) {
    case StepKind::kSwap: {
      const std::string a = LineName(s.columns, s.first, false);
      const std::string b = LineName(s.columns, s.second, false);
      const std::string det = Fill(msg::kWorkedDetFactor, {"(-1)"});
      if (!stepper) return Fill(msg::kWorkedSwap, {a, b}) + det;
      // The two lines are passed in the opposite order to the plain swap, so %1 in this message is
      // the second line.
      return Fill(msg::kWorkedSwapPivot, {b, a, Entry(s.col), Number(log, s.numbers, 1)}) + det;
    }
    case StepKind::kScale: {
      // The comparison is made on the number as written. A pivot already shown as 1 gets its own
      // sentence, without a determinant factor.
      if (stepper && Number(log, s.numbers, 1) == "1")
        return Fill(msg::kWorkedPivotAlreadyOne, {LineName(false, s.first, false)});
      const std::string det = Fill(msg::kWorkedDetFactor, {ScaleFactorText(log, s)});
      return (stepper ? Fill(msg::kWorkedPivotOne, {op}) : op) + det;
    }
    case StepKind::kAdd:
      if (!stepper) return op;
      // An entry already shown as 0 needs no operation, so the sentence names the place and leaves
      // the operation out.
      if (Number(log, s.numbers, 1) == "0")
        return Fill(msg::kWorkedAlreadyZero,
                    {LineName(false, s.second, false), Entry(s.row), Entry(s.col)});
      return Fill(msg::kWorkedCancels, {op, Entry(s.row), Entry(s.col)});
    case StepKind::kPivot:
    default:
      return PivotSentence(log, s);
  }
}

std::string LeftName(const StepLog& log) {
  return std::string(1, log.letter);
}

// Gives up to three lines in a fixed order: how the reduction ended, the determinant reached by
// hand, and the determinant stored in the log. A log whose end matches none of the cases skips the
// first.
std::vector<std::string> Closing(const StepLog& log) {
  std::vector<std::string> lines;
  const std::string right = log.rightLetter ? std::string(1, log.rightLetter) : "";
  switch (log.end) {
    case StepEnd::kReduced:
      lines.push_back(MessageTable(msg::kWorkedReducedForm));
      break;
    case StepEnd::kInverse:
      lines.push_back(Fill(msg::kWorkedInverseFound, {LeftName(log)}));
      break;
    case StepEnd::kSolution:
      lines.push_back(Fill(msg::kWorkedSolutionFound, {LeftName(log), right}));
      break;
    case StepEnd::kSingular:
      // The right letter tells the two singular cases apart: with it the system has no unique
      // solution, without it the matrix has no inverse.
      lines.push_back(log.rightLetter ? Fill(msg::kWorkedNoUniqueSolution, {LeftName(log), right})
                                      : Fill(msg::kWorkedNotInvertible, {LeftName(log)}));
      break;
    case StepEnd::kOptimal:
      lines.push_back(MessageTable(msg::kWorkedOptimalTable));
      break;
    case StepEnd::kUnbounded: {
      const ColumnName none;
      // A negative column becomes a huge index here and so falls back to the empty name, as one
      // past the end does.
      const size_t c = size_t(log.unboundedColumn);
      lines.push_back(Fill(msg::kWorkedUnboundedColumn,
                           {VariableName(c < log.names.size() ? log.names[c] : none, false)}));
      break;
    }
    default:
      break;
  }
  // Only a square start matrix has a determinant. If the factor cannot be computed, the line is
  // left out and the rest of the text still appears.
  if (log.byHand && log.start.rows == log.start.cols) {
    TMatData factor;
    if (RationalGuard(nullptr, [&] { factor = DeterminantFactor(log); }) == kOk && factor.rows == 1)
      lines.push_back(Fill(msg::kWorkedShownDeterminant,
                           {StepNumberText(log, factor, 0, false), LeftName(log)}));
  }
  // A single row marks a determinant that is present in the log.
  if (log.determinant.rows == 1)
    lines.push_back(Fill(msg::kWorkedDeterminant,
                         {LeftName(log), StepNumberText(log, log.determinant, 0, false)}));
  return lines;
}

}  // namespace

WorkedWords WorkedWordsOf(const StepLog& log, const std::string& title) {
  WorkedWords words;
  words.title = title;
  // One sentence per step, in the log's order, so sentence i always belongs to step i.
  for (const WorkedStep& s : log.steps) words.sentences.push_back(Sentence(log, s));
  words.closing = Closing(log);
  return words;
}

std::string StepLogText(const StepLog& log, const std::string& title) {
  const WorkedWords words = WorkedWordsOf(log, title);
  std::string text = words.title + "\r\n";
  for (size_t i = 0; i < words.sentences.size(); ++i)
    text += std::to_string(i + 1) + ". " + words.sentences[i] + "\r\n";
  // The line for an empty log appears only when there is no closing line either; a matrix that
  // needed no steps can still have a result to state.
  if (words.sentences.empty() && words.closing.empty())
    text += MessageTable(msg::kWorkedNoSteps) + "\r\n";
  for (const std::string& line : words.closing) text += line + "\r\n";
  return text;
}

}  // namespace tabulo
