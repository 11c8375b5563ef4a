// Eigenvectors and diagonalisation of the frame.
#include "app/frame/command_scope.h"
#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "core/analysis/eigen.h"
#include "core/numbers/number_text.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

constexpr const char* kCrLf = "\r\n";

// "2", "-3/2" for an exact eigenvalue; else the window's number format, complex when needed.
std::string ValueText(const Eigenvalue& e, int decimals) {
  // An exact text wins over the decimals, so the number format applies only to values that have
  // none.
  if (!e.exactText.empty()) return e.exactText;
  // With 4 decimals the field is 48 wide. Both callers strip leading spaces from the result, so
  // the padding does not reach the report.
  int width = 2 * decimals + 40;
  return FormatCplx(e.value, width, decimals, e.value.im != 0);
}

// Writes one line per eigenvalue. An eigenvalue without vectors gets a second, indented line that
// says why.
std::string EigenReport(const EigenResult& r, int decimals) {
  std::string text = MessageTable(msg::kDecompositionEigenTitle) + kCrLf;
  for (const Eigenvalue& e : r.values) {
    std::string v = ValueText(e, decimals);
    while (!v.empty() && v.front() == ' ') v.erase(v.begin());
    text += MessageTable(msg::kDecompositionEigenvalue) + v +
            MessageTable(msg::kDecompositionAlgebraic) + std::to_string(e.algebraic);
    // The geometric multiplicity is printed only where vectorsHere is set. The ")" added below
    // closes the line in both cases, after one multiplicity or two.
    if (e.vectorsHere)
      text += MessageTable(msg::kDecompositionGeometric) + std::to_string(e.geometric);
    text += std::string(")") + kCrLf;
    // A nonzero imaginary part selects the complex explanation; any other value without vectors is
    // reported as irrational.
    if (!e.vectorsHere)
      text += "  " +
              MessageTable(e.value.im != 0 ? msg::kDecompositionComplexValue
                                           : msg::kDecompositionIrrational) +
              kCrLf;
  }
  if (r.unconfirmed > 0)
    text += MessageTable(msg::kDecompositionUnconfirmed) + std::to_string(r.unconfirmed) + kCrLf;
  return text;
}

}  // namespace

Status MatFrame::EigenCommand(int src, int v) {
  CommandScope scope(*this);  // exact work polls: the result keeps its workspace
  Status s;
  const MatrixDocument* d = DecompositionSource(src, s);
  // DecompositionSource has already shown its message, so the status goes back without a second
  // ShowError.
  if (!d) return s;
  EigenResult r;
  s = Eigenvectors(d->matrix(), &poller_, r);
  if (s != kOk) {
    ShowError(s);
    return s;
  }
  // The order in which arguments are evaluated is unspecified, so r.vectors may already be moved
  // from when EigenReport runs. That works only while the report reads nothing but r.values and
  // r.unconfirmed.
  StoreDecomposition(src, {{v, std::move(r.vectors), msg::kDecompositionNotesEigen}},
                     EigenReport(r, d->format.decimals));
  return kOk;
}

Status MatFrame::DiagonalizeCommand(int src, int p, int dLetter) {
  CommandScope scope(*this);  // exact work polls: the result keeps its workspace
  Status s;
  const MatrixDocument* d = DecompositionSource(src, s);
  if (!d) return s;
  // P and D cannot share a letter. Setting the status here skips the decomposition below and
  // leaves through the common error exit.
  if (p == dLetter) s = kInconsistent;
  Diagonalization r;
  if (s == kOk) s = Diagonalize(d->matrix(), &poller_, r);
  if (s != kOk) {
    ShowError(s);
    return s;
  }
  int decimals = d->format.decimals;
  // A matrix that cannot be diagonalised is an answer, not an error: no parts are stored, the
  // report gives the reason and the status is kOk.
  if (!r.diagonalizable) {
    std::string value = ValueText(r.shortValue, decimals);
    while (!value.empty() && value.front() == ' ') value.erase(value.begin());
    // With vectors at hand the text compares the multiplicities, for example "1 < 2" for geometric
    // 1 and algebraic 2. Otherwise it only names the eigenvalue.
    std::string text = r.shortValue.vectorsHere
                           ? MessageTable(msg::kDecompositionNotDiagonalizable) +
                                 std::to_string(r.shortValue.geometric) + " < " +
                                 std::to_string(r.shortValue.algebraic) +
                                 MessageTable(msg::kDecompositionForEigenvalue) + value
                           : MessageTable(msg::kDecompositionNoVectorsHere) + value;
    StoreDecomposition(src, {}, text + kCrLf);
    return kOk;
  }
  StoreDecomposition(src,
                     {{p, std::move(r.p), msg::kDecompositionNotesDiagonalP},
                      {dLetter, std::move(r.d), msg::kDecompositionNotesDiagonalD}},
                     MessageTable(msg::kDecompositionDiagonalizable) + kCrLf);
  return kOk;
}

}  // namespace tabulo
