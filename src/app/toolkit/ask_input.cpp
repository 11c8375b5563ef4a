/*
 * Asks for one text or one integer through the host's "ONEINPUT" dialog, passing the value in and
 * out as the single element of a field vector. AskNumber checks the range only after the dialog
 * has closed and does not ask again, so the caller has to act on the returned code.
 */
#include "app/toolkit/ask_input.h"

#include <vector>

#include "app/message_table.h"
#include "core/numbers/real.h"
#include "core/status.h"

namespace tabulo {

int AskText(Host& host, int titleEntry, int promptEntry, std::string& buffer, int bufferSize) {
  std::vector<std::string> fields{buffer};
  int result = host.AskFields("ONEINPUT", MessageTable(titleEntry), {MessageTable(promptEntry)},
                              fields, bufferSize - 2);
  if (result == kAnswerOk) buffer = fields[0];
  return result;
}

std::string NumberPrompt(int promptEntry, int32_t lowest, int32_t highest, bool showRange) {
  const std::string& text = MessageTable(promptEntry);
  if (!showRange) return text;
  // With limits 1 and 9 and the text "Row" the prompt reads "1 .. Row .. 9".
  return std::to_string(lowest) + " .. " + text + " .. " + std::to_string(highest);
}

int AskNumber(Host& host, int titleEntry, int promptEntry, int32_t lowest, int32_t highest,
              int32_t& value, bool showRange) {
  std::vector<std::string> fields{std::to_string(value)};
  int result = host.AskFields("ONEINPUT", MessageTable(titleEntry),
                              {NumberPrompt(promptEntry, lowest, highest, showRange)}, fields, 18);
  if (result != kAnswerOk) return kAskNumberCancelled;
  value = ParseInt(fields[0]);
  return (value < lowest || value > highest ? kOutOfRange : kOk).code();
}

}  // namespace tabulo
