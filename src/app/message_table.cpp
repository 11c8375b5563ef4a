#include "app/message_table.h"

#include <charconv>
#include <map>
#include <string_view>

#include "app/cp1252.h"
#include "resources/embedded.h"

namespace tabulo {
namespace {

// Lines of messages.txt: number, blank, the text between the first and the last double quote.
// Lines starting with '#' and lines that do not fit are skipped.
std::map<int, std::string> LoadTable() {
  std::map<int, std::string> table;
  std::string_view data = EmbeddedResource("messages.txt");
  while (!data.empty()) {
    size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
    if (line.empty() || line[0] == '#') continue;
    int entry = 0;
    auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), entry);
    size_t open = line.find('"'), close = line.rfind('"');
    if (error != std::errc() || open == std::string_view::npos || close <= open) continue;
    (void)rest;
    table[entry] = Utf8ToCp1252(line.substr(open + 1, close - open - 1));
  }
  return table;
}

}  // namespace

const std::string& MessageTable(int entry) {
  static const std::map<int, std::string> table = LoadTable();
  static const std::string empty;
  auto it = table.find(entry);
  return it == table.end() ? empty : it->second;
}

}  // namespace tabulo
