/*
 * Checks the geometry of the matrix window without a real font or window. ComputeGridLayout
 * measures text through the Cells callback, returns the positions and also writes the visible row
 * and column counts and the scroll position into the document. GridTexts and HitTest take that
 * layout together with the same document, so the layout has to be computed first. Expected pixels
 * follow from the fixed cell size, a client area of 1000 by 600 in most cases, and a bar size of
 * 14.
 */
#include <gtest/gtest.h>

#include "app/document/grid_layout.h"
#include "app/document/matrix_document.h"

namespace tabulo {
namespace {

// A font of fixed cells: 10 pixels a character, 16 high.
void Cells(const std::string& text, int32_t& width, int32_t& height) {
  width = int32_t(text.size()) * 10;
  height = 16;
}

MatrixDocument Doc(MatKind kind, int32_t rows, int32_t cols) {
  TMatData m;
  MakeMatrix(m, kind, rows, cols);
  MatrixDocument d(1, std::move(m));
  d.AutoFieldWidth();
  return d;
}

TEST(EditBoxChoice, HalfTheColumnWidthPicksTheTemplateAndTheRowHeightItsHeight) {
  // Half widths 50 and 59 give EDIT60, 65 and 79 EDIT80, 80 and 99 EDIT100, and 100 upwards
  // EDIT120. Row heights 18, 24, 30 and 36 give two thirds of themselves, 12, 16, 20 and 24;
  // height 6 still gets 12 and height 60 no more than 24.
  struct Case {
    int32_t columnWidth, rowHeight;
    const char* name;
    int32_t offset;
  } cases[] = {
      {100, 24, "EDIT60X16", 88},   {119, 60, "EDIT60X24", 88},   {130, 18, "EDIT80X12", 118},
      {159, 30, "EDIT80X20", 118},  {160, 24, "EDIT100X16", 147}, {199, 6, "EDIT100X12", 147},
      {200, 24, "EDIT120X16", 177}, {400, 36, "EDIT120X24", 177},
  };
  for (const Case& c : cases) {
    EditBoxChoice box = ChooseEditBox(c.columnWidth, c.rowHeight);
    EXPECT_EQ(box.templateName, c.name) << c.columnWidth << " " << c.rowHeight;
    EXPECT_EQ(box.offset, c.offset) << c.columnWidth;
  }
}

TEST(GridLayout, MeasuresCellsAndCountsWhatFits) {
  MatrixDocument d = Doc(mkReal, 40, 40);  // field width 8: ten eights a column
  GridLayout l = ComputeGridLayout(d, Cells, 1000, 600, 14);
  EXPECT_EQ(l.columnWidth, 100);
  EXPECT_EQ(l.rowHeight, 16 + 2 * 4);
  EXPECT_EQ(l.rowLabelWidth, 30);  // "40/"
  EXPECT_EQ(l.gridLeft, 34);
  EXPECT_EQ(l.gridTop, 28);
  // 922 / 100 leaves 9 whole columns; a partly visible column is not counted.
  EXPECT_EQ(d.visibleColumns, (1000 - 30 - 30 - 4 - 14) / 100);
  // 582 / 24 is 24 lines, less two, so 22 rows are visible.
  EXPECT_EQ(d.visibleRows, (600 - 14 - 4) / 24 - 2);
  EXPECT_TRUE(l.horizontalBar);
  EXPECT_TRUE(l.verticalBar);

  MatrixDocument small = Doc(mkReal, 3, 3);
  GridLayout s = ComputeGridLayout(small, Cells, 1000, 600, 14);
  EXPECT_EQ(small.visibleColumns, 3);
  EXPECT_EQ(small.visibleRows, 3);
  // Neither bar appears when the whole matrix fits.
  EXPECT_FALSE(s.horizontalBar || s.verticalBar);

  // Integer windows keep a line for the denominator; a tiny window still shows one entry.
  MatrixDocument integer = Doc(mkInteger, 40, 40);
  ComputeGridLayout(integer, Cells, 1000, 600, 14);
  EXPECT_EQ(integer.visibleRows, d.visibleRows - 1);
  ComputeGridLayout(integer, Cells, 10, 10, 14);
  EXPECT_EQ(integer.visibleRows, 1);
  EXPECT_EQ(integer.visibleColumns, 1);
}

TEST(GridLayout, ScrollPositionStaysInsideTheMatrix) {
  MatrixDocument d = Doc(mkReal, 40, 40);
  d.firstRow = 39;
  d.firstColumn = 39;
  ComputeGridLayout(d, Cells, 1000, 600, 14);
  // The last page is the furthest scroll position: 40 - 22 = row 18 and 40 - 9 = column 31, both
  // counted from 0.
  EXPECT_EQ(d.firstRow, 40 - d.visibleRows);
  EXPECT_EQ(d.firstColumn, 40 - d.visibleColumns);
}

TEST(GridTexts, HiddenRowsAndColumnsShowTheirTotalsOnTheBottomLine) {
  MatrixDocument d = Doc(mkReal, 40, 40);
  GridLayout l = ComputeGridLayout(d, Cells, 1000, 600, 14);
  std::vector<GridText> texts = GridTexts(l, d);
  int totals = 0;
  for (const GridText& t : texts) {
    if (t.text != "/40") continue;
    ++totals;
    EXPECT_EQ(t.y, l.BottomLine());
    EXPECT_EQ(t.colourRole, 9);
    // The two allowed places are the right edge of the row labels, 30, and 982 near the right side
    // of the window.
    EXPECT_TRUE(t.x == l.rowLabelWidth || t.x == 1000 - 14 - 4) << t.x;
  }
  EXPECT_EQ(totals, 2);
  // Column 1's number on the bottom line, row 1's label left of the grid.
  EXPECT_EQ(texts[0].text, "1");
  EXPECT_EQ(texts[0].x, l.ColumnRight(0));
  // The label is padded to the two digits of the largest row number, 40.
  EXPECT_EQ(texts[2].text, " 1");
  EXPECT_EQ(texts[2].x, l.rowLabelWidth);

  MatrixDocument small = Doc(mkReal, 3, 3);
  for (const GridText& t : GridTexts(ComputeGridLayout(small, Cells, 1000, 600, 14), small))
    EXPECT_NE(t.text[0], '/');
}

TEST(GridTexts, HighlightAndDenominatorLine) {
  MatrixDocument d = Doc(mkInteger, 2, 2);
  d.highlightRow = 1;
  d.highlightColumn = 0;
  GridLayout l = ComputeGridLayout(d, Cells, 1000, 600, 14);
  std::vector<GridText> texts = GridTexts(l, d);
  int lit = 0;
  for (const GridText& t : texts) lit += t.colourRole == 4;
  EXPECT_EQ(lit, 1);
  const GridText& last = texts.back();
  // Index 4 is one past the last of the 2x2 entries and holds the denominator.
  EXPECT_EQ(last.text, "denom " + d.EntryText(4));
  EXPECT_EQ(last.x, l.ColumnRight(1));
  EXPECT_EQ(last.y, l.RowTop(2));
}

TEST(HitTest, EntriesTheDenominatorAndWhatIsIgnored) {
  MatrixDocument d = Doc(mkInteger, 40, 40);
  GridLayout l = ComputeGridLayout(d, Cells, 1000, 600, 14);
  // Scrolled after the layout was made: HitTest adds the document's current scroll position to the
  // cell it finds on the screen.
  d.firstRow = 5;
  d.firstColumn = 2;
  GridHit h = HitTest(l, d, l.gridLeft + l.columnWidth + 1, l.gridTop + 2 * l.rowHeight + 1);
  EXPECT_TRUE(h.hit);
  // Two rows below first row 5 gives 7, and one column right of first column 2 gives 3.
  EXPECT_EQ(h.row, 7);
  EXPECT_EQ(h.column, 3);
  EXPECT_FALSE(HitTest(l, d, l.gridLeft - 1, l.gridTop + 1).hit);
  EXPECT_FALSE(HitTest(l, d, l.gridLeft + 1, l.gridTop - 1).hit);
  EXPECT_FALSE(HitTest(l, d, l.ColumnRight(d.visibleColumns - 1) + 1, l.gridTop + 1).hit);
  // The line under the grid: the denominator, only under the last visible column.
  int32_t below = l.RowTop(d.visibleRows) + 1;
  GridHit denominator = HitTest(l, d, l.ColumnRight(d.visibleColumns - 1) - 1, below);
  EXPECT_TRUE(denominator.hit && denominator.denominator);
  // The denominator is reported as the row after the last one, the same row number EditEntry takes
  // for it.
  EXPECT_EQ(denominator.row, 40);
  EXPECT_FALSE(HitTest(l, d, l.gridLeft + 1, below).hit);
  EXPECT_FALSE(HitTest(l, d, l.gridLeft + 1, l.RowTop(d.visibleRows + 1) + 1).hit);

  // A real matrix has no denominator, so the same spot under its last column hits nothing.
  MatrixDocument real = Doc(mkReal, 40, 40);
  GridLayout r = ComputeGridLayout(real, Cells, 1000, 600, 14);
  EXPECT_FALSE(
      HitTest(r, real, r.ColumnRight(real.visibleColumns - 1) - 1, r.RowTop(real.visibleRows) + 1)
          .hit);
}

}  // namespace
}  // namespace tabulo
