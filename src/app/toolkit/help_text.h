#pragma once
#include <string>

#include "core/status.h"

// The help texts of the program, embedded as resources named after them ("PROGHELP", ...).
namespace tabulo {

// The CP1252 text of help resource `name`, ended at its first "???" and in any case after
// 64000 characters. kOk, kCannotOpen when there is no such resource, errRange when it does
// not fit the 100000-byte help buffer.
Status LoadHelpText(const std::string& name, std::string& text);

}  // namespace tabulo
