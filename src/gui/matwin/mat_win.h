#pragma once
#include <string>

#include "app/document/grid_layout.h"
#include "gui/toolkit/companion_windows.h"
#include "gui/toolkit/file_msg_win.h"
#include "gui/toolkit/font_slots.h"
#include "gui/toolkit/offscreen_picture.h"
#include "gui/toolkit/window_colours.h"

class QScrollBar;

// The matrix window: a view of one matrix document, whose fonts, colours, print values,
// placement and marks it edits in place. It draws the grid with row and column numbers into an
// off-screen picture, scrolls, opens the edit box over a clicked entry (once, or as a continuous
// chain), and runs the commands of its menu on the document. A display window (linear
// programming, echelon, row operations) is one over a display document: menu "LPMENU", its own
// help text, the document's title as caption, the highlighted cell and the steps commands.
namespace tabulo {

class MatFrame;
class MatrixDocument;
class TPreTextWin;
class TColWin;
struct TextOutput;

class TMatWin : public TFileMsgWin {
  Q_OBJECT

 public:
  // A matrix window over a lettered document.
  TMatWin(MatFrame& model, MatrixDocument& document, QWidget* parent);
  // A display window; `helpName` is the display's own help text ("LPHELP", "ECHHELP",
  // "OPERHELP").
  TMatWin(MatFrame& model, MatrixDocument& document, const std::string& helpName, QWidget* parent);
  ~TMatWin() override;

  MatrixDocument& document() { return doc_; }
  TPreTextWin* helpWindow() const { return companions_.help(); }
  TPreTextWin* exportWindow() const { return companions_.exportWindow(); }
  TPreTextWin* notesWindow() const { return companions_.notes(); }
  TColWin* colourWindow() const { return companions_.colours(); }
  QFont SlotFont(int slot) const { return fonts_.SlotFont(slot); }
  QColor Background() const { return colours_.Background(); }
  QColor RoleColour(int role) const { return colours_.RoleColour(role); }
  const QPixmap& picture() const { return picture_.pixmap(); }
  // The grid is drawn again at the next paint.
  void MarkPictureDirty() { picture_.MarkDirty(); }
  const GridLayout& layout() const { return layout_; }
  QWidget* gridArea() const { return grid_; }
  QScrollBar* horizontalBar() const { return hbar_; }
  QScrollBar* verticalBar() const { return vbar_; }

  // Measures the grid for the current client size, font and format, and updates the scroll
  // bars.
  void ComputeLayout();
  // Draws the whole client picture.
  void PaintGrid(QPainter& painter);
  // Takes over what the model changed in the document: size and format (new layout), notes,
  // colours, title, marks; then repaints.
  void Refresh();

  // The mouse rule: a left click edits the entry under (x, y) of the grid area once, a right
  // click starts the continuous chain there.
  void ClickAt(int x, int y, bool right);
  // Opens the edit box over entry (row, column) (row == rows: the integer denominator) and,
  // while a chain runs, the following boxes.
  void EditEntry(int32_t row, int32_t column);

  // Puts a text the model produced into the export text window and shows it.
  void ShowText(const TextOutput& text);

  // The caption: the letter, or "Esc cancela autoavanço" while a chain runs; a display
  // window's title.
  std::string TitleText() const;
  void SetTitle(bool saving, const std::string& suffix = std::string()) override;

  bool Save() override;
  bool AskSaveChanges() override;
  void Hide() override;
  void ShowHelp(const std::string& name, const std::string& topic) override;
  WindowFormat CurrentFormat() const override;
  Status ApplyFormat(int decimals, int fieldWidth, bool scientific) override;
  void FormatChanged() override;
  void FontChanged(int slot) override;
  void ColourRoleChanged(int role) override;
  void UpdateMenuChecks();
  bool CommandEnabled(int id) override;
  void Command(int id) override;

 protected:
  MatFrame& model_;
  MatrixDocument& doc_;

  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class GridArea;
  TMatWin(MatFrame& model, MatrixDocument& document, QWidget* parent, const std::string& menu,
          const std::string& helpName);
  // The display window's own commands: true when `id` was one.
  bool DisplayCommand(int id);
  // One box over an entry: true when the text was taken (the chain may go on).
  bool EditOnce(int32_t row, int32_t column);
  void Repaint();
  // Draws the highlighted entry of a display window on a cell of the highlight colour.
  void PutHighlighted(QPainter& painter, const GridText& text, const QColor& ink,
                      const QColor& background);
  void Scroll(int columns, int rows);
  // Places the window by the document's stored rectangle when the document came from a file
  // and the rectangle fits the screen, else at a random place.
  void PlaceAtStart();
  // Copies the window's rectangle into the document's header.
  void RecordPlacement();
  void SyncNotes();

  FontSlots fonts_{*this};
  WindowColours colours_{*this};
  OffscreenPicture picture_;
  CompanionWindows companions_{*this};
  QWidget* grid_;
  QScrollBar* hbar_;
  QScrollBar* vbar_;
  GridLayout layout_;
  const bool display_;
  bool updatingBars_ = false;
  bool settingNotes_ = false;
  int32_t editPosition_[2] = {-1, -1};
};

}  // namespace tabulo
