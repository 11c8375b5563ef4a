#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/host.h"

namespace tabulo::test {

// A Host for tests: records every message and question in order, answers from queues (yes and
// ok when a queue is empty), and answers PollKey with 83 on a chosen call.
class ScriptedHost : public Host {
 public:
  // "error N", "ask TITLE|TEXT -> ANSWER", "overwrite -> yes|no", "fields TEMPLATE -> ANSWER".
  std::vector<std::string> log;
  std::deque<int> askAnswers;
  std::deque<bool> overwriteAnswers;
  std::deque<std::vector<std::string>> fieldAnswers;  // an empty vector cancels
  std::deque<std::string> openPaths, savePaths;       // an empty text cancels
  std::deque<std::vector<int>> choiceAnswers;         // an empty vector cancels
  std::string clipboard;
  bool clipboardHasText = false;
  int stopOnPoll = 0;  // the 1-based PollKey call that answers 83; 0 never
  int polls = 0;
  // Run inside the host's calls, as the window system's events would be: at each PollKey with
  // its 1-based number, and before each overwrite answer.
  std::function<void(int)> onPoll;
  std::function<void()> onOverwrite;
  // One entry per WorkEnded: true when the work was stopped.
  std::vector<bool> worksEnded;

  // The errors shown so far, in order.
  std::vector<Status> Errors() const;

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
  void WorkEnded(bool interrupted) override { worksEnded.push_back(interrupted); }
};

}  // namespace tabulo::test
