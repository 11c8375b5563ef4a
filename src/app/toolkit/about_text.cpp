#include "app/toolkit/about_text.h"

#include <vector>

#include "app/message_table.h"

namespace tabulo {

std::string AboutTitle(int version) {
  return MessageTable(298) + " [v 1." + std::to_string(version) + "]";
}

std::string AboutText() {
  std::vector<std::string> lines{"", MessageTable(300),
                                 MessageTable(1440) + " 25 " + MessageTable(1447) + " de 2012", ""};
  for (int entry = 301; entry <= 308; ++entry) {
    lines.push_back(MessageTable(entry));
    if (entry == 303 || entry == 307) lines.emplace_back();
  }
  lines.emplace_back();
  for (int entry = 310; !MessageTable(entry).empty(); ++entry) lines.push_back(MessageTable(entry));
  lines.emplace_back();
  lines.push_back(MessageTable(309));
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

}  // namespace tabulo
