/*
 * Stands in for the user at the dialogs: file and choice dialogs take the next answer queued by a
 * command, questions take yes_ and echo the reply. Text comes in as CP1252 and leaves as UTF-8.
 * Results and the progress line may share a terminal, so PrintRaw erases that line before it
 * writes.
 */
#include "cli/console_host.h"

#include <unistd.h>

#include <chrono>

#include "app/cp1252.h"
#include "app/message_table.h"
#include "resources/named_ids.h"

namespace tabulo::cli {

// A count, not a flag: PollKey compares it with interruptsSeen_, and the SIGINT handler tells a
// second Ctrl+C by it.
std::atomic<int> ConsoleHost::interrupts{0};

void ConsoleHost::PrintRaw(const std::string& text) {
  EraseProgressLine();  // a message during the work starts at the line's beginning
  std::string utf8 = Cp1252ToUtf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), out_);
}

void ConsoleHost::PrintLine(const std::string& text) {
  PrintRaw(text + "\n");
}

void ConsoleHost::ShowErrorMessage(Status n, const std::string&) {
  messageShown_ = true;
  const std::string& text = ErrorText(n);
  PrintLine(text.empty() ? "!" : "! " + text);
}

void ConsoleHost::Question(const std::string& text, const char* answer) {
  PrintLine("? " + text + " " + answer);
}

int ConsoleHost::AskUser(const std::string&, const std::string& text, AskKind kind) {
  // A plain notice has nothing to decide, so yes_ is not consulted.
  if (kind == AskKind::kOk) {
    Question(text, "ok");
    return kAnswerOk;
  }
  // \xe3 is the CP1252 "ã"; PrintLine converts it with the rest.
  Question(text, yes_ ? "sim" : "n\xe3o");
  return yes_ ? kAnswerYes : kAnswerNo;
}

bool ConsoleHost::ConfirmOverwrite() {
  Question(MessageTable(msg::kOverwriteExisting), yes_ ? "sim" : "n\xe3o");
  return yes_;
}

// Field dialogs are answered by the commands' own words; a dialog the console did not fill keeps
// its presets.
int ConsoleHost::AskFields(const std::string&, const std::string&, const std::vector<std::string>&,
                           std::vector<std::string>&, int) {
  return kAnswerOk;
}

int ConsoleHost::AskChoices(const std::string&, const std::string&, std::vector<int>& chosen) {
  // Without a queued answer the dialog counts as cancelled, unlike AskFields, which accepts the
  // presets.
  if (choices.empty()) return kAnswerCancel;
  chosen = choices.front();
  choices.pop_front();
  return kAnswerOk;
}

namespace {

// Each queued path serves one dialog; with none left the dialog reports that no file was chosen.
bool TakePath(std::deque<std::string>& paths, FileDialogState& state, std::string& path) {
  if (paths.empty()) return false;
  path = paths.front();
  paths.pop_front();
  state.fileName = path;
  return true;
}

}  // namespace

bool ConsoleHost::ChooseOpenFile(FileDialogState& state, std::string& path) {
  return TakePath(paths, state, path);
}

bool ConsoleHost::ChooseSaveFile(FileDialogState& state, std::string& path) {
  return TakePath(paths, state, path);
}

bool ConsoleHost::ReadClipboardText(std::string& text) {
  text = clipboard_;
  // Tells a clipboard holding empty text from one that was never filled.
  return hasClipboard_;
}

void ConsoleHost::WriteClipboardText(const std::string& text) {
  SetClipboard(text);
}

int ConsoleHost::PollKey() {
  // When the count goes from 0 to 1, one call answers kStopKey and later ones 0 until it rises
  // again.
  int now = interrupts.load();
  if (now == interruptsSeen_) return 0;
  interruptsSeen_ = now;
  return kStopKey;
}

void ConsoleHost::WorkProgressed(int64_t done, int64_t total) {
  if (!progressStream_ || !isatty(fileno(progressStream_))) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  progress_.Add(done, total, std::chrono::duration<double>(now).count());
  std::string line = Cp1252ToUtf8(progress_.Text());
  if (line == progressLine_) return;
  // Kept without the control codes, so that the comparison above is between plain texts.
  progressLine_ = line;
  // Back to the line's start, the new text, and the rest of the old one erased.
  line = "\r" + line + "\x1b[K";
  std::fwrite(line.data(), 1, line.size(), progressStream_);
  std::fflush(progressStream_);
}

void ConsoleHost::EraseProgressLine() {
  if (progressLine_.empty()) return;
  // Forgetting the text makes the next WorkProgressed draw again even if its text has not changed.
  progressLine_.clear();
  std::fputs("\r\x1b[K", progressStream_);
  std::fflush(progressStream_);
}

void ConsoleHost::WorkEnded(bool interrupted) {
  progress_.Clear();
  // The line must go first, or the notice below would be appended to it.
  EraseProgressLine();
  if (!interrupted) return;
  std::string line = Cp1252ToUtf8(MessageTable(msg::kInterrupted)) + "\n";  // "interrompido"
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace tabulo::cli
