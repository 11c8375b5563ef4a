#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <string>

#include "app/host.h"
#include "app/toolkit/work_progress.h"

class QLabel;
class QProgressBar;
class QTimer;
class QWidget;

// The Host of the Qt front end: the program's own question and field dialogs, plain message
// boxes, the system file dialogs, the clipboard, and key polling for long computations.
namespace tabulo {

class GuiHost : public QObject, public Host {
  Q_OBJECT

 public:
  explicit GuiHost(QWidget* parent = nullptr);
  ~GuiHost() override;

  // The window dialogs are placed over when no window of the program is active, and whose key
  // table PollKey consults.
  void SetWindow(QWidget* window, const std::string& keyTable);
  // The window a dialog or message box opens over: the one in use (a matrix or text window, a
  // command dialog, another dialog), else the window set above. The keyboard and the top of
  // the stack go back to it when the box closes.
  QWidget* DialogParent() const;

  void ShowErrorMessage(Status n, const std::string& title) override;
  int AskUser(const std::string& title, const std::string& text, AskKind kind) override;
  bool ConfirmOverwrite() override;
  int AskFields(const std::string& templateName, const std::string& title,
                const std::vector<std::string>& prompts, std::vector<std::string>& fields,
                int maxLength) override;
  // Each group's choice is the index of its checked radio button (groups as RadioGroups gives
  // them).
  int AskChoices(const std::string& templateName, const std::string& title,
                 std::vector<int>& choices) override;
  bool ChooseOpenFile(FileDialogState& state, std::string& path) override;
  bool ChooseSaveFile(FileDialogState& state, std::string& path) override;
  bool ReadClipboardText(std::string& text) override;
  void WriteClipboardText(const std::string& text) override;
  // Looks at the keyboard at most every 50 ms: 0, 83 for S or a key of the window's key table,
  // else the key's character (letters in capitals) or key code. While polls keep coming a small
  // busy box with a stop button is shown; a click on it answers 83 as S does. Only that button,
  // the keys that answer the poll and repainting are handled while the work runs: every other
  // input (clicks, menus, closing a window) is dropped, never kept for later.
  int PollKey() override;
  // Drops the input that came in since the last look; a stopped work says so in the busy box's
  // status line.
  void WorkEnded(bool interrupted) override;
  // Work of known length shows a bar and, once it can be estimated, the time left in the busy
  // box; both go at the end of the work.
  void WorkProgressed(int64_t done, int64_t total) override;
  // The same at a given moment, in seconds from any fixed start (tests give the moments).
  void WorkProgressedAt(int64_t done, int64_t total, double seconds);
  // The busy box while long work polls, or null.
  QWidget* busyBox() const { return busy_; }
  // The least time between two looks at the keyboard (tests look at every poll).
  void SetLookInterval(int milliseconds) { lookInterval_ = milliseconds; }

  // The code PollKey gives for a key press; 0 for keys that carry nothing (modifiers alone).
  static int KeyCode(int key, int modifiers, const QString& text, const std::string& keyTable);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  std::string keyTable_;
  QElapsedTimer sincePoll_;
  int lookInterval_ = 50;
  void ShowBusyBox();
  void ShowProgress();
  // Processes the events that wait, answering keys and dropping other input.
  void LookAtInput();
  bool IsBusyBoxPart(QObject* object) const;
  bool looked_ = false;  // the keyboard was looked at since the last end of work

  int pendingKey_ = 0;
  bool stopClicked_ = false;
  QPointer<QWidget> busy_;
  QLabel* busyStatus_ = nullptr;
  QProgressBar* busyBar_ = nullptr;
  QLabel* busyTimeLeft_ = nullptr;
  WorkProgress progress_;
  QElapsedTimer sinceStart_;  // the fixed start the progress's moments are counted from
  QTimer* busyTimer_ = nullptr;
};

}  // namespace tabulo
