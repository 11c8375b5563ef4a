// Eigenvectors and diagonalisation of the frame.
#include "app/frame/command_scope.h"
#include "app/frame/decomposition_messages.h"
#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "core/analysis/eigen.h"
#include "core/numbers/number_text.h"

namespace tabulo {
namespace {

namespace dmsg = decomposition_msg;
constexpr const char* kCrLf = "\r\n";

// "2", "-3/2" for an exact eigenvalue; else the window's number format, complex when needed.
std::string ValueText(const Eigenvalue& e, int decimals) {
  if (!e.exactText.empty()) return e.exactText;
  int width = 2 * decimals + 40;
  return FormatCplx(e.value, width, decimals, e.value.im != 0);
}

std::string EigenReport(const EigenResult& r, int decimals) {
  std::string text = MessageTable(dmsg::kEigenTitle) + kCrLf;
  for (const Eigenvalue& e : r.values) {
    std::string v = ValueText(e, decimals);
    while (!v.empty() && v.front() == ' ') v.erase(v.begin());
    text += MessageTable(dmsg::kEigenvalue) + v + MessageTable(dmsg::kAlgebraic) +
            std::to_string(e.algebraic);
    if (e.vectorsHere) text += MessageTable(dmsg::kGeometric) + std::to_string(e.geometric);
    text += std::string(")") + kCrLf;
    if (!e.vectorsHere)
      text +=
          "  " + MessageTable(e.value.im != 0 ? dmsg::kComplexValue : dmsg::kIrrational) + kCrLf;
  }
  if (r.unconfirmed > 0)
    text += MessageTable(dmsg::kUnconfirmed) + std::to_string(r.unconfirmed) + kCrLf;
  return text;
}

}  // namespace

Status MatFrame::EigenCommand(int src, int v) {
  CommandScope scope(*this);  // exact work polls: the result keeps its workspace
  Status s;
  const MatrixDocument* d = DecompositionSource(src, s);
  if (!d) return s;
  EigenResult r;
  s = Eigenvectors(d->matrix(), &poller_, r);
  if (s != kOk) {
    if (s.shown()) ShowError(s);
    return s;
  }
  StoreDecomposition(src, {{v, std::move(r.vectors), dmsg::kNotesEigen}},
                     EigenReport(r, d->format.decimals));
  return kOk;
}

Status MatFrame::DiagonalizeCommand(int src, int p, int dLetter) {
  CommandScope scope(*this);  // exact work polls: the result keeps its workspace
  Status s;
  const MatrixDocument* d = DecompositionSource(src, s);
  if (!d) return s;
  if (p == dLetter) s = kInconsistent;
  Diagonalization r;
  if (s == kOk) s = Diagonalize(d->matrix(), &poller_, r);
  if (s != kOk) {
    if (s.shown()) ShowError(s);
    return s;
  }
  int decimals = d->format.decimals;
  if (!r.diagonalizable) {
    std::string value = ValueText(r.shortValue, decimals);
    while (!value.empty() && value.front() == ' ') value.erase(value.begin());
    std::string text = r.shortValue.vectorsHere
                           ? MessageTable(dmsg::kNotDiagonalizable) +
                                 std::to_string(r.shortValue.geometric) + " < " +
                                 std::to_string(r.shortValue.algebraic) +
                                 MessageTable(dmsg::kForEigenvalue) + value
                           : MessageTable(dmsg::kNoVectorsHere) + value;
    StoreDecomposition(src, {}, text + kCrLf);
    return kOk;
  }
  StoreDecomposition(src,
                     {{p, std::move(r.p), dmsg::kNotesDiagonalP},
                      {dLetter, std::move(r.d), dmsg::kNotesDiagonalD}},
                     MessageTable(dmsg::kDiagonalizable) + kCrLf);
  return kOk;
}

}  // namespace tabulo
