#pragma once
#include <QFont>
#include <string>
#include <vector>

#include "gui/toolkit/t_dlg.h"

// The small dialogs of the program: questions, field dialogs and the entry edit box.
namespace tabulo {

// Question or notice: "OKMBOX", "YNMBOX" or "YNCMBOX" with a title and one line of text.
// "sim" closes with 6, "não" with 7, "ok" with 1, "cancelar" and Escape with 2.
class TMsgDlg : public TDlg {
  Q_OBJECT

 public:
  TMsgDlg(QWidget* parent, const std::string& templateName, const std::string& title,
          const std::string& text);
  void Command(int id) override;
};

// Up to seven fields bound to caller buffers (edits 211 to 217); on ok each field's text, at
// most fieldLength - 1 characters, goes back into its buffer. The buffers outlive the dialog.
class TGenDlg : public TDlg {
  Q_OBJECT

 public:
  TGenDlg(QWidget* parent, const std::string& templateName, int fieldLength,
          std::vector<std::string*> buffers);
  // Sets the labels 231, 232, ... where a prompt is not empty.
  void SetPrompts(const std::vector<std::string>& prompts);

 protected:
  bool CanClose() override;

 private:
  std::vector<std::string*> buffers_;
  int maxChars_;
};

// One prompt and one field ("ONEINPUT"); the field takes at most bufferSize - 2 characters.
class TInpDlg : public TGenDlg {
  Q_OBJECT

 public:
  TInpDlg(QWidget* parent, const std::string& title, const std::string& prompt, std::string* buffer,
          int bufferSize, const QFont* font = nullptr);
};

// Two or three prompts and fields ("TWOINPUT" or a template with a third pair).
class TInp2Dlg : public TGenDlg {
  Q_OBJECT

 public:
  TInp2Dlg(QWidget* parent, const std::string& templateName, const std::string& title,
           const std::vector<std::string>& prompts, std::vector<std::string*> buffers,
           int bufferSize, const QFont* font = nullptr);
};

// The borderless edit box laid over a matrix entry ("EDIT60X12" to "EDIT120X24"): the caller's
// font and text, 256 characters at most, 255 copied back on ok.
class TEditDlg : public TGenDlg {
  Q_OBJECT

 public:
  TEditDlg(QWidget* parent, std::string* buffer, int left, int top, const QFont& font,
           const std::string& templateName);
  // Runs until answered, blocking no window: the owner refuses its own input meanwhile, while
  // any other window or dialog may be activated and takes the keyboard (the box keeps its
  // text). The result code as Run gives it.
  int RunBesideOtherWindows();

 private:
  int32_t position_[2];
};

// The About box ("ABOUTBOX"): the title and lines of the message table.
class TAboutDlg : public TDlg {
  Q_OBJECT

 public:
  TAboutDlg(QWidget* parent, int version);
};

// Shows the About box, modeless; while one is open it is only brought to the top.
TAboutDlg& ShowAboutBox(QWidget* parent, int version);

}  // namespace tabulo
