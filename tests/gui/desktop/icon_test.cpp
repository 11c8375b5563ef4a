#include <gtest/gtest.h>

#include "gui/frame/frame_fixture.h"
#include "gui/frame/mat_icon.h"
#include "resources/icons/app_icon.h"

// The windows carry the program's one icon, the rendered sizes of resources/icons.
namespace tabulo::test {
namespace {

class ProgramIconTest : public FrameTest {};

TEST_F(ProgramIconTest, TheFrameShowsEveryRenderedSizeOfTheIcon) {
  const QList<QSize> sizes = frame->windowIcon().availableSizes();
  for (int size : kAppIconSizes) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  EXPECT_FALSE(frame->windowIcon().pixmap(48, 48).isNull());
  EXPECT_TRUE(ProgramIcon("TBICON").isNull());
}

}  // namespace
}  // namespace tabulo::test
