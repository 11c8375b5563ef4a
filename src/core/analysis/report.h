#pragma once
#include <string>

#include "core/analysis/poly.h"
#include "core/analysis/report_poly.h"
#include "core/analysis/report_window.h"
#include "core/matrix/matrix.h"

// The one-matrix report of a real matrix: rank, and for a square matrix trace, determinant, the
// characteristic polynomial's coefficients and its roots with multiplicities. CP1252 text with
// CR LF line ends.
namespace tabulo {

// The line after the roots when some could not be confirmed: kWarningText, the count, then
// kOneUnconfirmedText or kUnconfirmedText (message entries 2500 to 2502).
inline constexpr const char* kWarningText = "aviso: ";
inline constexpr const char* kOneUnconfirmedText =
    " raiz n\xe3o p\xf4"
    "de ser confirmada";
inline constexpr const char* kUnconfirmedText =
    " ra\xed"
    "zes n\xe3o puderam ser confirmadas";

// Appends the warning line for `unconfirmed` roots; nothing when there are none.
void AppendUnconfirmedLine(int32_t unconfirmed, std::string& text);

// A report text window holds at most this many characters.
inline constexpr size_t kReportRoom = 64000;

// What the matrix's text window takes from a report. Its caption text is empty in the string
// table, so the caption stays empty whatever the letter.
struct ReportText {
  std::string text;
  std::string fileName = "matdat.txt";
  std::string caption;
};

// Appends "grau  coeficiente" and one line per coefficient of c (decreasing powers): the degree
// and ": " padded or cut to the width of "grau", two blanks, and the coefficient's text with its
// integer part right-aligned so that the points line up. Returns the longest integer part.
size_t AppendCoefficientLines(const Poly& c, const ReportWindow& window, std::string& text);

// Appends the characteristic polynomial section of a report from what ComputeReportPolynomial
// returned (`computed`) and gave (`poly`): title, dashes, and either "não pode calcular" (kStopped:
// the poller stopped the coefficients) or the aligned coefficients, every root with its
// multiplicity and, when some root could not be confirmed, a line that says how many. Leaves the
// last root in window.zValue. kOk or kNoMemory (text then unspecified).
Status CharPolySection(Status computed, const ReportPolynomial& poly, ReportWindow& window,
                       std::string& text);

// The whole report of the real matrix m as the window's number format shows it, cut to
// kReportRoom characters. The window's poller may stop each part: the rank (kStopped, out
// unchanged), the polynomial or the determinant (each then reads "não pode calcular"). kOk,
// kStopped, or kNoMemory with out unchanged. window.zValue is updated even then.
Status MatrixReport(const TMatData& m, ReportWindow& window, ReportText& out);

}  // namespace tabulo
