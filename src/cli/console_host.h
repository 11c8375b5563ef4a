#pragma once
#include <atomic>
#include <cstdio>
#include <deque>
#include <string>

#include "app/host.h"
#include "app/toolkit/work_progress.h"

namespace tabulo::cli {

// The console's Host: every message is a line "! text", every question a line "? text answer",
// in UTF-8. Questions are answered by the --answer option; the clipboard is a plain buffer that
// the paste command fills.
class ConsoleHost : public Host {
 public:
  ConsoleHost(std::FILE* out, bool answerYes) : out_(out), yes_(answerYes) {}

  bool messageShown() const { return messageShown_; }
  void SetClipboard(const std::string& text) { clipboard_ = text, hasClipboard_ = true; }
  // Prints a CP1252 text as one UTF-8 line.
  void PrintLine(const std::string& text);
  // Prints a CP1252 text as UTF-8, as it stands.
  void PrintRaw(const std::string& text);

  // Answers of the file and choice dialogs, set by the command that opens them.
  std::deque<std::string> paths;
  std::deque<std::vector<int>> choices;

  // Set from the SIGINT handler: the next PollKey answers 83.
  static std::atomic<int> interrupts;

  void ShowErrorMessage(Status n, const std::string& title) override;
  int AskUser(const std::string& title, const std::string& text, AskKind kind) override;
  bool ConfirmOverwrite() override;
  int AskFields(const std::string& templateName, const std::string& title,
                const std::vector<std::string>& prompts, std::vector<std::string>& fields,
                int maxLength) override;
  int AskChoices(const std::string& templateName, const std::string& title,
                 std::vector<int>& choices) override;
  bool ChooseOpenFile(FileDialogState& state, std::string& path) override;
  bool ChooseSaveFile(FileDialogState& state, std::string& path) override;
  bool ReadClipboardText(std::string& text) override;
  void WriteClipboardText(const std::string& text) override;
  int PollKey() override;
  // A stopped work says so on standard error, so the output and the exit code stay as they are.
  void WorkEnded(bool interrupted) override;
  // Long work of known length keeps one line up to date on standard error, when that is a
  // terminal (never in a file or a pipe); the line goes when the work ends.
  void WorkProgressed(int64_t done, int64_t total) override;
  // Where that line goes instead of standard error (tests give a terminal of their own).
  void SetProgressStream(std::FILE* stream) { progressStream_ = stream; }

 private:
  void Question(const std::string& text, const char* answer);
  void EraseProgressLine();

  std::FILE* out_;
  bool yes_;
  bool messageShown_ = false;
  std::string clipboard_;
  bool hasClipboard_ = false;
  int interruptsSeen_ = 0;
  std::FILE* progressStream_ = stderr;
  WorkProgress progress_;
  std::string progressLine_;  // as last written; empty when no line is up
};

}  // namespace tabulo::cli
