// The frame's analysis commands through the scripted host: what they store, what they show.
#include <gtest/gtest.h>

#include "app/frame/mat_frame.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

// Fills the entries row by row: {1, 2, 3, 4} as 2 x 2 gives the rows (1, 2) and (3, 4), with
// imaginary parts of zero. Nothing checks the list against the size, so it must not hold more than
// rows * cols values.
TMatData Real2(std::initializer_list<Real> values, int32_t rows, int32_t cols) {
  TMatData m;
  MakeMatrix(m, mkReal, rows, cols);
  size_t i = 0;
  for (Real v : values) m.entries[i++] = {v, 0};
  return m;
}

class Commands : public testing::Test {
 protected:
  // Workspace letters count from 1, while the frame's commands take them from 0, hence the + 1
  // here and the bare letter - 'A' in the tests. The lookup uses the active kind, so it finds what
  // Store put away only while the mode matches the matrix.
  MatrixDocument* At(char letter) {
    return frame.workspace().At(frame.activeKind(), letter - 'A' + 1);
  }
  void Store(char letter, TMatData m) { frame.StoreMatrix(m.kind, letter - 'A' + 1, std::move(m)); }
  test::ScriptedHost host;
  MatFrame frame{host};
};

// M has rank 1 and B is three times its first column, so the system has solutions. Its kernel is
// spanned by (-2, 1), which is why K starts with -2.
TEST_F(Commands, SolveStoresSolutionAndKernelWithNotes) {
  Store('M', Real2({1, 2, 2, 4}, 2, 2));
  Store('B', Real2({3, 6}, 2, 1));
  At('M')->format.decimals = 3;
  ASSERT_EQ(frame.Solve('M' - 'A', 'B' - 'A', 'X' - 'A', 'K' - 'A', false), kOk);
  EXPECT_EQ(At('X')->notes, "solu\xe7\xe3o");
  // The literal is split because a hex escape takes every hex digit that follows: joined, the c of
  // "cleo" would become part of \xfa.
  EXPECT_EQ(At('K')->notes,
            "base do n\xfa"
            "cleo");
  EXPECT_EQ(At('K')->matrix().at(0, 0).re, -2);
  EXPECT_TRUE(host.Errors().empty());
}

// Row 2 of M is twice row 1, so B would need 6 where it has 7. In the last row of the table the
// clash of X and K is reported although Q is empty, so with zeros set the missing right side does
// not come first.
TEST_F(Commands, SolveErrorsStoreNothing) {
  Store('M', Real2({1, 2, 2, 4}, 2, 2));
  Store('B', Real2({3, 7}, 2, 1));
  struct Case {
    char m, b, x, k;
    bool zeros;
    Status status;
  } cases[] = {{'M', 'B', 'X', 'K', false, kInconsistent},  // inconsistent system
               {'M', 'B', 'M', 'K', false, kInconsistent},  // X = M
               {'Q', 'B', 'X', 'K', false, kMatrixNotFound},
               {'M', 'Q', 'X', 'K', false, kMatrixNotFound},
               {'M', 'Q', 'X', 'X', true, kInconsistent}};  // a kernel under X's letter
  for (const Case& c : cases) {
    // Clearing the log for each case lets the comparison below prove exactly one message per
    // failure.
    host.log.clear();
    EXPECT_EQ(frame.Solve(c.m - 'A', c.b - 'A', c.x - 'A', c.k - 'A', c.zeros), c.status);
    EXPECT_EQ(host.Errors(), std::vector<Status>{c.status});
    EXPECT_EQ(At('X'), nullptr);
  }
}

TEST_F(Commands, EchelonMissingLetterIsSilentAndKeepsTheDisplay) {
  Store('E', Real2({0, 2, 3, 4}, 2, 2));
  ASSERT_EQ(frame.EchelonStep('E' - 'A', 1), kOk);
  EXPECT_EQ(frame.echelonDisplay().title, "E --> forma escada");
  EXPECT_EQ(frame.echelonDisplay().highlightRow, 1);
  // The missing letter is told by the return value alone; the highlighted row stays at 1 and does
  // not become 5.
  EXPECT_EQ(frame.EchelonStep('Q' - 'A', 5), kMatrixNotFound);
  EXPECT_EQ(frame.echelonDisplay().highlightRow, 1);
  EXPECT_TRUE(host.Errors().empty());
  frame.SaveEchelonDisplay('F' - 'A');
  EXPECT_EQ(At('F')->notes, "forma escada");
}

TEST_F(Commands, RowOperationsCheckTheirFieldsAndUndo) {
  Store('M', Real2({1, 2, 3, 4}, 2, 2));
  frame.LoadOpsDisplay('M' - 'A');
  frame.SwapLines("3", "3", false);
  frame.AddMultipleOfLine("1", "2", "1", false);
  frame.MultiplyLine("1", "A +", false);
  EXPECT_EQ(host.Errors(), (std::vector<Status>{kOutOfRange, kNothingToDo, kInconsistent}));
  EXPECT_FALSE(frame.CanUndoOperation());
  frame.AddMultipleOfLine("1", "1.5", "2", false);
  EXPECT_EQ(frame.opsDisplay().matrix().at(1, 1).re, 4 + 3);
  frame.UndoOperation();
  EXPECT_EQ(frame.opsDisplay().matrix().at(1, 1).re, 4);
  EXPECT_EQ(At('M')->matrix().at(1, 1).re, 4);  // the letter's own matrix never changes
}

TEST_F(Commands, ReportFillsTheTextWindow) {
  Store('A', Real2({2, 0, 0, 3}, 2, 2));
  frame.MatrixReport('A' - 'A');
  const TextOutput& out = At('A')->exportWindow;
  EXPECT_EQ(out.fileName, "matdat.txt");
  // rfind from position 0 accepts a match only at the very start, so the rank has to be the first
  // line of the report.
  EXPECT_EQ(out.text.rfind("posto: 2\r\n", 0), 0u);
  EXPECT_NE(out.text.find("determinante: "), std::string::npos);
  frame.MatrixReport('Q' - 'A');  // an empty letter does nothing
  EXPECT_TRUE(host.Errors().empty());
}

TEST_F(Commands, LinearProgramShowsAndErrorsKeepTheDisplay) {
  Store('F', Real2({3, 2}, 1, 2));
  Store('M', Real2({1, 1, 1, 3}, 2, 2));
  Store('B', Real2({4, 6}, 2, 1));
  // Maximizes 3x + 2y under x + y <= 4 and x + 3y <= 6. The corner (4, 0) gives 12, against 11 at
  // (3, 1) and 4 at (0, 2). The call returns an int, which is -1 here and the status's code when a
  // letter is empty.
  EXPECT_EQ(frame.LinearProgram('F' - 'A', 'M' - 'A', 'B' - 'A', 2147483646, true), -1);
  EXPECT_EQ(frame.lpDisplay().title, "F*X = 12.000000 [ maximizar; M*X <= B ]");
  EXPECT_EQ(frame.lpDisplay().matrix().at(0, 0).re, 4);
  EXPECT_EQ(frame.LinearProgram('F' - 'A', 'M' - 'A', 'Q' - 'A', 5, true), kMatrixNotFound.code());
  EXPECT_EQ(host.Errors(), std::vector<Status>{kMatrixNotFound});
  EXPECT_EQ(frame.lpDisplay().title, "F*X = 12.000000 [ maximizar; M*X <= B ]");
  frame.SaveLPDisplay('S' - 'A');
  EXPECT_EQ(At('S')->notes, "dados de prog linear");
}

TEST_F(Commands, GeneratorErrorsAreShownOnce) {
  frame.CopyColumn('Q' - 'A', 'K' - 'A', "1");
  frame.RandomUnimodular("21", 'U' - 'A');
  // The three zeros form an axis without length, which cannot be scaled to a unit vector, hence
  // the division by zero.
  frame.Rotation3D(-1, 'R' - 'A', Rotation3DRequest{false, nullptr, "0", "0", "0", "90"});
  EXPECT_EQ(host.Errors(), (std::vector<Status>{kMatrixNotFound, kOutOfRange, kDivisionByZero}));
  frame.Rotation2D('R' - 'A', "90");
  EXPECT_EQ(At('R')->notes, "rota\xe7\xe3o 2D");
}

}  // namespace
}  // namespace tabulo
