#include "resources/icons/app_icon.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>

namespace tabulo {
namespace {

QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "tabulo-icon-test";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

// The renders are linked into the program from a static library; a missing resource
// registration would leave every size unreadable.
TEST(AppIcon, EverySizeIsCompiledInAtItsSize) {
  for (int size : kAppIconSizes) {
    SCOPED_TRACE(size);
    QImage image(QStringLiteral(":/icons/png/tabulo-%1.png").arg(size));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(size, size));
    // The tile fills the middle; the corners stay clear for the rounded edge.
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  }
}

TEST(AppIcon, OffersEverySizeAndTheScalableSource) {
  App();
  QIcon icon = AppIcon();
  for (int size : kAppIconSizes) {
    SCOPED_TRACE(size);
    EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size));
  }
  QFile svg(kAppIconSvg);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
}

}  // namespace
}  // namespace tabulo
