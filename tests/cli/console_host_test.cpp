// The console's host: a stopped work is said on standard error only, so the output and the
// exit code of a script stay as they would be.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tabulo::cli
