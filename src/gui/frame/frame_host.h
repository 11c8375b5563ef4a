#pragma once
#include "app/host.h"

// The Host the model talks to in the program: questions, dialogs, files, clipboard and key
// polling go to an inner host (the GUI host; a scripted one in tests), and what happens to
// documents, texts and modes goes to the frame window, which mirrors it in its windows.
namespace tabulo {

class TMatFrame;

class FrameHost : public Host {
 public:
  explicit FrameHost(Host& inner) : inner_(inner) {}
  // The frame that receives the notifications; null drops them.
  void SetFrame(TMatFrame* frame) { frame_ = frame; }
  Host& inner() { return inner_; }

  void ShowErrorMessage(Status n, const std::string& title) override {
    inner_.ShowErrorMessage(n, title);
  }
  int AskUser(const std::string& title, const std::string& text, AskKind kind) override {
    return inner_.AskUser(title, text, kind);
  }
  bool ConfirmOverwrite() override { return inner_.ConfirmOverwrite(); }
  int AskFields(const std::string& templateName, const std::string& title,
                const std::vector<std::string>& prompts, std::vector<std::string>& fields,
                int maxLength) override {
    return inner_.AskFields(templateName, title, prompts, fields, maxLength);
  }
  int AskChoices(const std::string& templateName, const std::string& title,
                 std::vector<int>& choices) override {
    return inner_.AskChoices(templateName, title, choices);
  }
  bool ChooseOpenFile(FileDialogState& state, std::string& path) override {
    return inner_.ChooseOpenFile(state, path);
  }
  bool ChooseSaveFile(FileDialogState& state, std::string& path) override {
    return inner_.ChooseSaveFile(state, path);
  }
  bool ReadClipboardText(std::string& text) override { return inner_.ReadClipboardText(text); }
  void WriteClipboardText(const std::string& text) override { inner_.WriteClipboardText(text); }
  int PollKey() override { return inner_.PollKey(); }
  void WorkEnded(bool interrupted) override { inner_.WorkEnded(interrupted); }
  void WorkProgressed(int64_t done, int64_t total) override { inner_.WorkProgressed(done, total); }

  void DocumentCreated(MatrixDocument& d) override;
  void DocumentChanged(MatrixDocument& d) override;
  void DocumentShown(MatrixDocument& d) override;
  void DocumentHidden(MatrixDocument& d) override;
  void TextShown(MatrixDocument& d, TextOutput& text) override;
  void ModeChanged(int mode) override;
  void LetterMenusChanged() override;

 private:
  Host& inner_;
  TMatFrame* frame_ = nullptr;
};

}  // namespace tabulo
