/*
 * Runs the commands that resize a matrix, insert, delete or swap its rows and columns, and set its
 * minus glyph, against a scripted host in place of real dialogs. Each test queues the answers in
 * the order the commands will ask, runs the commands on a small matrix, and then checks their
 * results, the matrix and the errors shown. The host also keeps what each dialog was opened with,
 * so presets and prompts can be checked even when the dialog is cancelled. An empty answer stands
 * for cancel.
 */
#include "app/document/structure_commands.h"

#include <gtest/gtest.h>

#include "app/message_table.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

// Records what each field dialog was opened with.
class PresetHost : public test::ScriptedHost {
 public:
  struct Asked {
    std::string templateName, title;
    std::vector<std::string> prompts, presets;
  };
  std::vector<Asked> asked;

  int AskFields(const std::string& templateName, const std::string& title,
                const std::vector<std::string>& prompts, std::vector<std::string>& fields,
                int maxLength) override {
    // The record is made before the base class runs, because fields carries the presets in and the
    // scripted answers out.
    asked.push_back({templateName, title, prompts, fields});
    return ScriptedHost::AskFields(templateName, title, prompts, fields, maxLength);
  }
};

// Fills the matrix row by row with 1, 2, 3 and so on, so a value tells where it came from: in a 4
// by 2 matrix the last row is 7, 8.
MatrixDocument Doc(int32_t rows, int32_t cols) {
  TMatData m;
  MakeMatrix(m, mkReal, rows, cols);
  for (int64_t i = 0; i < m.count(); ++i) m.entries[size_t(i)].re = Real(i + 1);
  return MatrixDocument(1, std::move(m));
}

TEST(StructureCommands, DialogsOpenWithTheirPresets) {
  struct Case {
    bool (*command)(Host&, MatrixDocument&);
    const char* templateName;
    std::vector<std::string> presets;
    int promptEntry;  // one-input prompts; 0 for the templates' own labels
  } cases[] = {
      {ResizeCommand, "DIMENS", {"3", "4"}, 0},        {DeleteRowsCommand, "DELROW", {"1", "2"}, 0},
      {DeleteColumnsCommand, "DELCLM", {"4", "4"}, 0}, {SwapRowsCommand, "SWAPROWS", {"1", "2"}, 0},
      {SwapColumnsCommand, "SWAPCLMS", {"1", "2"}, 0}, {InsertRowCommand, "ONEINPUT", {"2"}, 103},
      {InsertColumnCommand, "ONEINPUT", {"2"}, 102},
  };
  for (const Case& c : cases) {
    PresetHost host;
    // Each case gets a new host and a new 3 by 4 matrix, so the presets do not depend on earlier
    // commands and exactly one dialog is on record.
    MatrixDocument d = Doc(3, 4);
    host.fieldAnswers.push_back({});  // cancel
    EXPECT_FALSE(c.command(host, d)) << c.templateName;
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].templateName, c.templateName);
    EXPECT_EQ(host.asked[0].presets, c.presets) << c.templateName;
    if (c.promptEntry) {
      EXPECT_EQ(host.asked[0].title, MessageTable(5));
      EXPECT_EQ(host.asked[0].prompts, std::vector<std::string>{MessageTable(c.promptEntry)});
    }
    // Cancelling must leave no undo step and show no message.
    EXPECT_FALSE(d.CanUndo());
    EXPECT_TRUE(host.Errors().empty());
  }
}

TEST(StructureCommands, TypedNumbersAreOneBasedAndRefusalsAreShown) {
  PresetHost host;
  MatrixDocument d = Doc(4, 2);
  // One answer for each command below, in order. Text after a number and blanks before it are
  // tolerated: "5x" is read as 5 and " 2" as 2.
  host.fieldAnswers = {{"3", "1"}, {"5x", "1"}, {"2"}, {"9"}, {" 2", "2"}};
  EXPECT_TRUE(DeleteRowsCommand(host, d));  // rows 1 to 3, typed backwards
  EXPECT_EQ(d.matrix().rows, 1);
  EXPECT_EQ(d.matrix().at(0, 0).re, 7);
  EXPECT_FALSE(SwapRowsCommand(host, d));  // 5 is out of range
  // The matrix has one row left, so 2 is one past the end, which inserting accepts.
  EXPECT_TRUE(InsertRowCommand(host, d));  // a new last row
  EXPECT_EQ(d.matrix().rows, 2);
  EXPECT_FALSE(InsertColumnCommand(host, d));
  EXPECT_FALSE(SwapColumnsCommand(host, d));  // the same column twice
  EXPECT_EQ(host.Errors(), (std::vector<Status>{kOutOfRange, kOutOfRange, kOutOfRange}));
}

TEST(StructureCommands, MinusGlyph) {
  PresetHost host;
  MatrixDocument d = Doc(1, 1);
  host.fieldAnswers = {{"45"}};
  EXPECT_TRUE(MinusGlyphCommand(host, d));
  EXPECT_EQ(host.asked[0].presets, std::vector<std::string>{"150"});
  EXPECT_EQ(host.asked[0].title, MessageTable(3));
  EXPECT_EQ(host.asked[0].prompts, std::vector<std::string>{MessageTable(4)});
  EXPECT_TRUE(d.format.minusGlyphOn);
  // The refused codes 31 and 256 leave the glyph as it was: 45, the plain '-'.
  host.fieldAnswers = {{"45"}, {"31"}, {"256"}};
  EXPECT_FALSE(MinusGlyphCommand(host, d));  // the same code again: nothing to redraw
  EXPECT_FALSE(MinusGlyphCommand(host, d));
  EXPECT_FALSE(MinusGlyphCommand(host, d));
  EXPECT_EQ(host.Errors(), (std::vector<Status>{kOutOfRange, kOutOfRange}));
  EXPECT_EQ(d.format.minusGlyph, '-');
  host.fieldAnswers = {{}};
  // Unlike cancelling the structure dialogs, this returns true, because the glyph goes from on to
  // off and the matrix must be redrawn.
  EXPECT_TRUE(MinusGlyphCommand(host, d));  // cancel switches it off
  EXPECT_FALSE(d.format.minusGlyphOn);
}

}  // namespace
}  // namespace tabulo
