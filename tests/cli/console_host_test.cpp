// The console's host: a stopped work, and the progress of long work, are said on standard error
// only, so the output and the exit code of a script stay as they would be.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

#include "app/frame/mat_frame.h"
#include "cli/console_host.h"

namespace tabulo::cli {
namespace {

TEST(ConsoleHost, AStoppedWorkIsOneLineOnStandardErrorAndNoMessage) {
  ConsoleHost host(stdout, true);
  MatFrame frame(host);
  frame.SwitchMode(2);
  NewMatrixRequest request;
  request.choice = kNewRandom;
  request.rows = request.cols = "80";
  frame.NewMatrix(0, request);
  ConsoleHost::interrupts.fetch_add(1);  // as the SIGINT handler does
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(frame.Calculate(1, "A*A"), kStopped);
  frame.Calculate(2, "A+A");  // the next work is not stopped and says nothing
  std::fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "interrompido\n");
  EXPECT_FALSE(host.messageShown());
  EXPECT_EQ(frame.workspace().At(mkInteger, 2), nullptr);
  EXPECT_NE(frame.workspace().At(mkInteger, 3), nullptr);
}

TEST(ConsoleHost, ProgressIsQuietWhenStandardErrorIsNoTerminal) {
  ConsoleHost host(stdout, true);
  MatFrame frame(host);
  testing::internal::CaptureStderr();  // a file, as in a script or a pipe
  EXPECT_EQ(frame.FormulaMatrix(0, "20", "30", "i*j"), kOk);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A pseudo-terminal of the test's own: what is written to `stream` is read back from the other
// end.
struct Terminal {
  Terminal() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    stream = std::fopen(ptsname(master), "w");
    fcntl(master, F_SETFL, O_NONBLOCK);
  }
  ~Terminal() {
    if (stream) std::fclose(stream);
    if (master >= 0) close(master);
  }
  std::string Read() {
    std::fflush(stream);
    std::string written;
    char buffer[256];
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
      written.append(buffer, size_t(n));
    return written;
  }
  int master = -1;
  std::FILE* stream = nullptr;
};

// On a terminal one line is kept up to date and erased when the work ends.
TEST(ConsoleHost, ProgressIsOneLineOnATerminal) {
  Terminal terminal;
  ASSERT_NE(terminal.stream, nullptr);
  ConsoleHost host(stdout, true);
  host.SetProgressStream(terminal.stream);
  MatFrame frame(host);
  EXPECT_EQ(frame.FormulaMatrix(0, "20", "30", "i*j"), kOk);
  const std::string written = terminal.Read();
  EXPECT_NE(written.find("\r100%\x1b[K"), std::string::npos) << written;
  ASSERT_GE(written.size(), 4u);
  EXPECT_EQ(written.substr(written.size() - 4), "\r\x1b[K");
}

// A message given while the line is up starts at the beginning of a clean line.
TEST(ConsoleHost, AMessageDuringTheWorkErasesTheProgressLine) {
  Terminal terminal;
  ASSERT_NE(terminal.stream, nullptr);
  ConsoleHost host(stdout, true);
  host.SetProgressStream(terminal.stream);
  host.WorkProgressed(3, 10);
  testing::internal::CaptureStdout();
  host.ShowErrorMessage(kInconsistent, "");
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "! dado inconsistente\n");
  EXPECT_EQ(terminal.Read(), "\r30%\x1b[K\r\x1b[K");
  host.WorkEnded(false);  // nothing more to erase
  EXPECT_EQ(terminal.Read(), "");
}

}  // namespace
}  // namespace tabulo::cli
