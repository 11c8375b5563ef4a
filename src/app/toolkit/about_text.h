#pragma once
#include <string>

// The About box's title and text, from the message table.
namespace tabulo {

// "sobre Tabulo [v " + the program's version + "]".
std::string AboutTitle();
// The lines of the About box joined by carriage return and line feed.
std::string AboutText();

}  // namespace tabulo
