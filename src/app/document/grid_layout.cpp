/*
 * Turns a client area and the measured size of the grid's font into a geometry, then uses it to
 * list the texts to draw and to find the entry under a click. ComputeGridLayout also writes the
 * visible counts and the clamped scroll position into the document. GridTexts and HitTest combine
 * the layout with those document fields, so the layout must be computed first and again after a
 * change of size or format. The edit box is chosen from the cell size alone.
 */
#include "app/document/grid_layout.h"

#include <algorithm>

#include "app/document/matrix_document.h"
#include "app/message_table.h"
#include "resources/named_ids.h"

namespace tabulo {

GridLayout ComputeGridLayout(MatrixDocument& d, const TextMeasure& measure, int32_t clientWidth,
                             int32_t clientHeight, int32_t barThickness) {
  GridLayout l;
  l.clientWidth = clientWidth;
  l.clientHeight = clientHeight;
  l.barThickness = barThickness;
  const int32_t rows = d.matrix().rows, cols = d.matrix().cols;
  // The sample is never narrower than 8 digits: field width 5 measures 8 digits, field width 10
  // measures 12.
  const int n = d.format.fieldWidth > 5 ? d.format.fieldWidth + 2 : 8;
  int32_t h = 0, unused = 0;
  measure(std::string(size_t(n), '8'), l.columnWidth, h);
  // Column width and row height are divisors below and in HitTest, so neither may be 0.
  l.columnWidth = std::max(l.columnWidth, 1);
  // A quarter of the text height is added twice, rounded down each time: h = 18 gives 18 + 2 * 4 =
  // 26.
  l.rowHeight = std::max(h + 2 * (h / 4), 1);
  measure(std::to_string(rows) + "/", l.rowLabelWidth, unused);
  measure(std::to_string(cols) + "/", l.columnLabelWidth, unused);

  // The bar's thickness is taken off whether or not a bar will show, so the counts don't depend on
  // the bar flags, which are derived from them.
  int32_t visibleColumns =
      (clientWidth - l.rowLabelWidth - l.columnLabelWidth - l.margin - barThickness) /
      l.columnWidth;
  // Two row heights are kept free, one above the grid (see gridTop) and one for the bottom line.
  // An integer matrix gives up a third for its denominator. With height 400, bar 16, margin 4 and
  // row height 24, 380 / 24 = 15 leaves 13 rows, or 12 for integers.
  int32_t visibleRows = (clientHeight - barThickness - l.margin) / l.rowHeight - 2;
  if (d.kind() == mkInteger) --visibleRows;
  d.visibleColumns = std::max(std::min(visibleColumns, cols), 1);
  d.visibleRows = std::max(std::min(visibleRows, rows), 1);
  l.gridLeft = l.rowLabelWidth + l.margin;
  l.gridTop = l.margin + l.rowHeight;
  // Clamping reads the visible counts, so it must follow their assignment.
  d.ClampView();
  l.horizontalBar = d.visibleColumns < cols;
  l.verticalBar = d.visibleRows < rows;
  return l;
}

std::vector<GridText> GridTexts(const GridLayout& l, const MatrixDocument& d) {
  std::vector<GridText> out;
  const TMatData& m = d.matrix();
  constexpr int kBorder = 9, kHighlight = 4;
  for (int32_t j = 0; j < d.visibleColumns && d.firstColumn + j < m.cols; ++j) {
    const int32_t col = d.firstColumn + j, x = l.ColumnRight(j);
    out.push_back({x, l.BottomLine(), std::to_string(col + 1), kBorder});
    for (int32_t i = 0; i < d.visibleRows && d.firstRow + i < m.rows; ++i) {
      const int32_t row = d.firstRow + i, y = l.RowTop(i);
      bool lit = row == d.highlightRow && col == d.highlightColumn;
      out.push_back(
          {x, y, GridEntryText(d, int64_t(row) * m.cols + col), lit ? kHighlight : GridText::kInk});
      // Row numbers go out once per row, during the pass over the first visible column.
      if (j == 0) out.push_back({l.rowLabelWidth, y, " " + std::to_string(row + 1), kBorder});
    }
  }
  // The denominator line belongs to the numerators; the other views show whole values.
  if (m.kind == mkInteger && d.integerView == IntegerView::kNumerators)
    out.push_back({l.ColumnRight(d.visibleColumns - 1), l.RowTop(d.visibleRows),
                   MessageTable(msg::kDenominatorWord) + " " + d.EntryText(m.count()), kBorder});
  if (d.visibleColumns < m.cols)
    out.push_back({l.clientWidth - l.barThickness - l.margin, l.BottomLine(),
                   "/" + std::to_string(m.cols), kBorder});
  if (d.visibleRows < m.rows)
    out.push_back({l.rowLabelWidth, l.BottomLine(), "/" + std::to_string(m.rows), kBorder});
  return out;
}

GridHit HitTest(const GridLayout& l, const MatrixDocument& d, int32_t x, int32_t y) {
  GridHit out;
  // This must precede the divisions: they round toward zero, so a click 5 pixels left of the grid
  // would otherwise count as column 0.
  if (x < l.gridLeft || y < l.gridTop) return out;
  int32_t column = (x - l.gridLeft) / l.columnWidth;
  int32_t row = (y - l.gridTop) / l.rowHeight;
  // A row equal to visibleRows passes on purpose, since that line may hold the denominator.
  if (column >= d.visibleColumns || row > d.visibleRows) return out;
  if (row == d.visibleRows) {
    // Below the last row only the denominator of an integer matrix, under the last column.
    if (d.kind() != mkInteger || column != d.visibleColumns - 1) return out;
    out.hit = out.denominator = true;
    out.row = d.matrix().rows;
    out.column = 0;
    return out;
  }
  out.row = d.firstRow + row;
  out.column = d.firstColumn + column;
  out.hit = out.row < d.matrix().rows && out.column < d.matrix().cols;
  return out;
}

EditBoxChoice ChooseEditBox(int32_t columnWidth, int32_t rowHeight) {
  // Heights come out as 12, 16, 20 or 24: row height 26 gives 4 * 4 = 16.
  int32_t height = std::clamp(4 * (rowHeight / 6), 12, 24);
  int32_t half = columnWidth / 2;
  // These defaults serve a half width of 80 to 99, so a column of 170 pixels and a row of 26 give
  // EDIT100X16 with offset 147.
  const char* width = "100";
  int32_t offset = 147;
  if (half < 60) {
    width = "60", offset = 88;
  } else if (half < 80) {
    width = "80", offset = 118;
  } else if (half >= 100) {
    width = "120", offset = 177;
  }
  return {std::string("EDIT") + width + "X" + std::to_string(height), offset};
}

}  // namespace tabulo
