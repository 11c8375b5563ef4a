/*
 * Decides which paths to open, using the caller's existence test.
 */
#include "app/command_line_files.h"

namespace tabulo {

std::vector<std::string> FilesOfCommandLine(const std::vector<std::string>& arguments,
                                            const std::function<bool(const std::string&)>& exists) {
  std::string joined;
  for (size_t i = 0; i < arguments.size(); ++i) joined += (i ? " " : "") + arguments[i];
  if (arguments.empty()) return {};
  // A single argument is returned untested, so a missing file still yields its path.
  if (arguments.size() == 1 || exists(joined)) return {joined};
  std::vector<std::string> files;
  for (const std::string& a : arguments)
    if (exists(a)) files.push_back(a);
  // An empty result would hide the failed request.
  if (files.empty()) files.push_back(joined);
  return files;
}

}  // namespace tabulo
