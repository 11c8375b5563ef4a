#pragma once
#include <string>

// Where the settings files live: $XDG_CONFIG_HOME/tabulo, or ~/.config/tabulo when that variable
// is unset, empty or not an absolute path. The folder is created only when a file is written.
namespace tabulo {

std::string SettingsFolder();

// The path of a settings file `name` in folder.
std::string SettingsPath(const std::string& folder, const std::string& name);

}  // namespace tabulo
