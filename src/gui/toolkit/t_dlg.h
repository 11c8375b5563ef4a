#pragma once
#include <QDialog>
#include <cstdint>
#include <string>

class QShowEvent;

// The base of the program's dialogs: built from a template by name, placed at a remembered
// position or at a random one kept on the screen, and writing its position back when it
// closes, so a modeless dialog comes back where the user left it.
namespace tabulo {

class TDlg : public QDialog {
  Q_OBJECT

 public:
  // `position` (left, top in screen pixels; may be null) belongs to the caller and outlives the
  // dialog.
  TDlg(QWidget* parent, const std::string& templateName, int32_t* position = nullptr);
  ~TDlg() override;

  const std::string& templateName() const { return templateName_; }
  // False when the template does not exist: the dialog has no controls and Run gives -1.
  bool built() const { return built_; }
  // Runs modally: the result code (1 ok, 2 cancel or Escape, 6 sim, 7 não).
  int Run();
  // Command 357: hides the dialog and marks it hidden; its state stays.
  void HideDialog();
  bool hiddenMark() const { return hidden_; }
  // The command of a button id; the base closes on 1 (after CanClose) and 2, hides on 357.
  // A modeless command dialog ignores 1 (Enter works its default button) and hides on 2 and
  // Escape.
  virtual void Command(int id);
  void SetModelessCommandDialog(bool on) { modelessCommand_ = on; }

 protected:
  // The confirm check: copies the fields out before the dialog closes with 1; false keeps it
  // open.
  virtual bool CanClose() { return true; }
  void SetRememberedPosition(int32_t* position) { position_ = position; }
  void reject() override;
  void done(int result) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Place();
  void RememberPosition();

  std::string templateName_;
  int32_t* position_;
  bool built_ = false;
  bool placed_ = false;
  bool hidden_ = false;
  bool modelessCommand_ = false;
};

}  // namespace tabulo
