// The geometry window draws the model's numbers: pictures of the classroom cases for review,
// and the slider walking the path from the identity.
#include <gtest/gtest.h>

#include <QSlider>

#include "gui/frame/frame_fixture.h"
#include "gui/matwin/geometry_canvas.h"
#include "gui/matwin/geometry_win.h"

namespace tabulo {
namespace {

class GeometryWinTest : public test::FrameTest {
 protected:
  // The window of the letter's geometry, as the command opens it.
  std::unique_ptr<TGeometryWin> Open(int letter) {
    MatrixGeometry facts;
    std::string text;
    EXPECT_EQ(model.Geometry(letter - 1, facts, text), kOk);
    auto w = std::make_unique<TGeometryWin>(model, facts, text, char('A' + letter - 1), nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    ShowAt(*w, 520, 640);
    return w;
  }
};

TEST_F(GeometryWinTest, PicturesOfTheClassroomCases) {
  const struct {
    const char* name;
    int n;
    std::vector<int> entries;
  } cases[] = {
      {"geometry_shear", 2, {1, 1, 0, 1}},
      {"geometry_flip", 2, {2, 0, 0, -1}},
      {"geometry_quarter_turn", 2, {0, -1, 1, 0}},
      {"geometry_singular", 2, {1, 2, 2, 4}},
      {"geometry_mirror_3d", 3, {1, 0, 0, 0, 1, 0, 0, 0, -1}},
  };
  int letter = 1;
  for (const auto& c : cases) {
    Store(mkReal, letter, c.n, c.n, c.entries);
    auto w = Open(letter++);
    EXPECT_EQ(w->canvas().pathPoint(), 1);
    test::SavePicture(*w, c.name);
  }
}

TEST_F(GeometryWinTest, TheSliderWalksFromTheIdentityAndTheMouseTurnsSpace) {
  Store(mkReal, 1, 3, 3, {2, 0, 0, 0, 3, 4, 0, 4, 9});
  auto w = Open(1);
  w->slider().setValue(0);
  EXPECT_EQ(w->canvas().pathPoint(), 0);
  w->slider().setValue(50);
  EXPECT_EQ(w->canvas().pathPoint(), 0.5L);
  double yaw = w->canvas().yaw();
  QPoint from(100, 100), to(160, 100);
  QMouseEvent press(QEvent::MouseButtonPress, from, w->canvas().mapToGlobal(from), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, to, w->canvas().mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&w->canvas(), &press);
  QApplication::sendEvent(&w->canvas(), &move);
  EXPECT_NE(w->canvas().yaw(), yaw);
  test::SavePicture(*w, "geometry_halfway_3d");
}

// The README's picture of the geometry window, written as readme_geometry.png into the folder
// TABULO_PICTURES names, or to the path TABULO_README_GEOMETRY names (see docs/pictures.md).
TEST_F(GeometryWinTest, ReadmePicture) {
  Store(mkReal, 1, 2, 2, {1, 2, 2, 1});
  auto w = Open(1);
  QString path = qEnvironmentVariable("TABULO_README_GEOMETRY");
  if (path.isEmpty()) path = qEnvironmentVariable("TABULO_PICTURES", ".") + "/readme_geometry.png";
  ASSERT_TRUE(w->grab().save(path)) << path.toStdString();
}

}  // namespace
}  // namespace tabulo
