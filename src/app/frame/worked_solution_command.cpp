// The worked solutions of the three displays: the logs' upkeep, the text window, the exports.

#include <utility>

#include "app/cp1252.h"
#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "core/analysis/echelon_exact.h"
#include "core/analysis/line_ops_exact.h"
#include "core/analysis/rational_matrix.h"
#include "core/documents/file_io.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

// Replaces the first occurrence of the mark only; a text without the mark comes back unchanged.
std::string Replace(std::string text, const std::string& mark, const std::string& by) {
  const size_t at = text.find(mark);
  return at == std::string::npos ? text : text.replace(at, mark.size(), by);
}

}  // namespace

// Takes one of three routes. An integer matrix goes to the exact stepper, which receives the log
// directly. A request without a matrix goes to the real stepper unlogged, since the watcher needs
// a matrix to start from. Other matrices are stepped with a watcher attached to a copy of the
// request, because the caller's request is const.
EchelonResult RunEchelonLogged(const EchelonRequest& request, StepLog& log) {
  if (request.matrix && request.matrix->kind == mkInteger) return ExactEchelonStep(request, &log);
  if (!request.matrix) return tabulo::EchelonStep(request);
  try {
    EchelonLogWatcher watcher(log, *request.matrix);
    EchelonRequest watched = request;
    watched.watcher = &watcher;
    EchelonResult r = tabulo::EchelonStep(watched);
    // The log is closed only after a successful step.
    if (r.status == kOk) watcher.Finish(r.finished);
    return r;
  } catch (const std::bad_alloc&) {
    return EchelonResult{kNoMemory, {}, {}, -1, -1, false};
  }
}

// A right letter of 0 marks the inverse form [A | I]. With letters A and B, %1 becomes A and %2
// becomes B.
std::string AugmentedTitle(const StepLog& log) {
  const std::string a(1, log.letter);
  if (!log.rightLetter) return Replace(MessageTable(msg::kWorkedInverseTitle), "%1", a);
  return Replace(Replace(MessageTable(msg::kWorkedSystemTitle), "%1", a), "%2",
                 std::string(1, log.rightLetter));
}

// The factor is kept as a matrix so that it fits a step's numbers like those of the other steps;
// UndoExactOperation reads it back as number 0.
Status ExactNumberPair(const Rational& f, TMatData& out) {
  return RationalGuard(nullptr, [&] {
    RatMatrix pair(1, 2);
    pair.at(0, 0) = f;
    out = RatToInteger(pair);
  });
}

Status UndoExactOperation(const TLineOp& op, const TMatData& numbers, TMatData& m) {
  Rational undo;
  // The factor is numerator over common denominator: integers[0] = 3 with denom() = 4 is read as
  // 3/4. If working out the undoing factor fails, m has not been touched.
  Status s = RationalGuard(
      nullptr, [&] { undo = UndoingFactor(op, Rational(numbers.integers[0], numbers.denom())); });
  return s == kOk ? PerformExactLineOp(m, op, undo) : s;
}

// Begins a fresh log, which drops the steps of the previous matrix. The byHand mark later lets the
// closing lines give the determinant of a square start matrix.
void MatFrame::StartOpsLog(int letterIndex, const TMatData& display) {
  logs_.ops = StepLog();
  logs_.ops.start = display;
  logs_.ops.letter = LetterName(letterIndex + 1);
  logs_.ops.decimals = ops_->format.decimals;
  logs_.ops.byHand = true;
}

void MatFrame::LogOperation(const TLineOp& op, TMatData numbers, const TMatData& after) {
  // Indexed by op.kind, so the entries must follow the order of the operation kinds: a row and a
  // column entry for each of swap, scale and add. A new kind needs an entry here.
  static const StepKind kKinds[] = {StepKind::kSwap,  StepKind::kSwap, StepKind::kScale,
                                    StepKind::kScale, StepKind::kAdd,  StepKind::kAdd};
  WorkedStep s;
  s.kind = kKinds[op.kind];
  s.columns = op.kind == kSwapColumnsOp || op.kind == kMultiplyColumnOp || op.kind == kAddColumnOp;
  // A multiplication involves a single line, so its second line is set equal to the first and
  // op.second is ignored.
  s.first = op.first,
  s.second = op.kind == kMultiplyRowOp || op.kind == kMultiplyColumnOp ? op.first : op.second;
  s.numbers = std::move(numbers);
  try {
    // KeepMatrix decides from the number of entries whether the resulting matrix is kept too; the
    // step itself is logged either way.
    if (logs_.ops.KeepMatrix(after.count())) s.after = after;
    logs_.ops.steps.push_back(std::move(s));
  } catch (const std::bad_alloc&) {
    // The log loses the step; the display keeps the operation.
  }
}

// The form is set before the step so that the stepper works on [A | I]; EchelonSystemStep does the
// same for [M | B].
Status MatFrame::EchelonInverseStep(int letterIndex, int32_t budget) {
  SetEchelonForm(EchelonForm::kInverse);
  return EchelonStep(letterIndex, budget);
}

Status MatFrame::EchelonSystemStep(int mLetter, int bLetter, int32_t budget) {
  SetEchelonForm(EchelonForm::kSystem, bLetter);
  return EchelonStep(mLetter, budget);
}

const StepLog& MatFrame::Steps(StepsOf which) const {
  return which == StepsOf::kEchelon ? logs_.echelon : which == StepsOf::kOps ? logs_.ops : logs_.lp;
}

// Must choose by the same cases as Steps, or a log would be shown under another display's title.
MatrixDocument& MatFrame::DisplayOf(StepsOf which) {
  return which == StepsOf::kEchelon ? *echelon_ : which == StepsOf::kOps ? *ops_ : *lp_;
}

std::string MatFrame::StepsTitle(StepsOf which) {
  return Replace(MessageTable(msg::kWorkedStepsOfTitle), "%1", DisplayOf(which).title);
}

// The plain text returns early because StepLogText builds its own sentences; LaTeX and Markdown
// share the words made here.
std::string MatFrame::StepsDocument(StepsOf which, StepsForm form) {
  const StepLog& log = Steps(which);
  const std::string title = StepsTitle(which);
  if (form == StepsForm::kText) return StepLogText(log, title);
  const WorkedWords words = WorkedWordsOf(log, title);
  return form == StepsForm::kLatex ? WorkedSolutionLatex(log, words)
                                   : WorkedSolutionMarkdown(log, words);
}

void MatFrame::ShowSteps(StepsOf which) {
  MatrixDocument& d = DisplayOf(which);
  try {
    // The texts are built before the assignment, so running out of memory while building them
    // leaves the window's earlier content in place.
    d.exportWindow = {MessageTable(msg::kWorkedStepsTitle), MessageTable(msg::kWorkedStepsFile),
                      StepsDocument(which, StepsForm::kText)};
  } catch (const std::bad_alloc&) {
    return ShowError(kNoMemory);
  }
  host_.TextShown(d, d.exportWindow);
}

// The whole document is built in memory before the file is written, so a shortage of memory there
// leaves an existing file alone. Errors are shown here as well as returned; a caller need not show
// them again.
Status MatFrame::ExportSteps(StepsOf which, StepsForm form, const std::string& path) {
  std::string bytes;
  try {
    bytes = StepsDocument(which, form);
    // A course page reads UTF-8; the LaTeX document is plain ASCII already.
    if (form == StepsForm::kMarkdown) bytes = Cp1252ToUtf8(bytes);
  } catch (const std::bad_alloc&) {
    ShowError(kNoMemory);
    return kNoMemory;
  }
  if (!SaveFileSafely(path, bytes)) {
    ShowError(kCannotSave);
    return kCannotSave;
  }
  return kOk;
}

void MatFrame::ExportStepsCommand(StepsOf which, StepsForm form) {
  const bool latex = form == StepsForm::kLatex;
  FileDialogState dialog{MessageTable(latex ? msg::kWorkedLatexFilter : msg::kWorkedMarkdownFilter),
                         latex ? "TEX" : "MD",
                         MessageTable(latex ? msg::kWorkedLatexFile : msg::kWorkedMarkdownFile)};
  std::string path;
  if (!host_.ChooseSaveFile(dialog, path)) return;
  // A folder cannot become the file: message 12 before any question, as when saving.
  if (IsFolder(path)) return ShowError(kCannotSave);
  if (!MayOverwrite(path)) return;
  // A failure has already been reported by ExportSteps, so only success needs a box here.
  if (ExportSteps(which, form, path) == kOk)
    host_.AskUser(MessageTable(msg::kSuccess), MessageTable(msg::kTeXSaved), AskKind::kOk);
}

}  // namespace tabulo
