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

// On a terminal one line is kept up to date and erased when the work ends.
TEST(ConsoleHost, ProgressIsOneLineOnATerminal) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  std::FILE* terminal = std::fopen(ptsname(master), "w");
  ASSERT_NE(terminal, nullptr);
  ConsoleHost host(stdout, true);
  host.SetProgressStream(terminal);
  MatFrame frame(host);
  EXPECT_EQ(frame.FormulaMatrix(0, "20", "30", "i*j"), kOk);
  std::fclose(terminal);
  fcntl(master, F_SETFL, O_NONBLOCK);
  std::string written;
  char buffer[256];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) written.append(buffer, size_t(n));
  close(master);
  EXPECT_NE(written.find("\r100%\x1b[K"), std::string::npos) << written;
  ASSERT_GE(written.size(), 4u);
  EXPECT_EQ(written.substr(written.size() - 4), "\r\x1b[K");
}

}  // namespace
}  // namespace tabulo::cli
