# Run as a script: cmake -DOUTPUT=file.cpp -DINPUTS="a|b" -P EmbedResources.cmake
# Writes a C++ file that holds each input's bytes and EmbeddedResource(name) to find them by file
# name, so the programs carry their resources without depending on where they are installed.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
set(body "")
set(table "")
set(index 0)
foreach(input IN LISTS INPUTS)
  get_filename_component(name ${input} NAME)
  file(READ ${input} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "const char kData${index}[] = {${bytes} 0};\n")
  string(APPEND table "    {\"${name}\", {kData${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from resources/; do not edit.
#include \"resources/embedded.h\"

#include <utility>

namespace tabulo {
namespace {
${body}
const std::pair<std::string_view, std::string_view> kResources[] = {
${table}    {\"\", {}},
};
}  // namespace

std::string_view EmbeddedResource(std::string_view name) {
  for (const auto& [key, data] : kResources)
    if (key == name && !key.empty()) return data;
  return {};
}

}  // namespace tabulo
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
