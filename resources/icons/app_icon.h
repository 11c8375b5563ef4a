#pragma once
#include <QIcon>
#include <array>

// The program's icon "MATICON", compiled into the Qt programs from resources/icons.
namespace tabulo {

// The rendered sizes, each in the resources as ":/icons/png/tabulo-SIZE.png".
inline constexpr std::array<int, 8> kAppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The scalable source, for a renderer that reads SVG (Qt's SVG module).
inline constexpr char kAppIconSvg[] = ":/icons/tabulo.svg";

// The icon with every rendered size, for windows and the application (large and small alike);
// needs no SVG support. Drawing it needs a QGuiApplication, building it does not.
QIcon AppIcon();

}  // namespace tabulo
