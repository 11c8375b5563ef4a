/*
 * Checks how the frame keeps documents under letters: naming, choice of a free letter,
 * overwriting, calculated results and the questions asked on closing. StoreMatrix is the path by
 * which the tests fill the workspace, and letter 0 lets it choose. Each kind has its own 26
 * letters, and the active mode decides which of them lists and calculations see. StoreMatrix
 * counts letters from 1, Calculate its target from 0. The host's log records questions and errors
 * in order, so the tests can also prove that something was not asked.
 */
#include <gtest/gtest.h>

#include "app/frame/mat_frame.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

// Fills row by row with first, first + 1 and so on. Integer matrices keep their values in
// integers, the other kinds in entries with a zero imaginary part, so the two must not be mixed.
TMatData Filled(MatKind kind, int32_t rows, int32_t cols, int first) {
  TMatData m;
  MakeMatrix(m, kind, rows, cols);
  for (int64_t i = 0; i < m.count(); ++i) {
    if (kind == mkInteger)
      BigFromInt(m.integers[size_t(i)], first + int(i));
    else
      m.entries[size_t(i)] = {Real(first + i), 0};
  }
  return m;
}

class FrameTest : public testing::Test {
 protected:
  test::ScriptedHost host;
  MatFrame frame{host};
};

TEST_F(FrameTest, NewDocumentsAreNamedAndColouredByLetter) {
  frame.SwitchMode(2);
  StoreOutcome out = frame.StoreMatrix(mkInteger, 4, Filled(mkInteger, 2, 2, 1));
  ASSERT_TRUE(out.stored);
  EXPECT_EQ(out.document->fileName, "mat4.ima");
  EXPECT_EQ(out.document->backgroundIndex(), 4);
  EXPECT_TRUE(out.document->changed);
  // A mode counts as used once its workspace holds a matrix; the complex one is still empty at
  // this point.
  EXPECT_TRUE(frame.modeUsed(2));
  EXPECT_FALSE(frame.modeUsed(1));
  frame.ToggleWhiteBackground();
  // A matrix can be stored in a workspace other than the active one: the mode is still integer
  // here. After the toggle the background index is 27 and no longer the letter's number.
  out = frame.StoreMatrix(mkComplex, 26, Filled(mkComplex, 1, 1, 1));
  EXPECT_EQ(out.document->fileName, "mat26.cma");
  EXPECT_EQ(out.document->backgroundIndex(), 27);
  EXPECT_TRUE(host.Errors().empty());
}

TEST_F(FrameTest, FullWorkspaceThenAHiddenLetterIsReused) {
  // Letter 0 takes the next free letter, so 26 calls fill the workspace and the next one finds no
  // room.
  for (int letter = 1; letter <= 26; ++letter)
    ASSERT_TRUE(frame.StoreMatrix(mkReal, 0, Filled(mkReal, 1, 1, letter)).stored);
  StoreOutcome out = frame.StoreMatrix(mkReal, 0, Filled(mkReal, 1, 1, 99));
  EXPECT_EQ(out.status, kNoRoom);
  EXPECT_EQ(host.Errors(), std::vector<Status>{kNoRoom});
  MatrixDocument* k = frame.workspace().At(mkReal, 11);
  // A hidden document gives up its letter when no free one is left, but only after the overwrite
  // question. The document object stays the same, shown again with the new matrix, so pointers to
  // it remain valid.
  k->hidden = true;
  out = frame.StoreMatrix(mkReal, 0, Filled(mkReal, 1, 1, 99));
  EXPECT_TRUE(out.stored);
  EXPECT_EQ(out.document, k);
  EXPECT_FALSE(k->hidden);
  EXPECT_EQ(k->matrix().entries[0].re, 99);
  EXPECT_EQ(host.log.back(), "overwrite -> yes");
}

TEST_F(FrameTest, LetterListsAndEnablersFollowTheActiveMode) {
  EXPECT_FALSE(frame.CalcCommandsEnabled());
  frame.StoreMatrix(mkReal, 3, Filled(mkReal, 1, 1, 1));
  frame.StoreMatrix(mkReal, 1, Filled(mkReal, 1, 1, 1));
  frame.StoreMatrix(mkComplex, 2, Filled(mkComplex, 1, 1, 1));
  // The list is sorted by letter, not by the order of storing, and leaves out the complex B.
  EXPECT_EQ(frame.LetterList(), (std::vector<int>{1, 3}));
  EXPECT_TRUE(frame.HasReportList());
  frame.SwitchMode(2);
  EXPECT_TRUE(frame.LetterList().empty());
  EXPECT_FALSE(frame.CalcCommandsEnabled());
  // Linear programming does not depend on the active workspace having matrices.
  EXPECT_TRUE(frame.LinearProgramEnabled());
  frame.SwitchMode(1);
  EXPECT_EQ(frame.LetterList(), std::vector<int>{2});
  // The report list belongs to real mode: it stays absent here although a complex matrix exists.
  EXPECT_FALSE(frame.HasReportList());
  EXPECT_TRUE(frame.CalcCommandsEnabled());
}

TEST_F(FrameTest, DecliningTheOverwriteKeepsTheMatrix) {
  frame.StoreMatrix(mkReal, 1, Filled(mkReal, 1, 1, 5));
  host.overwriteAnswers = {false};
  StoreOutcome out = frame.StoreMatrix(mkReal, 1, Filled(mkReal, 2, 2, 7));
  EXPECT_FALSE(out.stored);
  // Even when nothing is stored, the outcome points to the document that kept its place, so
  // callers have to test stored and not the pointer.
  EXPECT_EQ(out.document->matrix().rows, 1);
  EXPECT_EQ(out.document->matrix().entries[0].re, 5);
}

TEST_F(FrameTest, CalculateStoresAndLabels) {
  frame.StoreMatrix(mkReal, 1, Filled(mkReal, 2, 2, 1));
  frame.StoreMatrix(mkReal, 2, Filled(mkReal, 2, 2, 10));
  // Target 2 is letter C, which the workspace knows as 3.
  ASSERT_EQ(frame.Calculate(2, "A + B"), kOk);
  MatrixDocument* c = frame.workspace().At(mkReal, 3);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->notes, "A + B");
  EXPECT_EQ(c->matrix().entries[3].re, 4 + 13);
}

TEST_F(FrameTest, CalculateErrorsStoreNothing) {
  frame.StoreMatrix(mkReal, 1, Filled(mkReal, 2, 2, 1));
  struct Case {
    const char* text;
    Status status;
  } cases[] = {{"3", kNotAMatrix}, {"A +", kInconsistent}, {"Q", kNotFound}};
  for (const Case& c : cases) {
    host.log.clear();
    EXPECT_EQ(frame.Calculate(2, c.text), c.status) << c.text;
    EXPECT_EQ(host.Errors(), std::vector<Status>{c.status}) << c.text;
    EXPECT_EQ(frame.workspace().At(mkReal, 3), nullptr) << c.text;
  }
}

// A result above a million entries could be saved but never read back: it is refused before
// the overwrite question, and nothing is stored.
TEST_F(FrameTest, CalculateRefusesAResultAboveAMillionEntries) {
  // A is 1000 x 500, so A|A has exactly 1,000,000 entries and is still accepted, while A|A|A would
  // have 1,500,000. With B holding the accepted result, A|B reaches 1,500,000 too.
  frame.StoreMatrix(mkReal, 1, Filled(mkReal, 1000, 500, 1));
  ASSERT_EQ(frame.Calculate(1, "A|A"), kOk);
  EXPECT_EQ(frame.workspace().At(mkReal, 2)->matrix().count(), 1000000);
  host.log.clear();
  EXPECT_EQ(frame.Calculate(1, "A|A|A"), kOutOfRange);
  EXPECT_EQ(frame.Calculate(3, "A|B"), kOutOfRange);
  // B is already taken, so an overwrite question would have shown up between the errors.
  EXPECT_EQ(host.log, (std::vector<std::string>{"error 17", "error 17"}));
  EXPECT_EQ(frame.workspace().At(mkReal, 2)->matrix().cols, 1000);
  EXPECT_EQ(frame.workspace().At(mkReal, 2)->notes, "A|A");
  EXPECT_EQ(frame.workspace().At(mkReal, 4), nullptr);
}

TEST_F(FrameTest, DeclinedCalculationStillLabelsTheOldMatrix) {
  frame.StoreMatrix(mkInteger, 1, Filled(mkInteger, 1, 1, 2));
  frame.SwitchMode(2);
  host.overwriteAnswers = {false};
  // The call reports success although the answer was no. The entry stays 2 and does not become 4,
  // but the note is replaced.
  EXPECT_EQ(frame.Calculate(0, "A*A"), kOk);
  MatrixDocument* a = frame.workspace().At(mkInteger, 1);
  EXPECT_EQ(BigToString(a->matrix().integers[0]), "2");
  EXPECT_EQ(a->notes, "A*A");
}

TEST_F(FrameTest, EditInProgressBlocksCommandsWithAnEmptyMessage) {
  frame.StoreMatrix(mkReal, 1, Filled(mkReal, 1, 1, 1));
  // One open edit is enough to stop both commands below. Calculate still returns kOk, so its
  // status does not tell a caller that nothing was stored.
  frame.workspace().At(mkReal, 1)->editing = true;
  frame.SwitchMode(1);
  EXPECT_EQ(frame.activeMode(), 0);
  EXPECT_EQ(frame.Calculate(1, "A"), kOk);
  EXPECT_EQ(frame.workspace().At(mkReal, 2), nullptr);
  EXPECT_EQ(host.Errors(), (std::vector<Status>{kNoText111, kNoText111}));
}

}  // namespace
}  // namespace tabulo

namespace tabulo {
namespace {

TEST(FrameClose, AsksOnceThenEachChangedDocument) {
  test::ScriptedHost host;
  MatFrame frame(host);
  EXPECT_TRUE(frame.CanClose());  // nothing changed: no question
  EXPECT_TRUE(host.log.empty());
  frame.StoreMatrix(mkReal, 1, TMatData{mkReal, 1, 1, {{1, 0}}, {}});
  frame.StoreMatrix(mkComplex, 1, TMatData{mkComplex, 1, 1, {{1, 0}}, {}});
  // A "no" to the general question closes at once, without asking about each document. The log
  // ends each question with the answer's number, 7 for kAnswerNo.
  host.askAnswers = {kAnswerNo};
  EXPECT_TRUE(frame.CanClose());
  EXPECT_EQ(host.log, std::vector<std::string>{"ask cuidado!|deseja salvar? -> 7"});
  host.log.clear();
  // "sim", then the first document answers "não" and the second "cancelar".
  host.askAnswers = {kAnswerYes, kAnswerNo, kAnswerCancel};
  EXPECT_FALSE(frame.CanClose());
  // One general question, then the real document, then the complex one, where "cancel" stops the
  // closing.
  ASSERT_EQ(host.log.size(), 3u);
  // The literal is split so that the a of "as" is not read as a further digit of \xe7.
  EXPECT_EQ(host.log[1],
            "ask cuidado!|salvar mudan\xe7"
            "as para mat1? -> 7");
  // Declining to save clears the changed flag, even though the closing is cancelled afterwards;
  // the cancelled document keeps its own.
  EXPECT_FALSE(frame.workspace().At(mkReal, 1)->changed);
  EXPECT_TRUE(frame.workspace().At(mkComplex, 1)->changed);
}

}  // namespace
}  // namespace tabulo
