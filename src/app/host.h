#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers/poller.h"
#include "core/status.h"

// Everything the model needs from a user or a window system. The GUI answers with real dialogs,
// the console prints and answers by its options, and tests use a scripted double. Texts are
// CP1252 bytes.
namespace tabulo {

class MatrixDocument;
struct TextOutput;

// The kinds of the program's own question dialog.
enum class AskKind { kOk = 0, kYesNo = 1, kYesNoCancel = 2 };

// Answers of AskUser and of the small dialogs.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// What a file dialog starts from and remembers: the filter ("Arquivos matriz (*.FMA)|*.fma"),
// the default extension without its dot, and the last file name.
struct FileDialogState {
  std::string filter;
  std::string defaultExtension;
  std::string fileName;
};

class Host {
 public:
  virtual ~Host() = default;

  // Error message n (the text of entry 400 + n) in a plain box; an empty title by default.
  virtual void ShowErrorMessage(Status n, const std::string& title) = 0;
  // The program's question dialog: kAnswerOk, kAnswerYes, kAnswerNo or kAnswerCancel (also for
  // Escape).
  virtual int AskUser(const std::string& title, const std::string& text, AskKind kind) = 0;
  // The workspace's yes/no box: title "cuidado!", text "sobreescrever o arquivo existente?".
  virtual bool ConfirmOverwrite() = 0;
  // A dialog of text fields: the template names the dialog ("ONEINPUT", "TWOINPUT", "DIMENS",
  // "DELROW", ...), prompts label the fields where the template has labels, and fields come in
  // with their presets and go out as typed, each at most maxLength characters. kAnswerOk when
  // confirmed.
  virtual int AskFields(const std::string& templateName, const std::string& title,
                        const std::vector<std::string>& prompts, std::vector<std::string>& fields,
                        int maxLength) = 0;
  // A dialog of radio-button groups ("TEXMAT"): choices come in with the presets, one index per
  // group, and go out as chosen. kAnswerOk when confirmed.
  virtual int AskChoices(const std::string& templateName, const std::string& title,
                         std::vector<int>& choices) = 0;
  // The system's open and save dialogs: true with the chosen path; the state keeps the name.
  virtual bool ChooseOpenFile(FileDialogState& state, std::string& path) = 0;
  virtual bool ChooseSaveFile(FileDialogState& state, std::string& path) = 0;
  // Clipboard text: false when the clipboard holds none.
  virtual bool ReadClipboardText(std::string& text) = 0;
  virtual void WriteClipboardText(const std::string& text) = 0;
  // 0 when no key waits, else its code with letters in capitals; 83 (S) stops long work.
  virtual int PollKey() = 0;

  // What the front ends mirror in their windows. A document is created once and lives for the
  // whole run; "shown" brings its window up, "hidden" only hides it.
  virtual void DocumentCreated(MatrixDocument&) {}
  virtual void DocumentChanged(MatrixDocument&) {}
  virtual void DocumentShown(MatrixDocument&) {}
  virtual void DocumentHidden(MatrixDocument&) {}
  // A document's text window got a new text and is to be shown.
  virtual void TextShown(MatrixDocument&, TextOutput&) {}
  // The active mode changed, or the set of letters of the active mode did.
  virtual void ModeChanged(int) {}
  virtual void LetterMenusChanged() {}
  // A command that may poll has ended; `interrupted` when the user stopped its work. The front
  // ends say so, and drop whatever input arrived while the work ran.
  virtual void WorkEnded(bool /*interrupted*/) {}
  // Long work whose length is known has finished `done` of `total` units; told at most once per
  // look at the keyboard, and when the work completes.
  virtual void WorkProgressed(int64_t /*done*/, int64_t /*total*/) {}
};

// Lets long engine computations poll the host's keyboard.
class HostPoller : public Poller {
 public:
  explicit HostPoller(Host& host) : host_(host) {}
  int PollKey() override {
    int key = host_.PollKey();
    if (key == kStopKey) stopped_ = true;
    return key;
  }
  // Whether a poll answered the stop key since the last reset.
  bool stopped() const { return stopped_; }
  void ResetStopped() { stopped_ = false; }

 protected:
  void ShowProgress(int64_t done, int64_t total) override { host_.WorkProgressed(done, total); }

 private:
  Host& host_;
  bool stopped_ = false;
};

}  // namespace tabulo
