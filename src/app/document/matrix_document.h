#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/document/integer_view.h"
#include "app/document/text_output.h"
#include "app/document/undo_record.h"
#include "app/host.h"
#include "app/toolkit/document_fields.h"
#include "core/documents/settings_block.h"
#include "core/documents/window_header.h"
#include "core/matrix/entry_format.h"
#include "core/matrix/matrix.h"

// What a matrix window holds and does apart from drawing: the matrix, its number format, the
// view's scroll position, entry editing with the continuous-edit chain, the structural edits and
// their unlimited undo, notes, file name and marks. The GUI draws it; the console prints it.
namespace tabulo {

class MatrixDocument {
 public:
  // A document of letter 1..26 (0: no letter) holding `matrix`.
  MatrixDocument(int letter, TMatData matrix);

  int letter() const { return letter_; }
  MatKind kind() const { return matrix_.kind; }
  const TMatData& matrix() const { return matrix_; }

  // Number format.
  EntryFormat format;
  bool scientific = false;
  // Display windows (linear programming, echelon, row operations) set this.
  bool displayWindow = false;
  int32_t highlightRow = -1;
  int32_t highlightColumn = -1;
  // Option "Col por col autoavanço".
  bool columnAdvance = true;
  // What the grid of an integer document shows (the window's view only; never stored).
  IntegerView integerView = IntegerView::kNumerators;

  // The value of Z in typed entries, and the root tolerance of the report (both kept per window).
  TCplx zValue = CplxZero;
  Real rootTol = 1e-7L;

  // What the window stores in its files besides the matrix: placement, print values, fonts,
  // text colours, colour roles (role 0 the background, 4 the highlight, 9 the borders) and the
  // palette.
  WindowFileHeader window;
  WindowSettingsBlock settings;
  int backgroundIndex() const { return settings.colourIndices[0]; }
  // Sets the colour roles of a new window: the background from the letter (27, white, when
  // asked or without a letter), highlight and borders black.
  void InitColours(bool whiteBackground);
  // The open and save dialogs' state for this document's kind.
  FileDialogState fileDialog;
  // The text window that receives the text export and the report.
  TextOutput exportWindow{"", "semnome.txt", ""};

  // Marks and texts.
  bool changed = false;
  bool nameConfirmed = false;
  bool hidden = false;
  std::string fileName;
  std::string notes;
  std::string title;
  // Where its window finds what it shows and edits of the document: the fonts and colours, the
  // header's print values and placement, the dialogs' state, the file name and the marks.
  DocumentFieldRefs windowFields() {
    return {settings, window.print, window.placement, fileDialog,
            fileName, changed,      nameConfirmed,    hidden};
  }

  // The entry text as the grid shows it; index rows * cols is the integer denominator.
  std::string EntryText(int64_t index) const { return FormatEntry(matrix_, index, format); }
  // The text an entry's edit box starts with: the grid's text, except that an integer entry is
  // its whole value (a reduced fraction such as 3/2 over a denominator other than 1), so that
  // confirming the text unchanged keeps the value.
  std::string EditText(int64_t index) const;
  // Sets the field width from the entries (integer: 8; real and complex: from the widest integer
  // part at the current decimals).
  void AutoFieldWidth();

  // The number-format dialog's checks and rules: decimals 0..15 (real and complex only; integer
  // windows have no decimals field), field width 3..60 and, with decimals, at least
  // decimals + 2 (else kInconsistent); then the width is raised to decimals + 2, or + 9 with
  // scientific notation. kOk, kInconsistent or kOutOfRange (nothing changed).
  Status ApplyFormat(int decimals, int fieldWidth, bool scientific);
  // The minus-glyph dialog: a code of 32..255 turns the option on with that glyph, anything else
  // gives kOutOfRange and changes nothing; SwitchMinusGlyphOff is its cancel.
  Status SetMinusGlyph(int code);
  void SwitchMinusGlyphOff() { format.minusGlyphOn = false; }

  // Replaces the matrix (same kind), scrolls to the top left and marks the document changed.
  // The undo stack stays: its records apply to what they saved.
  void ReplaceMatrix(TMatData matrix);

  // --- view, set by the front end's layout ---
  int32_t firstRow = 0;
  int32_t firstColumn = 0;
  int32_t visibleRows = 1;
  int32_t visibleColumns = 1;
  // Keeps the first row and column within the matrix for the visible counts.
  void ClampView();
  // Set when the size or format changed; the front end clears it after measuring.
  bool layoutDirty = true;

  // --- entry editing ---
  // Reads `text` typed into entry (row, column); row == rows edits the integer denominator.
  // Returns 0 or the message number to show. Texts are calculations of one number. In integer
  // documents the number is read exactly and is the value of the entry (1.5, 2/3, 1e3, 7): the
  // common denominator becomes the least common multiple of the old one and the value's, the
  // other numerators are scaled to keep their fractions, and one undo record restores all; the
  // denominator's text is the denominator's value. A text that gives no number there is
  // kCannotCompute.
  Status EditEntry(int32_t row, int32_t column, const std::string& text);
  bool editing = false;
  // The continuous-edit chain: Start at an entry, then after each successful edit Advance()
  // moves to the next target (false when the chain ends). A failed edit or Escape ends it.
  bool chainRunning = false;
  int32_t nextRow = 0;
  int32_t nextColumn = 0;
  void StartChain(int32_t row, int32_t column);
  bool AdvanceChain();
  void StopChain() { chainRunning = false; }

  // --- structural edits: numbers are 1-based as the user types them; each returns 0 or the
  // message number, and leaves the matrix unchanged on failure ---
  Status Resize(int32_t rows, int32_t columns);
  Status DeleteRows(int32_t from, int32_t to);
  Status DeleteColumns(int32_t from, int32_t to);
  Status InsertRow(int32_t at);
  Status InsertColumn(int32_t at);
  Status SwapRows(int32_t a, int32_t b);
  Status SwapColumns(int32_t a, int32_t b);

  // --- files ---
  // Writes the document to path: kOk (name confirmed, unchanged) or kCannotSave.
  Status WriteTo(const std::string& path);
  // Reads a matrix file of the document's kind in place of its matrix: kOk (unchanged, name
  // confirmed, the window rectangle read and placeFromFile set), kCannotOpen or kNoMemory;
  // nothing changes on failure.
  Status ReadFrom(const std::string& path);
  // Set by a successful read: the front end places the window by the rectangle read (when it
  // fits the screen) before showing it, and clears the mark. The front end keeps `window`'s
  // rectangle current as the window moves, so that saving writes where the window is.
  bool placeFromFile = false;
  // "Salvar": writes under the confirmed name, else asks for one (and before replacing an
  // existing file); message 12 on failure. True when saved.
  bool Save(Host& host);
  // The save-changes question "salvar mudanças para NAME?": true when the caller may go on.
  bool AskSaveChanges(Host& host);

  // --- undo ---
  bool CanUndo() const { return !undo_.empty(); }
  size_t UndoDepth() const { return undo_.size(); }
  void Undo();

 private:
  // Saves a record of the kind for the current matrix; false when memory runs out.
  bool PushUndo(UndoKind kind, int32_t first, int32_t second);
  // Every change ends here: back to the top left, marked changed, and (when the size or format
  // changed) the front end is told to measure again.
  void Relayout(bool recomputeLayout);
  Status EditInteger(int32_t row, int32_t column, const std::string& text);
  Status SetDenominator(TBigInt value);
  Status SetEntryValue(int32_t row, int32_t column, const TBigInt& p, const TBigInt& q);
  Status SetDenominatorValue(const TBigInt& p, const TBigInt& q);
  Status EditScalar(int32_t row, int32_t column, const std::string& text);

  int letter_;
  TMatData matrix_;
  std::vector<UndoRecord> undo_;  // newest last
};

}  // namespace tabulo
