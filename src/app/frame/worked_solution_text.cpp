// The sentences of a worked solution, from the message table.
#include <initializer_list>

#include "app/frame/worked_logs.h"
#include "app/message_table.h"
#include "core/documents/worked_steps.h"

namespace tabulo {
namespace {

// The message-table entries of the log.
enum WorkedMessage {
  kSwapPivot = 3003,
  kSwap = 3004,
  kPivotOne = 3005,
  kPivotAlreadyOne = 3006,
  kCancels = 3007,
  kAlreadyZero = 3008,
  kDetFactor = 3009,
  kEntersLeaves = 3010,
  kSlackOf = 3011,
  kSurplusOf = 3012,
  kArtificialOf = 3013,
  kReducedForm = 3014,
  kInverseFound = 3015,
  kNotInvertible = 3016,
  kSolutionFound = 3017,
  kNoUniqueSolution = 3018,
  kDeterminant = 3019,
  kOptimalTable = 3020,
  kUnboundedColumn = 3021,
  kNoSteps = 3022,
  kShownDeterminant = 3034,
};

// Entry n with %1, %2, ... replaced by the arguments.
std::string Fill(int n, std::initializer_list<std::string> args) {
  std::string text = MessageTable(n), out;
  for (size_t i = 0; i < text.size(); ++i) {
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

std::string Entry(int32_t i) {
  return std::to_string(i + 1);
}

std::string LeavingName(const StepLog& log, int32_t column) {
  if (column < 0 || size_t(column) >= log.names.size()) return "?";
  const ColumnName& c = log.names[size_t(column)];
  switch (c.role) {
    case ColumnRole::kSlack:
      return Fill(kSlackOf, {Entry(c.line)});
    case ColumnRole::kSurplus:
      return Fill(kSurplusOf, {Entry(c.line)});
    case ColumnRole::kArtificial:
      return Fill(kArtificialOf, {Entry(c.line)});
    default:
      return VariableName(c, false);
  }
}

std::string PivotSentence(const StepLog& log, const WorkedStep& s) {
  const ColumnName entering =
      size_t(s.first) < log.names.size() ? log.names[size_t(s.first)] : ColumnName{};
  const std::string ratio = Number(log, s.numbers, 1) + "/" + Number(log, s.numbers, 0);
  return Fill(kEntersLeaves, {VariableName(entering, false), LeavingName(log, s.leaving), ratio});
}

// A scaling's factor, as the determinant's factor: "1/3", "(-1/2)", "2".
std::string ScaleFactorText(const StepLog& log, const WorkedStep& s) {
  std::string text = ScaleFactor(log, s).text;
  if (text.empty()) return "1";
  text.pop_back();  // the blank before the line
  if (text.size() > 2 && text[0] == '(' && text[1] != '-') text = text.substr(1, text.size() - 2);
  return text;
}

std::string Sentence(const StepLog& log, const WorkedStep& s) {
  const std::string op = StepOperation(log, s).text;
  const bool stepper = s.row >= 0;
  switch (s.kind) {
    case StepKind::kSwap: {
      const std::string a = LineName(s.columns, s.first, false);
      const std::string b = LineName(s.columns, s.second, false);
      const std::string det = Fill(kDetFactor, {"(-1)"});
      if (!stepper) return Fill(kSwap, {a, b}) + det;
      return Fill(kSwapPivot, {b, a, Entry(s.col), Number(log, s.numbers, 1)}) + det;
    }
    case StepKind::kScale: {
      if (stepper && Number(log, s.numbers, 1) == "1")
        return Fill(kPivotAlreadyOne, {LineName(false, s.first, false)});
      const std::string det = Fill(kDetFactor, {ScaleFactorText(log, s)});
      return (stepper ? Fill(kPivotOne, {op}) : op) + det;
    }
    case StepKind::kAdd:
      if (!stepper) return op;
      if (Number(log, s.numbers, 1) == "0")
        return Fill(kAlreadyZero, {LineName(false, s.second, false), Entry(s.row), Entry(s.col)});
      return Fill(kCancels, {op, Entry(s.row), Entry(s.col)});
    case StepKind::kPivot:
    default:
      return PivotSentence(log, s);
  }
}

std::string LeftName(const StepLog& log) {
  return std::string(1, log.letter);
}

std::vector<std::string> Closing(const StepLog& log) {
  std::vector<std::string> lines;
  const std::string right = log.rightLetter ? std::string(1, log.rightLetter) : "";
  switch (log.end) {
    case StepEnd::kReduced:
      lines.push_back(MessageTable(kReducedForm));
      break;
    case StepEnd::kInverse:
      lines.push_back(Fill(kInverseFound, {LeftName(log)}));
      break;
    case StepEnd::kSolution:
      lines.push_back(Fill(kSolutionFound, {LeftName(log), right}));
      break;
    case StepEnd::kSingular:
      lines.push_back(log.rightLetter ? Fill(kNoUniqueSolution, {LeftName(log), right})
                                      : Fill(kNotInvertible, {LeftName(log)}));
      break;
    case StepEnd::kOptimal:
      lines.push_back(MessageTable(kOptimalTable));
      break;
    case StepEnd::kUnbounded: {
      const ColumnName none;
      const size_t c = size_t(log.unboundedColumn);
      lines.push_back(Fill(kUnboundedColumn,
                           {VariableName(c < log.names.size() ? log.names[c] : none, false)}));
      break;
    }
    default:
      break;
  }
  if (log.byHand && log.start.rows == log.start.cols) {
    TMatData factor;
    if (RationalGuard(nullptr, [&] { factor = DeterminantFactor(log); }) == kOk && factor.rows == 1)
      lines.push_back(
          Fill(kShownDeterminant, {StepNumberText(log, factor, 0, false), LeftName(log)}));
  }
  if (log.determinant.rows == 1)
    lines.push_back(
        Fill(kDeterminant, {LeftName(log), StepNumberText(log, log.determinant, 0, false)}));
  return lines;
}

}  // namespace

WorkedWords WorkedWordsOf(const StepLog& log, const std::string& title) {
  WorkedWords words;
  words.title = title;
  for (const WorkedStep& s : log.steps) words.sentences.push_back(Sentence(log, s));
  words.closing = Closing(log);
  return words;
}

std::string StepLogText(const StepLog& log, const std::string& title) {
  const WorkedWords words = WorkedWordsOf(log, title);
  std::string text = words.title + "\r\n";
  for (size_t i = 0; i < words.sentences.size(); ++i)
    text += std::to_string(i + 1) + ". " + words.sentences[i] + "\r\n";
  if (words.sentences.empty() && words.closing.empty()) text += MessageTable(kNoSteps) + "\r\n";
  for (const std::string& line : words.closing) text += line + "\r\n";
  return text;
}

}  // namespace tabulo
