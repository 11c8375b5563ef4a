/*
 * Keeps a matrix window's number format, scroll position and continuous-edit chain consistent with
 * its matrix. Format changes are checked in full before a field is written, and they set
 * layoutDirty so that the visible counts get measured again. Those counts in turn bound the
 * scrolling in ClampView and the paging in AdvanceChain.
 */
#include "app/document/matrix_document.h"

#include <algorithm>
#include <new>

#include "core/numbers/number_text.h"

namespace tabulo {

MatrixDocument::MatrixDocument(int letter, TMatData matrix)
    : letter_(letter), matrix_(std::move(matrix)) {}

void MatrixDocument::AutoFieldWidth() {
  if (kind() == mkInteger) {
    format.fieldWidth = 8;
    return;
  }
  size_t widest = 1;
  for (const TCplx& z : matrix_.entries) {
    std::string text = FormatCplx(z, 120, format.decimals, kind() == mkComplex);
    // Without a decimal point find returns npos, and the minimum then takes the whole length.
    widest = std::max(widest, std::min(text.find('.'), text.size()));
  }
  int m = int(widest), d = format.decimals;
  // With 3 places before the point and 2 decimals, a real entry gets 3 + 2 + 2 = 7 and a complex
  // one 6 + 4 + 7 = 17.
  format.fieldWidth = int16_t(kind() == mkComplex ? 2 * m + 2 * d + 7 : m + d + 2);
}

Status MatrixDocument::ApplyFormat(int decimals, int fieldWidth, bool sci) {
  bool hasDecimals = kind() != mkInteger;
  // An integer window keeps its stored decimals, whatever the caller passes.
  if (!hasDecimals) decimals = format.decimals;
  if (decimals < 0 || decimals > kMaxDecimals || fieldWidth < 3 || fieldWidth > kMaxFieldWidth)
    return kOutOfRange;
  if (hasDecimals && fieldWidth < decimals + 2) return kInconsistent;
  // Decimals 4 and width 6 pass the checks, and scientific notation then raises the width to 13.
  fieldWidth = std::max(fieldWidth, decimals + (sci ? 9 : 2));
  format.decimals = decimals;
  format.fieldWidth = fieldWidth;
  scientific = sci;
  layoutDirty = true;
  changed = true;
  return kOk;
}

Status MatrixDocument::SetMinusGlyph(int code) {
  if (code < 32 || code > 255) return kOutOfRange;
  format.minusGlyphOn = true;
  format.minusGlyph = char(code);
  return kOk;
}

void MatrixDocument::ReplaceMatrix(TMatData matrix) {
  matrix_ = std::move(matrix);
  Relayout(true);
}

void MatrixDocument::ClampView() {
  // The inner maximum keeps the upper bound from going below 0 when more rows are visible than
  // exist.
  firstRow = std::clamp(firstRow, 0, std::max(0, matrix_.rows - visibleRows));
  firstColumn = std::clamp(firstColumn, 0, std::max(0, matrix_.cols - visibleColumns));
}

void MatrixDocument::Relayout(bool recomputeLayout) {
  firstRow = firstColumn = 0;
  if (recomputeLayout) layoutDirty = true;
  changed = true;
}

void MatrixDocument::StartChain(int32_t row, int32_t column) {
  chainRunning = true;
  nextRow = row;
  nextColumn = column;
}

bool MatrixDocument::AdvanceChain() {
  if (!chainRunning) return false;
  int32_t r = nextRow, c = nextColumn;
  if (columnAdvance) {
    if (++r >= matrix_.rows) r = 0, ++c;
    if (c >= matrix_.cols) chainRunning = false;
  } else {
    if (++c >= matrix_.cols) c = 0, ++r;
    if (r >= matrix_.rows) chainRunning = false;
  }
  // At the end of the chain the last target and the scroll position stay as they were.
  if (!chainRunning) return false;
  nextRow = r;
  nextColumn = c;
  // A target beyond the view moves it on by a page; one before the view starts the view there.
  if (c >= firstColumn + visibleColumns) firstColumn += visibleColumns;
  if (c < firstColumn) firstColumn = c;
  if (r >= firstRow + visibleRows) firstRow += visibleRows;
  if (r < firstRow) firstRow = r;
  // A page step can overshoot: with 10 columns, 4 visible and the first at 4, target 8 moves the
  // view to 8, and clamping brings it back to 6, where the target still shows.
  ClampView();
  return true;
}

}  // namespace tabulo
