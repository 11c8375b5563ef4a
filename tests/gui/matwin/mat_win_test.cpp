/*
 * Drives matrix windows through clicks and numbered commands and compares the document, the window
 * and the written files afterwards. A test stores a matrix, takes its window and shows it at a
 * size, because click points and page lengths come from the resulting layout. Answers are prepared
 * before the click or command that asks for them: typed entries in an EditBoxDriver, prompt fields
 * and file paths in the scripted lists, and real dialogs through WhenModal. Edits reach the
 * document, and command 98 takes them back step by step.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <cstdio>
#include <filesystem>
#include "app/message_table.h"
#include "core/documents/matrix_file.h"

#include "gui/frame/frame_fixture.h"
#include "gui/matwin/mat_win.h"
#include "gui/toolkit/t_dlg.h"
#include "gui/toolkit/text_win.h"

namespace tabulo {
namespace {

using test::EditBoxDriver;

class MatWinTest : public test::FrameTest {
 protected:
  // The centre of entry (row, column) of the view, in grid coordinates.
  static QPoint EntryPoint(TMatWin& w, int32_t row, int32_t column) {
    // Row and column count from 0 in the whole matrix, while the layout counts from the first
    // visible one: with firstRow 3, row 5 is the view's row 2. ColumnRight gives a right edge,
    // hence half a width is taken off.
    const GridLayout& l = w.layout();
    MatrixDocument& d = w.document();
    return {l.ColumnRight(column - d.firstColumn) - l.columnWidth / 2,
            l.RowTop(row - d.firstRow) + l.rowHeight / 2};
  }
  // The entry must be in view, since nothing is scrolled here. A right click starts a chain of
  // edits, a left click edits one entry.
  static void Click(TMatWin& w, int32_t row, int32_t column, bool right = false) {
    QPoint p = EntryPoint(w, row, column);
    w.ClickAt(p.x(), p.y(), right);
  }
  // Reads the real part only; integer matrices are read through num() and denom() instead.
  static Real Entry(MatrixDocument& d, int32_t row, int32_t column) {
    return d.matrix().at(row, column).re;
  }
};

TEST_F(MatWinTest, ThreeByThreeFitsWithoutBarsAndFortyByFortyShowsBoth) {
  MatrixDocument& a = Store(mkReal, 1, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  TMatWin& wa = Window(a);
  ShowAt(wa, 900, 600);
  EXPECT_EQ(wa.windowTitle(), "A");
  EXPECT_TRUE(wa.horizontalBar()->isHidden());
  EXPECT_TRUE(wa.verticalBar()->isHidden());
  test::SavePicture(wa, "matwin_real");

  MatrixDocument& b = Store(mkReal, 2, 40, 40);
  TMatWin& wb = Window(b);
  ShowAt(wb, 600, 400);
  QScrollBar* h = wb.horizontalBar();
  QScrollBar* v = wb.verticalBar();
  EXPECT_EQ(h->objectName(), "293");
  EXPECT_EQ(v->objectName(), "294");
  ASSERT_FALSE(h->isHidden());
  ASSERT_FALSE(v->isHidden());
  // The bar's value is the first visible column, so its end is where the last column just comes
  // into view: with 10 of 40 visible, the maximum is 30.
  EXPECT_EQ(h->maximum(), 40 - b.visibleColumns);
  EXPECT_EQ(v->maximum(), 40 - b.visibleRows);
  // Rows and columns both number 40, so the same total text has to appear twice.
  int totals = 0;
  for (const GridText& t : GridTexts(wb.layout(), b)) totals += t.text == "/40";
  EXPECT_EQ(totals, 2);
  test::SavePicture(wb, "matwin_real_40x40");

  // The bars move the view; the movement commands follow their enablers.
  v->setValue(3);
  EXPECT_EQ(b.firstRow, 3);
  EXPECT_TRUE(wb.CommandEnabled(325));
  // Command 325 goes up one row, from 3 to 2.
  wb.RunCommand(325);
  EXPECT_EQ(b.firstRow, 2);
  EXPECT_FALSE(wb.CommandEnabled(322));
  // Running a command whose enabler says no must leave the view at column 0 and not push it to -1.
  wb.RunCommand(322);
  EXPECT_EQ(b.firstColumn, 0);
  wb.RunCommand(323);
  EXPECT_EQ(b.firstColumn, 1);
  // The link works both ways: a command that moves the view also moves the bar.
  EXPECT_EQ(h->value(), 1);
  h->setValue(h->maximum());
  EXPECT_FALSE(wb.CommandEnabled(323));
}

TEST_F(MatWinTest, LeftClickEditsOneEntryWithTheTypedCalculation) {
  MatrixDocument& a = Store(mkReal, 1, 2, 2, {1, 2, 3, 4});
  TMatWin& w = Window(a);
  ShowAt(w, 700, 400);
  // Cleared first, so that the flag found set below can only come from the edit.
  a.changed = false;
  EditBoxDriver driver({"1/4 + 2"});
  Click(w, 1, 0);
  EXPECT_EQ(driver.initialTexts.size(), 1u);
  // 1/4 + 2 is 2.25, which binary floating point holds exactly, so plain equality will do.
  EXPECT_EQ(Entry(a, 1, 0), Real(2.25));
  EXPECT_TRUE(a.changed);
  EXPECT_FALSE(a.editing);
  EXPECT_TRUE(w.CommandEnabled(98));

  // A text that is no number: the parser's message, the entry kept.
  EditBoxDriver bad({"2 +"});
  Click(w, 0, 0);
  EXPECT_EQ(scripted.Errors().back(), kInconsistent);
  EXPECT_EQ(Entry(a, 0, 0), 1);
}

TEST_F(MatWinTest, RightClickChainsInBothOrdersAndEscapeEndsIt) {
  MatrixDocument& a = Store(mkReal, 1, 2, 2);
  TMatWin& w = Window(a);
  ShowAt(w, 700, 400);
  {
    EditBoxDriver driver({"1", "2", "3", "4"}, &w);
    Click(w, 0, 0, true);
    EXPECT_EQ(driver.titles.size(), 4u);
    for (const std::string& t : driver.titles) EXPECT_EQ(t, MessageTable(611));
  }
  // Column by column: (1,1), (2,1), (1,2), (2,2).
  EXPECT_EQ(Entry(a, 0, 0), 1);
  EXPECT_EQ(Entry(a, 1, 0), 2);
  EXPECT_EQ(Entry(a, 0, 1), 3);
  EXPECT_EQ(Entry(a, 1, 1), 4);
  // The chain ends by itself after the last entry, and the window gets its own title back.
  EXPECT_FALSE(a.chainRunning);
  EXPECT_EQ(w.windowTitle(), "A");

  // Command 601 switches the chain to advance along the row, so 5 and 6 fill the first row before
  // 7 and 8 fill the second.
  w.RunCommand(601);
  EXPECT_FALSE(a.columnAdvance);
  EXPECT_FALSE(w.CommandAction(601)->isChecked());
  {
    EditBoxDriver driver({"5", "6", "7", "8"});
    Click(w, 0, 0, true);
  }
  EXPECT_EQ(Entry(a, 0, 0), 5);
  EXPECT_EQ(Entry(a, 0, 1), 6);
  EXPECT_EQ(Entry(a, 1, 0), 7);
  EXPECT_EQ(Entry(a, 1, 1), 8);

  {
    // The third answer is there to be left over: only two boxes may open, and entry (0, 1) keeps
    // the 6 from the chain before.
    EditBoxDriver driver({"9", EditBoxDriver::kEscape, "10"});
    Click(w, 0, 0, true);
    EXPECT_EQ(driver.initialTexts.size(), 2u);
  }
  EXPECT_EQ(Entry(a, 0, 0), 9);
  EXPECT_EQ(Entry(a, 0, 1), 6);
  EXPECT_FALSE(a.chainRunning);
  EXPECT_EQ(w.windowTitle(), "A");
}

TEST_F(MatWinTest, ChainMovesTheViewOnByAPage) {
  MatrixDocument& a = Store(mkReal, 1, 40, 2);
  TMatWin& w = Window(a);
  ShowAt(w, 600, 300);
  const int32_t page = a.visibleRows;
  ASSERT_LT(page, 40);
  // One answer more than fits on a page: with 8 visible rows, eight answers fill rows 0 to 7 and
  // the ninth goes to row 8. The view then starts at row 8, a whole page on and not a single row.
  std::vector<std::string> answers(size_t(page + 1), "1");
  answers.push_back(EditBoxDriver::kEscape);
  EditBoxDriver driver(answers);
  Click(w, 0, 0, true);
  EXPECT_EQ(a.firstRow, page);
  EXPECT_EQ(Entry(a, page, 0), 1);
}

TEST_F(MatWinTest, IntegerDenominatorLineAndANegativeDenominator) {
  MatrixDocument& a = Store(mkInteger, 1, 2, 2, {1, -2, 3, 0});
  TMatWin& w = Window(a);
  ShowAt(w, 700, 400);
  test::SavePicture(w, "matwin_integer");
  const GridLayout& l = w.layout();
  EditBoxDriver driver({"-3"});
  // The denominator is drawn just below the last visible row, at the right end of the last visible
  // column.
  w.ClickAt(l.ColumnRight(a.visibleColumns - 1) - 2, l.RowTop(a.visibleRows) + 2, true);
  EXPECT_EQ(driver.initialTexts.size(), 1u);
  EXPECT_FALSE(a.chainRunning);  // the denominator never starts a chain
  // The stored denominator stays positive, so the sign moves to the numerators: 1 over -3 becomes
  // -1 over 3, and -2 becomes 2.
  EXPECT_EQ(BigToString(a.matrix().denom()), "3");
  EXPECT_EQ(BigToString(a.matrix().num(0, 0)), "-1");
  EXPECT_EQ(BigToString(a.matrix().num(0, 1)), "2");

  EditBoxDriver zero({"0"});
  w.ClickAt(l.ColumnRight(a.visibleColumns - 1) - 2, l.RowTop(a.visibleRows) + 2, false);
  EXPECT_EQ(scripted.Errors().back(), kDivisionByZero);
  EditBoxDriver signs({"--"});
  Click(w, 1, 1);
  EXPECT_EQ(scripted.Errors().back(), kCannotCompute);  // no number
}

TEST_F(MatWinTest, ComplexWindowPicture) {
  MatrixDocument& a = Store(mkComplex, 1, 3, 2, {1, -2, 3, 4, 5, 6});
  TMatWin& w = Window(a);
  ShowAt(w, 800, 400);
  test::SavePicture(w, "matwin_complex");
  EXPECT_EQ(a.visibleColumns, 2);
}

TEST_F(MatWinTest, StructuralEditsAndUndoThroughTheCommands) {
  MatrixDocument& a = Store(mkReal, 1, 4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
  TMatWin& w = Window(a);
  ShowAt(w, 700, 400);
  // A copy, not a reference, so that it keeps the entries the undos are measured against.
  const TMatData before = a.matrix();

  // Of the four rows only the last one, 7 and 8, is left.
  scripted.fieldAnswers.push_back({"3", "1"});
  w.RunCommand(607);
  ASSERT_EQ(a.matrix().rows, 1);
  EXPECT_EQ(Entry(a, 0, 0), 7);
  EXPECT_EQ(a.visibleRows, 1);
  EXPECT_FALSE(w.CommandEnabled(607));  // one row left
  EXPECT_FALSE(w.CommandEnabled(610));
  w.RunCommand(98);
  EXPECT_EQ(a.matrix().entries, before.entries);
  EXPECT_EQ(a.visibleRows, 4);

  // The matrix is replaced by a 3 by 3 one starting with 0, which is the first of three steps to
  // undo.
  scripted.fieldAnswers.push_back({"3", "3"});
  w.RunCommand(604);
  EXPECT_EQ(a.matrix().rows, 3);
  EXPECT_EQ(Entry(a, 0, 0), 0);
  scripted.fieldAnswers.push_back({"2", "3"});  // rows 2 and 3 swap
  w.RunCommand(610);
  scripted.fieldAnswers.push_back({"4"});  // a fourth column
  w.RunCommand(612);
  EXPECT_EQ(a.matrix().cols, 4);
  scripted.fieldAnswers.push_back({"0", "2"});
  w.RunCommand(609);
  EXPECT_EQ(scripted.Errors().back(), kOutOfRange);
  scripted.fieldAnswers.push_back({"1", "4"});
  w.RunCommand(608);
  EXPECT_EQ(scripted.Errors().back(), kAtLeastOne);
  // Three undos match the three commands that succeeded: 604, 610 and 612. The two refused ones
  // must add no step, or the original would not be reached here.
  for (int i = 0; i < 3; ++i) w.RunCommand(98);
  EXPECT_EQ(a.matrix().rows, 4);
  EXPECT_EQ(a.matrix().entries, before.entries);
  EXPECT_FALSE(w.CommandEnabled(98));
}

TEST_F(MatWinTest, FiveEditsAndFiveUndosGiveBackTheMatrix) {
  MatrixDocument& a = Store(mkReal, 1, 2, 3, {1, 2, 3, 4, 5, 6});
  TMatWin& w = Window(a);
  ShowAt(w, 700, 400);
  const TMatData before = a.matrix();
  {
    // The chain goes down the columns: 10 and 20 fill the first, 30 and 40 the second, and 50
    // lands in (0, 2).
    EditBoxDriver driver({"10", "20", "30", "40", "50", EditBoxDriver::kEscape});
    Click(w, 0, 0, true);
  }
  EXPECT_EQ(Entry(a, 0, 2), 50);
  // Each entry of a chain is an undo step of its own, so five undos are needed and not one.
  for (int i = 0; i < 5; ++i) w.RunCommand(98);
  EXPECT_EQ(a.matrix().entries, before.entries);
}

TEST_F(MatWinTest, MinusGlyphFormatHideAndTextExport) {
  MatrixDocument& a = Store(mkReal, 1, 2, 2, {-1, 2, 3, 4});
  TMatWin& w = Window(a);
  ShowAt(w, 700, 400);

  // The answer is a character code: 45 is the minus sign in ASCII, while 300 below is beyond a
  // single byte and is refused.
  scripted.fieldAnswers.push_back({"45"});
  w.RunCommand(92);
  EXPECT_TRUE(a.format.minusGlyphOn);
  EXPECT_EQ(a.format.minusGlyph, '-');
  EXPECT_TRUE(w.CommandAction(92)->isChecked());
  scripted.fieldAnswers.push_back({"300"});
  w.RunCommand(92);
  EXPECT_EQ(scripted.Errors().back(), kOutOfRange);
  // An answer without fields leaves the glyph switched off.
  scripted.fieldAnswers.push_back({});
  w.RunCommand(92);
  EXPECT_FALSE(a.format.minusGlyphOn);

  // The format dialog of a real window has decimals, width and scientific notation.
  test::WhenModal([](QWidget& d) {
    EXPECT_NE(ControlById(&d, 271), nullptr);
    SetControlText(&d, 211, "2");
    SetControlText(&d, 212, "9");
    Control<QAbstractButton>(&d, 1)->click();
  });
  w.RunCommand(105);
  EXPECT_EQ(a.format.decimals, 2);
  EXPECT_EQ(a.format.fieldWidth, 9);

  w.RunCommand(603);
  TPreTextWin* text = w.exportWindow();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isVisible());
  EXPECT_EQ(FromQt(text->windowTitle()), MessageTable(213) + " A");

  // Hiding is neither an edit nor a save: the flag set here must survive it, while the export
  // window disappears together with its matrix window.
  a.changed = true;
  w.RunCommand(357);
  EXPECT_TRUE(a.hidden);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(text->isVisible());
  EXPECT_TRUE(a.changed);
}

TEST_F(MatWinTest, SaveAndSaveAsWriteTheFileAndKeepTheLetterAsTitle) {
  MatrixDocument& a = Store(mkReal, 1, 2, 2, {1, 2, 3, 4});
  TMatWin& w = Window(a);
  const std::string path = testing::TempDir() + "saved_a.fma";
  // A file left by an earlier run would make the existence check below pass without any saving.
  std::remove(path.c_str());
  scripted.savePaths.push_back(path);
  w.RunCommand(57);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(a.changed);
  EXPECT_TRUE(a.nameConfirmed);
  EXPECT_EQ(w.windowTitle(), "A");
  EXPECT_EQ(FromQt(w.notesWindow()->windowTitle()), MessageTable(93) + " [saved_a]");
  // "Salvar" again writes without a dialog; "Salvar Como" asks, and a cancel writes nothing.
  a.changed = true;
  w.RunCommand(57);
  EXPECT_FALSE(a.changed);
  a.changed = true;
  // The empty path stands for a cancelled dialog.
  scripted.savePaths.push_back("");
  w.RunCommand(58);
  EXPECT_TRUE(a.changed);

  // A display window saves under the filter of the kind it shows.
  TMatWin& echelon = frame->echelonDisplayWindow();
  frame->RunCommand(402);
  scripted.savePaths.push_back(testing::TempDir() + "ech.ima");
  echelon.RunCommand(57);
  EXPECT_EQ(echelon.document().fileDialog.defaultExtension, "ima");
  EXPECT_TRUE(std::filesystem::exists(testing::TempDir() + "ech.ima"));
}

TEST_F(MatWinTest, NotesFollowTheDocumentAndTheUsersTyping) {
  MatrixDocument& a = Store(mkReal, 1, 2, 2);
  TMatWin& w = Window(a);
  a.notes = "A + B";
  // Notes set directly in the document reach the notes window only through Refresh; text typed
  // there goes to the document at once, as checked further down.
  w.Refresh();
  ASSERT_NE(w.notesWindow(), nullptr);
  EXPECT_EQ(w.notesWindow()->textCopy(), "A + B");
  a.changed = false;
  w.RunCommand(75);
  EXPECT_TRUE(w.notesWindow()->isVisible());
  w.notesWindow()->control()->setPlainText("minha nota");
  EXPECT_EQ(a.notes, "minha nota");
  EXPECT_TRUE(a.changed);
}

// Where the window of A was when saved is where the window of C opens, with A's background and
// font; the file holds the real rectangle.
TEST_F(MatWinTest, TheWindowRectangleTravelsThroughTheFile) {
  MatrixDocument& a = Store(mkReal, 1, 2, 2, {1, 2, 3, 4});
  // Takes the letter B, so that the opened file has to go to the third place, C.
  Store(mkReal, 2, 1, 1);
  TMatWin& wa = Window(a);
  ShowAt(wa, 400, 300);
  const QRect placed(61, 52, 480, 300);
  wa.setGeometry(placed);
  // Lets the pending move and resize events arrive before the rectangle is saved.
  test::Settle();
  a.settings.colourIndices[0] = 5;
  a.settings.pointSizes[0] = 15;
  wa.Refresh();
  const std::string path = testing::TempDir() + "placed.fma";
  std::filesystem::remove(path);
  scripted.savePaths.push_back(path);
  wa.RunCommand(58);
  MatrixFile file;
  // Reading the file directly checks what was saved apart from how a window later uses it.
  ASSERT_EQ(ReadMatrixFile(path, mkReal, file), kOk);
  EXPECT_EQ(QRect(file.header.placement.left, file.header.placement.top,
                  file.header.placement.width, file.header.placement.height),
            placed);

  scripted.openPaths.push_back(path);
  model.OpenMatrixCommand();
  MatrixDocument* c = model.workspace().At(mkReal, 3);
  ASSERT_NE(c, nullptr);
  TMatWin& wc = Window(*c);
  test::Settle();
  EXPECT_TRUE(wc.isVisible());
  EXPECT_EQ(wc.geometry(), placed);
  EXPECT_EQ(wc.Background(), wa.Background());
  EXPECT_EQ(wc.SlotFont(0), wa.SlotFont(0));
  // The placement from the file is used once, for the first opening, and the flag is then cleared.
  EXPECT_FALSE(c->placeFromFile);
  std::filesystem::remove(path);
}

// Margins set in a matrix window belong to its document: the file keeps them, and the window a
// file opens into shows them again.
TEST_F(MatWinTest, MarginsTravelThroughTheFile) {
  MatrixDocument& a = Store(mkReal, 1, 1, 1, {1});
  TMatWin& wa = Window(a);
  test::WhenModal([&](QWidget& d) {
    SetControlText(&d, 213, "5.08");  // left margin, two inches
    SetControlText(&d, 214, "3.81");  // top margin, an inch and a half
    static_cast<TDlg&>(d).Command(1);
  });
  wa.RunCommand(304);
  const std::string path = testing::TempDir() + "margins.fma";
  std::filesystem::remove(path);
  scripted.savePaths.push_back(path);
  wa.RunCommand(58);
  MatrixFile file;
  ASSERT_EQ(ReadMatrixFile(path, mkReal, file), kOk);
  // The dialog takes centimetres and the file holds inches: 5.08 / 2.54 is 2 and 3.81 / 2.54 is
  // 1.5, compared with a tolerance because the division may round.
  EXPECT_NEAR(double(file.header.print.values[1]), 2.0, 1e-9);
  EXPECT_NEAR(double(file.header.print.values[2]), 1.5, 1e-9);
  EXPECT_TRUE(file.header.print.option1) << "a matrix window keeps its border line";

  scripted.openPaths.push_back(path);
  model.OpenMatrixCommand();
  MatrixDocument* b = model.workspace().At(mkReal, 2);
  ASSERT_NE(b, nullptr);
  // The checks inside the action run only if a dialog opens; without this flag the test would pass
  // when none did.
  bool shown = false;
  test::WhenModal([&](QWidget& d) {
    shown = true;
    EXPECT_EQ(ControlText(&d, 213), "5.08");
    EXPECT_EQ(ControlText(&d, 214), "3.81");
    static_cast<TDlg&>(d).Command(2);
  });
  Window(*b).RunCommand(304);
  EXPECT_TRUE(shown);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace tabulo
