// Commands of the displays and the report used in a mode they were not made for.
#include <gtest/gtest.h>

#include "app/frame/mat_frame.h"
#include "core/documents/matrix_entries.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

// In integer mode the echelon display holds integers; storing it keeps them integers.
TEST(ModeGuards, EchelonDisplayStoredInIntegerModeIsAnIntegerMatrix) {
  test::ScriptedHost host;
  MatFrame frame(host);
  frame.SwitchMode(2);
  frame.SaveEchelonDisplay(0);
  const MatrixDocument* d = frame.workspace().At(mkInteger, 1);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(MatrixWellFormed(d->matrix()));
  EXPECT_EQ(frame.workspace().At(mkReal, 1), nullptr);
}

// The report reads real entries: in integer mode it does nothing.
TEST(ModeGuards, ReportOfAnIntegerLetterDoesNothing) {
  test::ScriptedHost host;
  MatFrame frame(host);
  frame.SwitchMode(2);
  frame.RandomUnimodular("3", 0);
  MatrixDocument* d = frame.workspace().At(mkInteger, 1);
  ASSERT_NE(d, nullptr);
  frame.MatrixReport(0);
  EXPECT_TRUE(d->exportWindow.text.empty());
  EXPECT_TRUE(host.Errors().empty());
}

}  // namespace
}  // namespace tabulo
