#include "app/toolkit/window_state.h"

#include "app/message_table.h"
#include "core/documents/window_defaults.h"

namespace tabulo {

WindowState::WindowState(int32_t pixelsPerInch) : settings(DefaultSettingsBlock(pixelsPerInch)) {
  roleOptions.fill(-1);
  roleOptions[0] = 0;
}

std::string FormatTemplateName(int32_t kind) {
  switch (kind) {
    case 2:
      return "FW";
    case 3:
      return "FWDP";
    case 5:
      return "DPSN";
    case 15:
      return "FWDPSN";
    case 19:
      return "FWDPTAB";
    default:
      return "DP";
  }
}

std::string FileNamePart(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string BaseName(const std::string& path) {
  std::string name = FileNamePart(path);
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string SaveChangesText(const std::string& fileName) {
  return MessageTable(1) + BaseName(fileName) + "?";
}

}  // namespace tabulo
