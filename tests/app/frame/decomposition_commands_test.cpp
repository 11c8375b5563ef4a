// The decomposition commands through the scripted host: the letters dialog, what is stored with
// which notes, the report in the source's text window, and the errors.
#include <gtest/gtest.h>

#include "app/frame/decomposition_messages.h"
#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "resources/named_ids.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

class DecompositionCommands : public testing::Test {
 protected:
  MatrixDocument* At(char letter) {
    return frame.workspace().At(frame.activeKind(), letter - 'A' + 1);
  }
  void StoreInteger(char letter, int32_t rows, int32_t cols, std::vector<int> v) {
    TMatData m;
    MakeMatrix(m, mkInteger, rows, cols);
    for (size_t k = 0; k < v.size(); ++k) BigFromInt(m.integers[k], v[k]);
    frame.StoreMatrix(mkInteger, letter - 'A' + 1, std::move(m));
  }
  test::ScriptedHost host;
  MatFrame frame{host};
};

TEST_F(DecompositionCommands, TheDialogRunsLuAndStoresThreeLettersWithNotes) {
  frame.SwitchMode(2);
  StoreInteger('A', 2, 2, {0, 1, 2, 3});
  host.fieldAnswers.push_back({"A", "p", "L", "U"});  // letters in either case
  frame.DecompositionDialog(DecompositionKind::kLu);
  ASSERT_TRUE(host.Errors().empty());
  ASSERT_NE(At('P'), nullptr);
  EXPECT_EQ(At('P')->notes, MessageTable(msg::kDecompositionNotesP) + "A");
  EXPECT_EQ(At('U')->notes, MessageTable(msg::kDecompositionNotesU) + "A");
  const std::string& report = At('A')->exportWindow.text;
  EXPECT_NE(report.find(MessageTable(msg::kDecompositionExchanges) + "1"), std::string::npos)
      << report;
  // The dialog remembers the letters it was given.
  host.fieldAnswers.push_back({});
  frame.DecompositionDialog(DecompositionKind::kLu);
  EXPECT_NE(host.log.back().find("LETTERS4"), std::string::npos);
}

TEST_F(DecompositionCommands, ErrorsStoreNothing) {
  frame.SwitchMode(2);
  StoreInteger('A', 2, 3, {1, 2, 3, 4, 5, 6});
  struct Case {
    std::vector<std::string> fields;
    DecompositionKind kind;
    Status shown;
  } cases[] = {
      {{"A", "Q", "Q"}, DecompositionKind::kQr, kInconsistent},    // the same result letter twice
      {{"Z", "Q", "R"}, DecompositionKind::kQr, kMatrixNotFound},  // an empty source
      {{"A", "1", "R"},
       DecompositionKind::kQr,
       decomposition_msg::kLetterExpected},                  // not a letter
      {{"A", "V"}, DecompositionKind::kEigen, kNotAMatrix},  // not square
  };
  for (const Case& c : cases) {
    host.log.clear();
    host.fieldAnswers.push_back(c.fields);
    frame.DecompositionDialog(c.kind);
    EXPECT_EQ(host.Errors(), std::vector<Status>{c.shown}) << c.fields[1];
    EXPECT_EQ(At('Q'), nullptr);
    EXPECT_EQ(At('V'), nullptr);
  }
}

TEST_F(DecompositionCommands, SpacesSkipAnEmptyBasisAndSayWhy) {
  frame.SwitchMode(2);
  StoreInteger('A', 2, 2, {1, 2, 3, 4});  // invertible: both null spaces are {0}
  ASSERT_EQ(frame.SpacesCommand(0, 'R' - 'A', 'C' - 'A', 'N' - 'A', 'E' - 'A'), kOk);
  EXPECT_NE(At('R'), nullptr);
  EXPECT_NE(At('C'), nullptr);
  EXPECT_EQ(At('N'), nullptr);
  EXPECT_EQ(At('E'), nullptr);
  EXPECT_NE(At('A')->exportWindow.text.find(MessageTable(msg::kDecompositionEmptyBasis)),
            std::string::npos);
}

}  // namespace
}  // namespace tabulo
