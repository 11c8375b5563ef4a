#pragma once
#include <string_view>

namespace tabulo {

// The bytes of the resource file `name` (for example "messages.txt"), empty when there is none.
std::string_view EmbeddedResource(std::string_view name);

}  // namespace tabulo
