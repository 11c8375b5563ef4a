/*
 * Builds one QIcon from the PNG resources, one file for each rendered size.
 */
#include "resources/icons/app_icon.h"

#include <QString>

namespace tabulo {

QIcon AppIcon() {
  QIcon icon;
  for (int size : kAppIconSizes) {
    icon.addFile(QStringLiteral(":/icons/png/tabulo-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace tabulo
