/*
 * Builds the About box's title and body from message-table entries, the program's version and the
 * build date. AboutText first gathers its lines in a vector, with empty strings standing for blank
 * lines, and joins them at the end.
 */
#include "app/toolkit/about_text.h"

#include <vector>

#include "app/message_table.h"
#include "app/program/program_options.h"
#include "app/program/program_version.h"
#include "resources/named_ids.h"

namespace tabulo {

std::string AboutTitle() {
  return MessageTable(msg::kAboutTitle) + " [v " + kProgramVersion + "]";
}

std::string AboutText() {
  std::vector<std::string> lines{
      "",
      MessageTable(msg::kVersionWord) + " " + kProgramVersion + " " + MessageTable(msg::kForLinux),
      MessageTable(msg::kBuiltWord) + " " + BuildDateText(), ""};
  for (int entry = 301; entry <= 308; ++entry) {
    lines.push_back(MessageTable(entry));
    if (entry == 303 || entry == 307) lines.emplace_back();
  }
  lines.emplace_back();
  // This run has no fixed length: the first empty entry from 310 on ends it, so a gap in the
  // numbering hides whatever follows.
  for (int entry = 310; !MessageTable(entry).empty(); ++entry) lines.push_back(MessageTable(entry));
  lines.emplace_back();
  lines.push_back(MessageTable(msg::kSuggestionsWelcome));
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

}  // namespace tabulo
