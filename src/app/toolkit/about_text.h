#pragma once
#include <string>

// The About box's title and text, from the message table.
namespace tabulo {

// "sobre Tabulo [v 1." + version + "]".
std::string AboutTitle(int version);
// The lines of the About box joined by carriage return and line feed.
std::string AboutText();

}  // namespace tabulo
