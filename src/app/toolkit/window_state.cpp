/*
 * Carries a window's set-up into its settings file and back, and derives the short names that
 * dialogs and questions show. SettingsFileOf and ApplySettingsFile mirror each other, except that
 * file kind and version are only written out, so a window keeps its own when a file is applied.
 * The format and path helpers touch no window state.
 */
#include "app/toolkit/window_state.h"

#include "app/message_table.h"
#include "resources/named_ids.h"

namespace tabulo {

WindowState::WindowState() {
  roleOptions.fill(-1);
  roleOptions[0] = 0;
}

WindowSettingsFile SettingsFileOf(const WindowState& state, const DocumentFieldRefs& fields) {
  WindowSettingsFile f;
  WindowFileHeader& h = f.header;
  h.fileKind = state.fileKind;
  h.version = state.version;
  h.placement = fields.placement;
  h.colourEditsCount = state.colourEditsCount;
  h.print = fields.print;
  h.extraTableFlag = state.extraTableFlag;
  f.settings = fields.settings;
  f.first = state.firstTables;
  // Must follow the copy above, which would otherwise overwrite the delay and values placed into
  // the first tables.
  SetWindowValues(f.first, state.delay, state.values);
  f.second = state.secondTables;
  f.secondFile = state.secondFile;
  return f;
}

void ApplySettingsFile(const WindowSettingsFile& file, WindowState& state,
                       DocumentFieldRefs fields) {
  const WindowFileHeader& h = file.header;
  fields.placement = h.placement;
  state.colourEditsCount = h.colourEditsCount;
  fields.print = h.print;
  state.extraTableFlag = h.extraTableFlag;
  fields.settings = file.settings;
  state.firstTables = file.first;
  GetWindowValues(file.first, state.delay, state.values);
  state.secondTables = file.second;
  state.secondFile = file.secondFile;
}

std::string FormatTemplateName(int32_t kind) {
  // Kinds are matched whole, not bit by bit, so 1 and 4 both end at "DP".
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
  // The folder is gone by now, so a dot in it cannot count; "a.b.c" gives "a.b" and ".rc" stays
  // whole.
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string SaveChangesText(const std::string& fileName) {
  return MessageTable(msg::kSaveChangesTo) + BaseName(fileName) + "?";
}

}  // namespace tabulo
