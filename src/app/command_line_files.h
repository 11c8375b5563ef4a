#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tabulo {

// The texts a start opens, from the arguments after the program's name. The arguments joined
// with single spaces are one path, as a file name with blanks arrives from a shell without
// quotes; when that path names no existing file but several arguments do, as when a desktop
// hands over several selected files, those are opened one after the other. Otherwise the
// joined text stays the one path (a missing file is then reported when it is opened). No
// arguments give no texts.
std::vector<std::string> FilesOfCommandLine(const std::vector<std::string>& arguments,
                                            const std::function<bool(const std::string&)>& exists);

}  // namespace tabulo
