// The decompositions of the frame: each reads the active mode's letters, stores its results
// through the workspace with notes naming the operation, and writes a short report into the
// source's text window.
#include <set>

#include "app/frame/command_scope.h"
#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "core/analysis/decompositions.h"
#include "core/numbers/number_text.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

// Computes LU, QR, least-squares and fundamental-space results for a matrix of the work kind and
// stores them under the letters given. Each command fetches its source, computes into a local
// result and returns on an error before anything is stored. On success it composes a report and
// moves the result matrices into StoreDecomposition, which stores the nonempty ones and shows the
// report in the source's text window. Letters arrive as 0-based indexes, while the workspace and
// LetterName count from 1.
constexpr const char* kCrLf = "\r\n";

std::string Line(int entry, const std::string& value = "") {
  return MessageTable(entry) + value + kCrLf;
}

// A set drops duplicates, so {1, 2, 1} shrinks to two members against three letters and fails. The
// commands pass only result letters, so a result may still go to the source's letter.
bool Distinct(std::initializer_list<int> letters) {
  return std::set<int>(letters).size() == letters.size();
}

}  // namespace

const MatrixDocument* MatFrame::DecompositionSource(int letterIndex, Status& status) {
  status = kOk;
  if (EditInProgress()) status = kNoText111;
  const MatrixDocument* d = workspace_.At(workKind(), letterIndex + 1);
  if (status == kOk && !d) status = kMatrixNotFound;
  // A missing matrix is reported here, so a caller that gets null only returns the status and
  // shows no second message. An edit in progress yields its status without a message.
  if (status.shown() && status != kNoText111) ShowError(status);
  return status == kOk ? d : nullptr;
}

void MatFrame::StoreDecomposition(int sourceLetter, std::vector<DecompositionPart> parts,
                                  std::string report) {
  std::string source(1, LetterName(sourceLetter + 1));
  for (DecompositionPart& part : parts) {
    if (part.matrix.count() == 0) continue;  // an empty basis has nothing to store
    // The report gains a line only for a part that is stored; an empty basis is skipped before
    // this point.
    report += MessageTable(part.notesEntry) + source + ": " +
              MessageTable(msg::kDecompositionStoredIn) + LetterName(part.letter + 1) + kCrLf;
    StoreGenerated(workKind(), part.letter,
                   {kOk, std::move(part.matrix), MessageTable(part.notesEntry) + source});
  }
  // The source is looked up again because a result may have been stored under its letter. The
  // document pointer a command fetched before the storing is not relied on here.
  if (MatrixDocument* d = workspace_.At(workKind(), sourceLetter + 1)) {
    d->exportWindow = {"", "decomp.txt", std::move(report)};
    host_.TextShown(*d, d->exportWindow);
  }
}

Status MatFrame::LuCommand(int src, int p, int l, int u) {
  CommandScope scope(*this);  // exact work polls: the result keeps its workspace
  Status s;
  const MatrixDocument* d = DecompositionSource(src, s);
  if (!d) return s;
  // Equal result letters would let one result overwrite another. The status set here skips the
  // computation and is shown by the common error branch below.
  if (!Distinct({p, l, u})) s = kInconsistent;
  LuResult r;
  if (s == kOk) s = LuDecompose(d->matrix(), &poller_, r);
  if (s != kOk) {
    ShowError(s);
    return s;
  }
  std::string report = Line(msg::kDecompositionLuTitle) +
                       Line(msg::kDecompositionRank, std::to_string(r.rank)) +
                       Line(msg::kDecompositionExchanges, std::to_string(r.exchanges));
  StoreDecomposition(src,
                     {{p, std::move(r.p), msg::kDecompositionNotesP},
                      {l, std::move(r.l), msg::kDecompositionNotesL},
                      {u, std::move(r.u), msg::kDecompositionNotesU}},
                     std::move(report));
  return kOk;
}

Status MatFrame::QrCommand(int src, int q, int r) {
  CommandScope scope(*this);  // exact work polls: the result keeps its workspace
  Status s;
  const MatrixDocument* d = DecompositionSource(src, s);
  if (!d) return s;
  if (!Distinct({q, r})) s = kInconsistent;
  QrResult out;
  if (s == kOk) s = QrDecompose(d->matrix(), &poller_, out);
  if (s != kOk) {
    ShowError(s);
    return s;
  }
  // The report has a separate line for each number kind, chosen by the same work kind that the
  // source was looked up in.
  int kindLine = workKind() == mkInteger ? msg::kDecompositionQrInteger
                 : workKind() == mkReal  ? msg::kDecompositionQrReal
                                         : msg::kDecompositionQrComplex;
  std::string report = Line(msg::kDecompositionQrTitle) + Line(kindLine) +
                       Line(msg::kDecompositionRank, std::to_string(out.rank));
  StoreDecomposition(src,
                     {{q, std::move(out.q), msg::kDecompositionNotesQ},
                      {r, std::move(out.r), msg::kDecompositionNotesR}},
                     std::move(report));
  return kOk;
}

Status MatFrame::LeastSquaresCommand(int m, int b, int x) {
  CommandScope scope(*this);  // exact work polls: the result keeps its workspace
  Status s;
  const MatrixDocument* dm = DecompositionSource(m, s);
  if (!dm) return s;
  const MatrixDocument* db = workspace_.At(workKind(), b + 1);
  // Unlike the first matrix, this one is fetched directly from the workspace, so its absence has
  // yet to be shown, which the error branch below does.
  if (!db) s = kMatrixNotFound;
  LsqResult r;
  if (s == kOk) s = LeastSquares(dm->matrix(), db->matrix(), &poller_, r);
  if (s != kOk) {
    ShowError(s);
    return s;
  }
  // Read before the solution is stored, since x may name the letter of m and storing could then
  // replace that document.
  int decimals = dm->format.decimals;
  std::string report =
      Line(msg::kDecompositionLsqTitle) + Line(msg::kDecompositionRank, std::to_string(r.rank)) +
      Line(msg::kDecompositionResidualNorm, FormatReal(r.residualNorm, 0, decimals));
  // The squared residual is optional text, and its line is left out when the text is empty.
  if (!r.residualSquare.empty())
    report += Line(msg::kDecompositionResidualSquare, r.residualSquare);
  if (r.minimumNorm) report += Line(msg::kDecompositionMinimumNorm);
  StoreDecomposition(m, {{x, std::move(r.x), msg::kDecompositionNotesLsq}}, std::move(report));
  return kOk;
}

Status MatFrame::SpacesCommand(int src, int row, int col, int nul, int left) {
  CommandScope scope(*this);  // exact work polls: the result keeps its workspace
  Status s;
  const MatrixDocument* d = DecompositionSource(src, s);
  if (!d) return s;
  if (!Distinct({row, col, nul, left})) s = kInconsistent;
  SpacesResult r;
  if (s == kOk) s = FundamentalSpaces(d->matrix(), &poller_, r);
  if (s != kOk) {
    ShowError(s);
    return s;
  }
  // Copied before the storing for the same reason: a basis may go to the source's own letter.
  int32_t rows = d->matrix().rows, cols = d->matrix().cols;
  // A dimension of 0 gets an added remark, because StoreDecomposition will store no matrix for
  // that space.
  auto dimension = [&](int entry, int32_t dim) {
    return Line(
        entry, std::to_string(dim) + (dim == 0 ? MessageTable(msg::kDecompositionEmptyBasis) : ""));
  };
  // The four dimensions follow from the rank and the size. A 3 by 5 matrix of rank 2 gives 2 for
  // the row and column spaces, 5 - 2 = 3 for the null space and 3 - 2 = 1 for the left null space;
  // the last line then reads 2 + 3 = 5.
  std::string report = Line(msg::kDecompositionRank, std::to_string(r.rank)) +
                       dimension(msg::kDecompositionRowSpace, r.rank) +
                       dimension(msg::kDecompositionColumnSpace, r.rank) +
                       dimension(msg::kDecompositionNullSpace, cols - r.rank) +
                       dimension(msg::kDecompositionLeftNullSpace, rows - r.rank) +
                       Line(msg::kDecompositionRankNullity, std::to_string(r.rank) + " + " +
                                                                std::to_string(cols - r.rank) +
                                                                " = " + std::to_string(cols));
  StoreDecomposition(src,
                     {{row, std::move(r.row), msg::kDecompositionNotesRow},
                      {col, std::move(r.col), msg::kDecompositionNotesColumn},
                      {nul, std::move(r.nul), msg::kDecompositionNotesNull},
                      {left, std::move(r.left), msg::kDecompositionNotesLeftNull}},
                     std::move(report));
  return kOk;
}

}  // namespace tabulo
