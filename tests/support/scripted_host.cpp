/*
 * Each question takes the next answer from its own queue, or a fallback when that queue is empty,
 * and the message and question calls also write a line to the log. Errors reads that log back, so
 * its parsing depends on the text ShowErrorMessage writes. The file choosers, the clipboard and
 * PollKey leave no log line.
 */
#include "support/scripted_host.h"

namespace tabulo::test {
namespace {

template <class T>
T Take(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T v = std::move(queue.front());
  queue.pop_front();
  return v;
}

}  // namespace

std::vector<Status> ScriptedHost::Errors() const {
  std::vector<Status> out;
  // Only a prefix at position 0 counts; "error 12" gives code 12, cut after its six leading
  // characters.
  for (const std::string& e : log)
    if (e.rfind("error ", 0) == 0) out.push_back(Status::FromCode(std::stoi(e.substr(6))));
  return out;
}

void ScriptedHost::ShowErrorMessage(Status n, const std::string&) {
  log.push_back("error " + std::to_string(n.code()));
}

int ScriptedHost::AskUser(const std::string& title, const std::string& text, AskKind kind) {
  int answer = Take(askAnswers, kind == AskKind::kOk ? kAnswerOk : kAnswerYes);
  log.push_back("ask " + title + "|" + text + " -> " + std::to_string(answer));
  return answer;
}

bool ScriptedHost::ConfirmOverwrite() {
  // Runs before the queue is read, so the hook can still supply the answer to this very question.
  if (onOverwrite) onOverwrite();
  bool yes = Take(overwriteAnswers, true);
  log.push_back(std::string("overwrite -> ") + (yes ? "yes" : "no"));
  return yes;
}

int ScriptedHost::AskFields(const std::string& templateName, const std::string&,
                            const std::vector<std::string>&, std::vector<std::string>& fields,
                            int maxLength) {
  // With nothing queued the fields come back unchanged as accepted, unless there are none, which
  // counts as cancelled.
  std::vector<std::string> answer = Take(fieldAnswers, fields);
  bool ok = !answer.empty();
  log.push_back("fields " + templateName + " -> " + (ok ? "ok" : "cancel"));
  if (!ok) return kAnswerCancel;
  // A shorter answer leaves the remaining fields as they were, and surplus texts are ignored. With
  // maxLength 3, "12345" is stored as "123".
  for (size_t i = 0; i < fields.size() && i < answer.size(); ++i)
    fields[i] = answer[i].substr(0, size_t(maxLength));
  return kAnswerOk;
}

int ScriptedHost::AskChoices(const std::string& templateName, const std::string&,
                             std::vector<int>& choices) {
  std::vector<int> answer = Take(choiceAnswers, choices);
  bool ok = !answer.empty();
  log.push_back("choices " + templateName + " -> " + (ok ? "ok" : "cancel"));
  if (!ok) return kAnswerCancel;
  // Replaces the whole vector, so its size becomes that of the answer.
  choices = answer;
  return kAnswerOk;
}

bool ScriptedHost::ChooseOpenFile(FileDialogState& state, std::string& path) {
  // An empty queue cancels here; path is cleared, but state keeps its previous file name.
  path = Take(openPaths, std::string());
  if (!path.empty()) state.fileName = path;
  return !path.empty();
}

bool ScriptedHost::ChooseSaveFile(FileDialogState& state, std::string& path) {
  path = Take(savePaths, std::string());
  if (!path.empty()) state.fileName = path;
  return !path.empty();
}

bool ScriptedHost::ReadClipboardText(std::string& text) {
  text = clipboard;
  return clipboardHasText;
}

void ScriptedHost::WriteClipboardText(const std::string& text) {
  clipboard = text;
  clipboardHasText = true;
}

int ScriptedHost::PollKey() {
  ++polls;
  // The hook runs before the comparison, so setting stopOnPoll to the current number stops this
  // same call.
  if (onPoll) onPoll(polls);
  return polls == stopOnPoll ? kStopKey : 0;
}

}  // namespace tabulo::test
