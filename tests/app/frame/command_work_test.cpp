// Long work of the frame's commands: the workspace a result goes to, the end of the work, and
// files handed over while another one's question is open.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/frame/mat_frame.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

namespace fs = std::filesystem;

class CommandWork : public testing::Test {
 protected:
  // A random integer matrix under letter A of integer mode, large enough that its product with
  // itself polls.
  void IntegerMatrixA() {
    frame.SwitchMode(2);
    NewMatrixRequest request;
    request.choice = kNewRandom;
    request.rows = request.cols = "80";
    request.low = "-999";
    request.high = "999";
    frame.NewMatrix(0, request);
    ASSERT_NE(frame.workspace().At(mkInteger, 1), nullptr);
    host.worksEnded.clear();
  }

  test::ScriptedHost host;
  MatFrame frame{host};
};

// A mode switch while the work polls neither sends the result to the new mode's letter nor asks
// to overwrite a matrix there.
TEST_F(CommandWork, ResultLandsInTheModeTheCommandStartedIn) {
  TMatData real;
  ASSERT_EQ(MakeMatrix(real, mkReal, 1, 1), kOk);
  frame.StoreMatrix(mkReal, 2, std::move(real));
  IntegerMatrixA();
  host.onPoll = [this](int n) {
    if (n == 1) frame.SwitchMode(0);
  };
  EXPECT_EQ(frame.Calculate(1, "A*A"), kOk);
  ASSERT_GE(host.polls, 1);
  EXPECT_EQ(frame.activeMode(), 0);
  MatrixDocument* b = frame.workspace().At(mkInteger, 2);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->matrix().rows, 80);
  EXPECT_EQ(frame.workspace().At(mkReal, 2)->matrix().rows, 1);
  for (const std::string& line : host.log) EXPECT_EQ(line.find("overwrite"), std::string::npos);
  EXPECT_EQ(host.worksEnded, std::vector<bool>{false});
}

// A stop ends the work without a message box, stores nothing, and tells the host it was
// stopped; the next command's work is not reported as stopped.
TEST_F(CommandWork, StoppedWorkIsReportedToTheHostOnly) {
  IntegerMatrixA();
  host.stopOnPoll = 1;
  EXPECT_EQ(frame.Calculate(1, "A*A"), kStopped);
  EXPECT_EQ(frame.workspace().At(mkInteger, 2), nullptr);
  EXPECT_TRUE(host.Errors().empty());
  frame.Calculate(2, "A+A");
  EXPECT_EQ(host.worksEnded, (std::vector<bool>{true, false}));
}

// A real inverse hears the stop too: nothing is stored and no message is shown.
TEST_F(CommandWork, ARealInverseStopsAtTheStop) {
  NewMatrixRequest request;
  request.choice = kNewRandom;
  request.rows = request.cols = "120";
  frame.NewMatrix(0, request);
  ASSERT_NE(frame.workspace().At(mkReal, 1), nullptr);
  host.stopOnPoll = 1;
  EXPECT_EQ(frame.Calculate(1, "1/A"), kStopped);
  EXPECT_GE(host.polls, 1);
  EXPECT_EQ(frame.workspace().At(mkReal, 2), nullptr);
  EXPECT_TRUE(host.Errors().empty());
  ASSERT_FALSE(host.worksEnded.empty());
  EXPECT_TRUE(host.worksEnded.back());  // the inverse's work ended stopped
}

class HandOver : public CommandWork {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tabulo-handover-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Saved(MatKind kind, const char* name) {
    TMatData m;
    MakeMatrix(m, kind, 2, 3);
    MatrixDocument d(1, std::move(m));
    d.InitColours(false);
    std::string path = (dir / name).string();
    EXPECT_EQ(d.WriteTo(path), kOk);
    return path;
  }
  void Store(MatKind kind, int letter) {
    TMatData m;
    ASSERT_EQ(MakeMatrix(m, kind, 1, 1), kOk);
    frame.StoreMatrix(kind, letter, std::move(m));
  }

  fs::path dir;
};

// In complex mode with complex A and B held, an integer file goes to integer A, not over the
// integer C that the complex workspace's free letter would name.
TEST_F(HandOver, FileOfAnotherModeTakesTheFreeLetterOfItsOwnKind) {
  Store(mkInteger, 3);
  frame.SwitchMode(1);
  Store(mkComplex, 1);
  Store(mkComplex, 2);
  host.log.clear();
  frame.OpenFileByExtension(Saved(mkInteger, "x.ima"));
  ASSERT_NE(frame.workspace().At(mkInteger, 1), nullptr);
  EXPECT_EQ(frame.workspace().At(mkInteger, 1)->matrix().cols, 3);
  EXPECT_EQ(frame.workspace().At(mkInteger, 3)->matrix().cols, 1);
  EXPECT_TRUE(host.log.empty());
}

// A second file handed over while the first one's overwrite question is open is opened only
// after that question has been answered.
TEST_F(HandOver, SecondHandOverWaitsForTheOpenQuestion) {
  for (int letter = 1; letter <= 26; ++letter) Store(mkReal, letter);
  frame.workspace().At(mkReal, 11)->hidden = true;
  host.log.clear();
  std::string second = Saved(mkReal, "second.fma");
  size_t logWhenNested = 99;
  bool handedOver = false;
  host.onOverwrite = [&] {
    if (handedOver) return;
    handedOver = true;
    frame.OpenFileByExtension(second);
    logWhenNested = host.log.size();
  };
  frame.OpenFileByExtension(Saved(mkReal, "first.fma"));
  EXPECT_EQ(logWhenNested, 0u);
  EXPECT_EQ(frame.workspace().At(mkReal, 11)->matrix().cols, 3);
  // The second file finds every letter taken once K shows the first.
  EXPECT_EQ(host.log, (std::vector<std::string>{"overwrite -> yes", "error 4"}));
}

}  // namespace
}  // namespace tabulo
