#include "app/toolkit/window_state.h"

#include "app/message_table.h"
#include "core/documents/window_defaults.h"
#include "resources/named_ids.h"

namespace tabulo {

WindowState::WindowState(int32_t pixelsPerInch) : settings(DefaultSettingsBlock(pixelsPerInch)) {
  roleOptions.fill(-1);
  roleOptions[0] = 0;
}

WindowSettingsFile SettingsFileOf(const WindowState& state) {
  WindowSettingsFile f;
  WindowFileHeader& h = f.header;
  h.fileKind = state.fileKind;
  h.version = state.version;
  h.placement = state.placement;
  h.colourEditsCount = state.colourEditsCount;
  h.print = state.print;
  h.extraTableFlag = state.extraTableFlag;
  f.settings = state.settings;
  f.first = state.firstTables;
  SetWindowValues(f.first, state.delay, state.values);
  f.second = state.secondTables;
  f.secondFile = state.secondFile;
  return f;
}

void ApplySettingsFile(const WindowSettingsFile& file, WindowState& state) {
  const WindowFileHeader& h = file.header;
  state.placement = h.placement;
  state.colourEditsCount = h.colourEditsCount;
  state.print = h.print;
  state.extraTableFlag = h.extraTableFlag;
  state.settings = file.settings;
  state.firstTables = file.first;
  GetWindowValues(file.first, state.delay, state.values);
  state.secondTables = file.second;
  state.secondFile = file.secondFile;
}

std::string FormatTemplateName(int32_t kind) {
  switch (kind) {
    case kWidthFormat:
      return "FW";
    case kWidthDecimalsFormat:
      return "FWDP";
    case kDecimalsScientificFormat:
      return "DPSN";
    case kWidthDecimalsScientificFormat:
      return "FWDPSN";
    case kWidthDecimalsTabFormat:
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
  return MessageTable(msg::kSaveChangesTo) + BaseName(fileName) + "?";
}

}  // namespace tabulo
