#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "gui/frame/frame_fixture.h"
#include "gui/frame/mat_icon.h"

// The picture of the README: the frame with three matrix windows, each window grabbed and put
// on one canvas under a title bar of our own (the offscreen platform draws no window frames).
// A normal run writes readme_tabulo.png into the folder TABULO_PICTURES names (else the working
// folder, the build folder under ctest). The committed docs/tabulo.png is renewed only on
// request, by naming it in TABULO_README_PICTURE (see docs/pictures.md).
namespace tabulo::test {
namespace {

constexpr int kTitleHeight = 24;

// A window's title bar: the caption on a dark strip with three round buttons at the right.
void DrawTitleBar(QPainter& p, const QRect& r, const QString& title, const QIcon* icon,
                  bool active) {
  p.fillRect(r, active ? QColor(46, 52, 64) : QColor(88, 94, 104));
  int textLeft = r.left() + 8;
  if (icon) {
    icon->paint(&p, QRect(r.left() + 5, r.top() + 4, 16, 16));
    textLeft += 20;
  }
  QFont font = p.font();
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(textLeft, r.top(), r.width() - 80, r.height()), Qt::AlignVCenter, title);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor buttons[] = {QColor(236, 95, 93), QColor(232, 184, 64), QColor(106, 190, 84)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(buttons[2 - i]);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(r.right() - 14 - 20 * i, r.center().y()), 6, 6);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
}

// Draws a window at `at` (its title bar's top-left corner) with a thin border and a shadow.
void DrawWindow(QPainter& p, QWidget& w, QPoint at, const QIcon* icon, bool active) {
  QPixmap content = w.grab();
  QRect outer(at, QSize(w.width() + 2, w.height() + kTitleHeight + 2));
  p.fillRect(outer.translated(4, 5), QColor(0, 0, 0, 60));
  p.fillRect(outer, QColor(40, 44, 52));
  DrawTitleBar(p, QRect(at + QPoint(1, 1), QSize(w.width(), kTitleHeight)), w.windowTitle(), icon,
               active);
  p.drawPixmap(at + QPoint(1, kTitleHeight + 1), content);
}

class ReadmePicture : public FrameTest {};

TEST_F(ReadmePicture, FrameWithThreeMatrixWindows) {
  ShowAt(*frame, 960, 590);
  // A, its inverse B, and a Hilbert matrix too large for its window, so that it scrolls.
  TMatData a;
  MakeMatrix(a, mkReal, 3, 3);
  const int values[] = {4, 7, 2, 3, 6, 1, 2, 5, 3};
  for (int i = 0; i < 9; ++i) a.entries[size_t(i)] = {Real(values[i]), 0};
  model.StoreMatrix(mkReal, 1, std::move(a));
  ASSERT_EQ(model.Calculate(1, "1/A"), kOk);
  ASSERT_EQ(model.FormulaMatrix(7, "12", "12", "1/(i+j-1)"), kOk);  // H
  Settle();

  struct Placed {
    int letter;
    QPoint at;  // inside the frame's picture
    QSize size;
  } windows[] = {
      {1, {24, 30}, {370, 180}}, {2, {470, 56}, {420, 180}}, {8, {250, 245}, {420, 280}}};
  for (const Placed& w : windows) {
    TMatWin* win = frame->LetterWindow(w.letter);
    ASSERT_NE(win, nullptr) << w.letter;
    ShowAt(*win, w.size.width(), w.size.height());
  }

  const qreal ratio = frame->devicePixelRatioF();
  const QSize size(frame->width() + 2, frame->height() + kTitleHeight + 2);
  QPixmap canvas(size * ratio);
  canvas.setDevicePixelRatio(ratio);
  canvas.fill(Qt::white);
  {
    QPainter p(&canvas);
    const QIcon icon = ProgramIcon("MATICON");
    DrawWindow(p, *frame, {0, 0}, &icon, false);
    const QPoint client(1, kTitleHeight + 1);
    for (const Placed& w : windows)
      DrawWindow(p, *frame->LetterWindow(w.letter), client + w.at, &icon, w.letter == 8);
  }

  QString path = qEnvironmentVariable("TABULO_README_PICTURE");
  if (path.isEmpty()) path = qEnvironmentVariable("TABULO_PICTURES", ".") + "/readme_tabulo.png";
  ASSERT_TRUE(canvas.save(path)) << path.toStdString();
  QImage saved(path);
  EXPECT_EQ(saved.size(), size * ratio);
  EXPECT_GT(QFileInfo(path).size(), 10000);
}

}  // namespace
}  // namespace tabulo::test
