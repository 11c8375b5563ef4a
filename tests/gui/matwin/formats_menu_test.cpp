/*
 * Checks the number views of an integer matrix window and the copy of a real matrix into the
 * integer workspace. A test stores a matrix, takes its window and runs commands on it; the texts
 * the grid would draw are then compared, beside the document itself, its notes or the clipboard. A
 * view command changes only what is drawn, so the stored numerators and denominator have to stay
 * as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame/format_commands.h"
#include "app/message_table.h"
#include "gui/frame/frame_fixture.h"

namespace tabulo {
namespace {

class FormatsMenuTest : public test::FrameTest {
 protected:
  // The entry texts the grid draws, row by row.
  static std::vector<std::string> Entries(TMatWin& w) {
    std::vector<std::string> out;
    const MatrixDocument& d = w.document();
    for (int64_t i = 0; i < d.matrix().count(); ++i) out.push_back(GridEntryText(d, i));
    return out;
  }
};

TEST_F(FormatsMenuTest, IntegerWindowShowsFractionsOrDecimalsAndKeepsItsMatrix) {
  MatrixDocument& a = Store(mkInteger, 1, 2, 2, {1, 2, -4, 6});
  TBigInt three;
  BigFromInt(three, 3);
  TMatData m = a.matrix();
  // The numerators stay 1, 2, -4 and 6 over the common denominator 3, so the last entry, 6/3, is
  // shown as 2 in the fractions view.
  m.denom() = three;
  a.ReplaceMatrix(std::move(m));
  TMatWin& w = Window(a);
  ShowAt(w, 500, 300);
  EXPECT_FALSE(w.CommandEnabled(kToIntegerCommand));
  EXPECT_TRUE(w.CommandEnabled(kToRealCommand));

  w.RunCommand(kNumeratorsViewCommand + 1);
  EXPECT_EQ(Entries(w), (std::vector<std::string>{"1/3", "2/3", "-4/3", "2"}));
  test::SavePicture(w, "matwin_integer_fractions");
  w.RunCommand(kDecimalsViewCommand);
  EXPECT_EQ(Entries(w), (std::vector<std::string>{"0.33333", "0.66667", "-1.33333", "2.00000"}));
  test::SavePicture(w, "matwin_integer_decimals");
  // The view is the window's only: the matrix, its edit texts and the exports keep numerators.
  EXPECT_EQ(BigToString(a.matrix().denom()), "3");
  EXPECT_EQ(a.EntryText(0), "1");
  // The decimals view is still on here, yet the copied line holds exact fractions: the export is
  // built from the matrix, not from the drawn texts.
  w.RunCommand(kCopyOneLineCommand);
  EXPECT_EQ(scripted.clipboard, "[1/3 2/3; -4/3 2]\r\n");
  w.RunCommand(kNumeratorsViewCommand);
  EXPECT_EQ(Entries(w), (std::vector<std::string>{"1", "2", "-4", "6"}));
}

TEST_F(FormatsMenuTest, RealWindowCopiesIntoTheIntegerWorkspace) {
  MatrixDocument& a = Store(mkReal, 1, 1, 2, {1, 2});
  TMatWin& w = Window(a);
  EXPECT_TRUE(w.CommandEnabled(kToIntegerCommand));
  EXPECT_FALSE(w.CommandEnabled(kNumeratorsViewCommand));
  w.RunCommand(kToIntegerCommand);
  // The copy lands in the integer workspace under the same place, 1, as the real matrix A.
  MatrixDocument* copy = model.workspace().At(mkInteger, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->notes, MessageTable(2704) + " A " + MessageTable(2705));
}

}  // namespace
}  // namespace tabulo
