// The one-matrix report and linear programming of the frame.
#include "app/frame/command_scope.h"
#include "app/frame/mat_frame.h"
#include "core/analysis/report.h"
#include "core/analysis/simplex.h"
#include "core/analysis/step_log.h"

namespace tabulo {

// letterIndex counts from 0 while the workspace counts letters from 1, hence the + 1. The core
// function of the same name does the work; this method supplies the document's settings and shows
// the result.
void MatFrame::MatrixReport(int letterIndex) {
  CommandScope scope(*this);
  MatrixDocument* d = workspace_.At(workKind(), letterIndex + 1);
  // The report reads real entries; complex and integer mode have no report list.
  if (!d || d->kind() != mkReal) return;
  // The root tolerance, the z value and the number format come from the document, so two matrices
  // can be reported with different settings.
  ReportWindow window{d->format.decimals, d->format.fieldWidth, d->zValue, d->rootTol, &poller_};
  ReportText report;
  Status s = tabulo::MatrixReport(d->matrix(), window, report);
  // The z value is copied back before the status is tested, so the document takes it over even
  // when the report fails.
  d->zValue = window.zValue;
  if (s != kOk) {
    ShowError(s);
    return;
  }
  d->exportWindow = {report.caption, report.fileName, std::move(report.text)};
  host_.TextShown(*d, d->exportWindow);
}

// The three letter indexes count from 0 and are read from the real workspace whatever mode is
// active. A letter without a document becomes a null pointer in the request.
int MatFrame::LinearProgram(int fLetter, int bLetter, int cLetter, int64_t budget, bool maximise) {
  CommandScope scope(*this);
  const MatrixDocument* docs[3] = {workspace_.At(mkReal, fLetter + 1),
                                   workspace_.At(mkReal, bLetter + 1),
                                   workspace_.At(mkReal, cLetter + 1)};
  LpRequest request;
  request.f = docs[0] ? &docs[0]->matrix() : nullptr;
  request.b = docs[1] ? &docs[1]->matrix() : nullptr;
  request.c = docs[2] ? &docs[2]->matrix() : nullptr;
  request.fLetter = LetterName(fLetter + 1);
  request.bLetter = LetterName(bLetter + 1);
  request.cLetter = LetterName(cLetter + 1);
  request.maximise = maximise;
  // One open edit among the three documents is enough to set the flag; absent documents are passed
  // over.
  for (const MatrixDocument* d : docs) request.editing = request.editing || (d && d->editing);
  request.budget = budget;
  request.poller = &poller_;
  StepLog log;
  log.letter = request.bLetter, log.decimals = lp_->format.decimals;
  request.log = &log;
  LpResult r = tabulo::LinearProgram(request);
  // The log replaces the kept one only together with the display. When nothing is to be shown, the
  // earlier log and the earlier display both stay, so the steps still describe the table on view.
  if (r.show) logs_.lp = std::move(log);
  if (r.show) {
    lp_->title = r.title;
    lp_->highlightRow = r.highlightRow;
    lp_->highlightColumn = r.highlightCol;
    lp_->ReplaceMatrix(std::move(r.display));
    lp_->hidden = false;
    host_.DocumentChanged(*lp_);
  }
  ShowError(r.error);
  return r.code;
}

void MatFrame::SaveLPDisplay(int letterIndex) {
  TMatData copy;
  // The display's matrix is duplicated because the storing call takes its matrix by move; the
  // display keeps its own.
  if (CopyMatrix(copy, lp_->matrix()) != kOk) return ShowError(kNoMemory);
  StoreGenerated(mkReal, letterIndex, {kOk, std::move(copy), kLpDisplayNotes});
}

}  // namespace tabulo
