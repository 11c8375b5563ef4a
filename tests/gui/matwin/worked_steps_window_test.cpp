#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "app/frame/worked_logs.h"
#include "gui/frame/frame_fixture.h"
#include "gui/matwin/mat_win.h"
#include "gui/toolkit/text_win.h"

// "Inversa passo a passo" in integer mode: the echelon display shows [M | I] reduced to exact
// fractions, and its "Passos" item fills the display's text window with one line per step. A
// picture of the two windows side by side, worked_steps.png, lands in the folder
// TABULO_PICTURES names (else the working folder, the build folder under ctest).
namespace tabulo::test {
namespace {

class WorkedStepsWindow : public FrameTest {};

TEST_F(WorkedStepsWindow, InverseStepByStepAndItsLog) {
  ShowAt(*frame, 900, 120);
  model.SwitchMode(2);
  Store(mkInteger, 13, 3, 3, {2, -1, 0, -1, 2, -1, 0, -1, 2});  // M
  Settle();
  frame->Command(kInverseStepsCommand);
  Settle();
  TMatWin& display = frame->echelonDisplayWindow();
  ASSERT_TRUE(display.isVisible());
  EXPECT_EQ(display.document().title, "[M | I] --> inversa");
  EXPECT_EQ(display.document().integerView, IntegerView::kFractions);

  display.Command(kShowStepsCommand);
  Settle();
  TPreTextWin* text = display.exportWindow();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isVisible());
  EXPECT_EQ(text->fileName(), "passos.txt");
  const std::string log = text->textCopy();
  EXPECT_NE(log.find("1. L1 <- (1/2) L1: piv\xf4 igual a 1"), std::string::npos) << log;
  EXPECT_NE(log.find("a metade direita \xe9 a inversa de M\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("determinante de M: 4\r\n"), std::string::npos) << log;

  ShowAt(display, 640, 200);
  ShowAt(*text, 520, 300);
  const QSize size(display.width() + text->width() + 30,
                   std::max(display.height(), text->height()) + 20);
  QPixmap canvas(size);
  canvas.fill(Qt::white);
  {
    QPainter p(&canvas);
    p.drawPixmap(10, 10, display.grab());
    p.drawPixmap(display.width() + 20, 10, text->grab());
  }
  const QString path = qEnvironmentVariable("TABULO_PICTURES", ".") + "/worked_steps.png";
  ASSERT_TRUE(canvas.save(path)) << path.toStdString();
  EXPECT_EQ(QImage(path).size(), size);
}

}  // namespace
}  // namespace tabulo::test
