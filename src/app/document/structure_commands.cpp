/*
 * Runs the dialogs for the structural edits and the minus glyph, hands the typed numbers to the
 * document and shows a message when it refuses them. The structural commands share two helpers,
 * one for a pair of numbers and one for a single number, each taking the document's method as a
 * callable. Their result is true only when the edit succeeded, so cancelling and failing look
 * alike to the caller. Range checks are left to the document.
 */
#include "app/document/structure_commands.h"

#include <climits>
#include <string>
#include <vector>

#include "app/message_table.h"
#include "app/toolkit/ask_input.h"
#include "core/numbers/real.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

constexpr int kFieldLength = 18;

// Runs a two-field dialog with presets; false on cancel, else the two typed numbers.
bool AskPair(Host& host, const char* templateName, int32_t first, int32_t second, int32_t& a,
             int32_t& b) {
  // The vector carries the presets in and the typed texts out; a and b are written only after the
  // dialog is confirmed.
  std::vector<std::string> fields{std::to_string(first), std::to_string(second)};
  if (host.AskFields(templateName, std::string(), {}, fields, kFieldLength) != kAnswerOk)
    return false;
  a = ParseInt(fields[0]);
  b = ParseInt(fields[1]);
  return true;
}

bool Report(Host& host, Status s) {
  if (s != kOk) host.ShowErrorMessage(s, MessageTable(msg::kErrorTitle));
  return s == kOk;
}

// The edit runs only after a confirmed dialog, so a cancel leaves the document untouched and shows
// no message.
template <class Edit>
bool PairCommand(Host& host, const char* templateName, int32_t first, int32_t second, Edit edit) {
  int32_t a = 0, b = 0;
  if (!AskPair(host, templateName, first, second, a, b)) return false;
  return Report(host, edit(a, b));
}

template <class Edit>
bool InsertCommand(Host& host, int promptEntry, Edit edit) {
  // The number the prompt starts with, replaced by the typed one.
  int32_t at = 2;
  // The range check is the document's; the prompt only needs the number.
  if (AskNumber(host, msg::kInput, promptEntry, INT32_MIN, INT32_MAX, at, false) ==
      kAskNumberCancelled)
    return false;
  return Report(host, edit(at));
}

}  // namespace

// Here the pair is the new row and column counts, starting from the current size.
bool ResizeCommand(Host& host, MatrixDocument& d) {
  return PairCommand(host, "DIMENS", d.matrix().rows, d.matrix().cols,
                     [&](int32_t r, int32_t c) { return d.Resize(r, c); });
}

bool DeleteRowsCommand(Host& host, MatrixDocument& d) {
  return PairCommand(host, "DELROW", 1, 2,
                     [&](int32_t a, int32_t b) { return d.DeleteRows(a, b); });
}

bool DeleteColumnsCommand(Host& host, MatrixDocument& d) {
  // Both fields start at the last column, so confirming at once on a matrix of 5 columns asks to
  // delete column 5 alone.
  int32_t cols = d.matrix().cols;
  return PairCommand(host, "DELCLM", cols, cols,
                     [&](int32_t a, int32_t b) { return d.DeleteColumns(a, b); });
}

bool InsertRowCommand(Host& host, MatrixDocument& d) {
  return InsertCommand(host, msg::kNewRowNumber, [&](int32_t at) { return d.InsertRow(at); });
}

bool InsertColumnCommand(Host& host, MatrixDocument& d) {
  return InsertCommand(host, msg::kNewColumnNumber, [&](int32_t at) { return d.InsertColumn(at); });
}

bool SwapRowsCommand(Host& host, MatrixDocument& d) {
  return PairCommand(host, "SWAPROWS", 1, 2,
                     [&](int32_t a, int32_t b) { return d.SwapRows(a, b); });
}

bool SwapColumnsCommand(Host& host, MatrixDocument& d) {
  return PairCommand(host, "SWAPCLMS", 1, 2,
                     [&](int32_t a, int32_t b) { return d.SwapColumns(a, b); });
}

bool MinusGlyphCommand(Host& host, MatrixDocument& d) {
  // The format is copied first because the result tells whether the glyph setting really changed,
  // not whether the dialog was confirmed. Typing the current code again, or cancelling with the
  // option already off, gives false.
  const EntryFormat before = d.format;
  // Where char is signed, a glyph of code 150 is held as -106; the cast makes the prompt start
  // from 150.
  int32_t code = static_cast<unsigned char>(d.format.minusGlyph);
  if (AskNumber(host, msg::kLongHyphen, msg::kMinusGlyphPrompt, INT32_MIN, INT32_MAX, code,
                false) == kAskNumberCancelled)
    d.SwitchMinusGlyphOff();
  else
    Report(host, d.SetMinusGlyph(code));
  // A refused code leaves both fields alone and so also gives false.
  return d.format.minusGlyphOn != before.minusGlyphOn || d.format.minusGlyph != before.minusGlyph;
}

}  // namespace tabulo
