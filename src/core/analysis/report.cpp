#include "core/analysis/report.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "core/analysis/rank_exact.h"
#include "core/analysis/report_poly.h"
#include "core/matrix/real/elimination.h"
#include "core/numbers/number_text.h"

namespace tabulo {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kTitle = "polin\xf4mio caracter\xedstico ";
constexpr const char* kStoppedText = "n\xe3o pode calcular";
constexpr int kDegreeWidth = 4;  // the length of "grau"

// The rank. A whole-number matrix has its exact rank, as its determinant is exact: a tolerance
// would call a nearly singular matrix with large entries singular. Any other matrix has the rank
// SolveSystem counts with a zero right-hand side at the window's decimals, without the kernel
// basis, which would need cols x cols entries of room (too much for a long row vector). kOk,
// kStopped or kNoMemory.
Status Rank(const TMatData& m, const ReportWindow& w, int32_t& rank) {
  std::vector<TBigInt> whole;
  if (WholeNumberEntries(m, whole))
    return IntegerRank(whole.data(), m.rows, m.cols, w.poller, rank);
  std::vector<TCplx> work = m.entries;
  return ReduceSystem(work.data(), nullptr, m.rows, m.cols, PivotTol(w.decimals), nullptr, nullptr,
                      rank, w.poller);
}

// The determinant line's text. A whole-number matrix takes its value from the exact polynomial's
// constant term, det A = (-1)^n c_0, rounded once: elimination in 80 bits can lose every digit of
// a nearly singular matrix with large entries, or call it singular. Other matrices take it from
// the inversion (0 for a singular matrix), which the poller may stop ("não pode calcular"); after
// a stopped polynomial the inversion runs unpolled, so that one stop keeps the determinant.
std::string DeterminantText(const TMatData& m, Status computed, const ReportPolynomial& poly,
                            const ReportWindow& w) {
  const int width = 2 * w.width;
  if (computed == kOk && poly.exact) {
    const Real c = poly.coefficients.back().re;
    // + 0 keeps a zero determinant unsigned.
    return FormatCplx(TCplx{(m.rows % 2 ? -c : c) + 0.0L, 0}, width, w.decimals, false);
  }
  std::vector<TCplx> inverse(size_t(m.count()));
  TCplx det = CplxZero;
  const Status s = InvertMatrix(m.entries.data(), m.rows, inverse.data(), det,
                                computed == kStopped ? nullptr : w.poller);
  if (s == kNoMemory) throw std::bad_alloc();
  return s == kStopped ? std::string(kStoppedText) : FormatCplx(det, width, w.decimals, false);
}

// x, or 0 when it shows as zero with d decimals, so that no root prints as -0.
Real ShownOrZero(Real x, int decimals) {
  return std::fabs(x) < 0.5L * std::pow(10.0L, Real(-decimals)) ? 0 : x;
}

void AppendRoots(const ReportPolynomial& poly, const ReportWindow& w, size_t longest,
                 std::string& text) {
  const int width = 2 * (2 * (w.decimals + int(longest)) + 7);
  for (size_t i = 0; i < poly.roots.size(); ++i) {
    const TCplx z{ShownOrZero(poly.roots[i].re, w.decimals),
                  ShownOrZero(poly.roots[i].im, w.decimals)};
    const Real im = z.im < 0 ? -z.im : z.im;
    text += FormatCplx(z, width, w.decimals, im > ReportTol);
    if (poly.multiplicities[i] > 1) {
      text += " (multiplicidade " + std::to_string(poly.multiplicities[i]) + ")";
    }
    text += kCrLf;
  }
  AppendUnconfirmedLine(poly.unconfirmed, text);
}

}  // namespace

void AppendUnconfirmedLine(int32_t unconfirmed, std::string& text) {
  if (unconfirmed == 1) {
    text += std::string(kWarningText) + "1" + kOneUnconfirmedText + kCrLf;
  } else if (unconfirmed > 1) {
    text += kWarningText + std::to_string(unconfirmed) + kUnconfirmedText + kCrLf;
  }
}

size_t AppendCoefficientLines(const Poly& c, const ReportWindow& w, std::string& text) {
  std::vector<std::string> texts;
  size_t longest = 0;
  for (const TCplx& z : c) {
    texts.push_back(FormatCplx(z, 2 * w.width, w.decimals, false));
    longest = std::max(longest, std::min(texts.back().find('.'), texts.back().size()));
  }
  text += "grau  coeficiente";
  text += kCrLf;
  const int n = PolyDegree(c);
  for (int k = 0; k <= n; ++k) {
    const std::string& t = texts[k];
    const size_t point = t.find('.');
    text += PadLeft(kDegreeWidth, std::to_string(n - k) + ": ");
    text += "  ";
    text += PadLeft(int(longest), t.substr(0, point));
    if (point != std::string::npos) text += t.substr(point);
    text += kCrLf;
  }
  return longest;
}

Status CharPolySection(Status computed, const ReportPolynomial& poly, ReportWindow& window,
                       std::string& text) {
  const std::string title = kTitle;
  text += title + kCrLf + std::string(title.size() + 2, '-') + kCrLf;
  if (computed == kStopped) {
    text += kStoppedText;
    return kOk;
  }
  if (computed != kOk) return computed;
  try {
    // The window keeps the last point the report looked at: its last root.
    if (!poly.roots.empty()) window.zValue = poly.roots.back();
    const size_t longest = AppendCoefficientLines(poly.coefficients, window, text);
    text += kCrLf;
    text += "raizes";
    text += kCrLf;
    AppendRoots(poly, window, longest, text);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  return kOk;
}

Status MatrixReport(const TMatData& m, ReportWindow& window, ReportText& out) {
  try {
    int32_t rank = 0;
    if (Status s = Rank(m, window, rank); s != kOk) return s;
    std::string text = "posto: " + std::to_string(rank) + kCrLf + kCrLf;
    if (m.rows == m.cols) {
      const int width = 2 * window.width;
      text += "tra\xe7o: " +
              FormatCplx(MatrixTrace(m.entries.data(), m.rows), width, window.decimals, false);
      text += std::string(kCrLf) + kCrLf;
      // The polynomial comes first: for a whole-number matrix it also gives the determinant.
      ReportPolynomial poly;
      const Status computed = ComputeReportPolynomial(m, window.poller, poly);
      if (computed == kNoMemory) return computed;
      text += "determinante: " + DeterminantText(m, computed, poly, window);
      text += std::string(kCrLf) + kCrLf;
      if (Status s = CharPolySection(computed, poly, window, text); s != kOk) return s;
    }
    if (text.size() > kReportRoom) text.resize(kReportRoom);
    out.text = std::move(text);
    out.fileName = "matdat.txt";
    out.caption.clear();
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
