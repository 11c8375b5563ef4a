#pragma once
#include <string>
#include <string_view>

// The engine and the model hold texts as CP1252 bytes; the front ends and the resource files
// speak UTF-8. These two routines are the only conversion between them.
namespace tabulo {

std::string Cp1252ToUtf8(std::string_view text);
// Characters that CP1252 cannot hold, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace tabulo
