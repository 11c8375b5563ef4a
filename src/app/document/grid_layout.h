#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The geometry of a matrix window's grid, apart from any drawing: how many entries fit, where
// rows and columns start, where a click lands and which edit-box template covers an entry.
namespace tabulo {

class MatrixDocument;

struct GridLayout {
  int32_t columnWidth = 0, rowHeight = 0;
  int32_t rowLabelWidth = 0, columnLabelWidth = 0;
  int32_t gridLeft = 0, gridTop = 0;
  int32_t margin = 4;
  int32_t barThickness = 0;
  int32_t clientWidth = 0, clientHeight = 0;
  bool horizontalBar = false, verticalBar = false;

  // The right edge of visible column j (0-based within the view).
  int32_t ColumnRight(int32_t j) const { return gridLeft + (j + 1) * columnWidth; }
  // The top of visible row i.
  int32_t RowTop(int32_t i) const { return gridTop + i * rowHeight; }
  // The line of the column numbers and the totals.
  int32_t BottomLine() const { return clientHeight - rowHeight - barThickness; }
};

// Measures a text in the grid's font: width and height in pixels (CP1252 text).
using TextMeasure = std::function<void(const std::string& text, int32_t& width, int32_t& height)>;

// Fills the layout for a client area and sets the document's visible counts, keeping its first
// row and column inside the matrix. Which scroll bars show follows from the visible counts.
GridLayout ComputeGridLayout(MatrixDocument& d, const TextMeasure& measure, int32_t clientWidth,
                             int32_t clientHeight, int32_t barThickness);

// One text of the picture: its right edge x and top y, and its colour: the entry ink (font
// slot 0, kInk) or a colour role (4 the highlighted entry, 9 numbers, totals and denominator).
struct GridText {
  int32_t x = 0, y = 0;
  std::string text;
  int colourRole = kInk;
  static constexpr int kInk = -1;
};
// Every text of the grid in drawing order: column numbers, entries and row numbers, the integer
// denominator line, and the "/" totals of hidden columns and rows.
std::vector<GridText> GridTexts(const GridLayout& l, const MatrixDocument& d);

// Where a click at (x, y) of the client area lands: an entry (0-based, in the matrix), the
// integer denominator (row == rows), or nothing.
struct GridHit {
  bool hit = false;
  bool denominator = false;
  int32_t row = 0, column = 0;
};
GridHit HitTest(const GridLayout& l, const MatrixDocument& d, int32_t x, int32_t y);

// The edit box laid over an entry: template "EDIT" + width + "X" + height and the offset of its
// left edge from the right edge of the entry's column.
struct EditBoxChoice {
  std::string templateName;
  int32_t offset = 0;
};
EditBoxChoice ChooseEditBox(int32_t columnWidth, int32_t rowHeight);

}  // namespace tabulo
