/*
 * Knows a single resource name and answers others with a null QIcon.
 */
#include "gui/frame/mat_icon.h"

#include "resources/icons/app_icon.h"

namespace tabulo {

QIcon ProgramIcon(const std::string& name) {
  if (name != "MATICON") return QIcon();
  return AppIcon();
}

}  // namespace tabulo
