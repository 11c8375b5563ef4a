#pragma once
#include <string>

#include "core/status.h"
#include "resources/named_ids.h"

// The program's message table: every user-visible text loaded by number. Error message n is entry
// 400 + n; an entry that does not exist is the empty text.
namespace tabulo {

// The CP1252 text of an entry.
const std::string& MessageTable(int entry);
// The entry that shows status s: 400 + its code. The one place a status becomes a message number.
inline int ErrorEntry(Status s) {
  return msg::kFirstError + s.code();
}
// The text that shows status s.
inline const std::string& ErrorText(Status s) {
  return MessageTable(ErrorEntry(s));
}

}  // namespace tabulo
