#pragma once
#include <cstdint>
#include <string>

#include "app/host.h"

// The small input operations of every document window, on top of the host's field dialogs.
namespace tabulo {

// "ONEINPUT" with the title and prompt of the given message entries; the field is preset with
// `buffer` and takes at most bufferSize - 2 characters. On ok the typed text replaces
// `buffer`. Returns the dialog result (kAnswerOk on ok).
int AskText(Host& host, int titleEntry, int promptEntry, std::string& buffer, int bufferSize);

// The prompt AskNumber shows: the prompt entry's text, or with `showRange`
// "lowest .. text .. highest".
std::string NumberPrompt(int promptEntry, int32_t lowest, int32_t highest, bool showRange);

// Asks for an integer preset with `value` (at most 18 characters). -12 on cancel (value
// unchanged); otherwise value = the leading integer of the answer (0 without digits), and the
// result is the code of kOutOfRange (17) when it lies outside lowest..highest (the value is
// stored all the same), else 0.
int AskNumber(Host& host, int titleEntry, int promptEntry, int32_t lowest, int32_t highest,
              int32_t& value, bool showRange);

inline constexpr int kAskNumberCancelled = -12;

}  // namespace tabulo
