#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/frame/mat_frame.h"
#include "core/documents/file_io.h"
#include "support/matrices.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

namespace fs = std::filesystem;

class WorkedSolution : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tabulo-worked-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string File(const char* name) { return (dir / name).string(); }
  std::string Read(const std::string& path) {
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(path, bytes), kOk) << path;
    return bytes;
  }

  fs::path dir;
  test::ScriptedHost host;
  MatFrame frame{host};
};

// The export command: the save dialog, the overwrite question for an existing file, then the
// document; Markdown is written in UTF-8, LaTeX in plain ASCII. A cancelled dialog writes
// nothing.
TEST_F(WorkedSolution, ExportCommandAsksAndWrites) {
  frame.StoreMatrix(mkReal, 13, test::RealMatrix(2, 2, {0, 2, 3, 4}));  // M
  ASSERT_EQ(frame.EchelonInverseStep(12, kEchelonToEnd), kOk);
  host.savePaths = {File("inversa.md"), File("inversa.tex"), File("inversa.tex"), ""};
  host.askAnswers = {kAnswerOk, kAnswerOk, kAnswerNo};
  frame.ExportStepsCommand(StepsOf::kEchelon, StepsForm::kMarkdown);
  frame.ExportStepsCommand(StepsOf::kEchelon, StepsForm::kLatex);
  const std::string latex = Read(File("inversa.tex"));
  frame.ExportStepsCommand(StepsOf::kEchelon, StepsForm::kLatex);  // declined: kept as it was
  frame.ExportStepsCommand(StepsOf::kEchelon, StepsForm::kLatex);  // cancelled
  EXPECT_EQ(Read(File("inversa.tex")), latex);
  const std::string md = Read(File("inversa.md"));
  EXPECT_NE(md.find("troca L1 e L2: o piv\xc3\xb4 da coluna 1 \xc3\xa9 3"), std::string::npos)
      << md;
  EXPECT_NE(md.find("a metade direita \xc3\xa9 a inversa de M"), std::string::npos) << md;
  EXPECT_NE(md.find("determinante de M: -6"), std::string::npos) << md;
  for (unsigned char c : latex) EXPECT_LT(c, 0x80);
  EXPECT_NE(latex.find("\\xrightarrow{L_{1} \\leftrightarrow L_{2}}"), std::string::npos);
  EXPECT_TRUE(host.Errors().empty());
}

// Each operation adds its line to the log and undo removes the newest; a refused operation adds
// none; loading another matrix starts a new log.
TEST_F(WorkedSolution, OperationsLogFollowsUndo) {
  frame.StoreMatrix(mkReal, 1, test::RealMatrix(2, 2, {1, 2, 3, 4}));
  frame.LoadOpsDisplay(0);
  frame.AddMultipleOfLine("1", "-3", "2", false);
  frame.SwapLines("1", "1", false);  // nothing to do
  frame.MultiplyLine("2", "-1/2", false);
  ASSERT_EQ(frame.Steps(StepsOf::kOps).steps.size(), 2u);
  frame.UndoOperation();
  ASSERT_EQ(frame.Steps(StepsOf::kOps).steps.size(), 1u);
  EXPECT_EQ(frame.StepsDocument(StepsOf::kOps, StepsForm::kText),
            "passos: opera\xe7\xf5"
            "es\r\n1. L2 <- L2 - 3 L1\r\n");
  EXPECT_EQ(frame.opsDisplay().matrix().at(1, 1).re, -2);
  frame.LoadOpsDisplay(0);
  EXPECT_TRUE(frame.Steps(StepsOf::kOps).steps.empty());
}

}  // namespace
}  // namespace tabulo
