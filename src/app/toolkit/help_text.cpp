#include "app/toolkit/help_text.h"

#include "app/cp1252.h"
#include "app/toolkit/text_document.h"
#include "resources/embedded.h"

namespace tabulo {

Status LoadHelpText(const std::string& name, std::string& text) {
  constexpr size_t kHelpBuffer = 100000;
  std::string_view data = EmbeddedResource(name + ".txt");
  if (data.empty()) return kCannotOpen;
  if (data.size() + 10 > kHelpBuffer) return errRange;
  // The resource files keep bare line feeds; text windows hold carriage return and line feed.
  std::string out;
  for (char c : Utf8ToCp1252(data)) {
    if (c == '\n' && (out.empty() || out.back() != '\r')) out += '\r';
    out += c;
  }
  size_t mark = out.find("???");
  if (mark != std::string::npos) out.resize(mark);
  text = LimitText(std::move(out));
  return kOk;
}

}  // namespace tabulo
