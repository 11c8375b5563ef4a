#pragma once
#include <string>
#include "resources/named_ids.h"

// The program's message table: every user-visible text loaded by number. Error message n is entry
// 400 + n; an entry that does not exist is the empty text.
namespace tabulo {

// The CP1252 text of an entry.
const std::string& MessageTable(int entry);
// The text of error message n (entry 400 + n).
inline const std::string& ErrorText(int n) {
  return MessageTable(msg::kFirstError + n);
}

}  // namespace tabulo
