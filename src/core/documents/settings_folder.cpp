/*
 * Works out where settings live as path strings; nothing here touches the disk.
 */
#include "core/documents/settings_folder.h"

#include <cstdlib>

namespace tabulo {

std::string SettingsFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/tabulo";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config/tabulo";
}

// An empty folder gives the bare name, not "/name" at the root.
std::string SettingsPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace tabulo
