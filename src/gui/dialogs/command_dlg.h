#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "gui/toolkit/t_dlg.h"

// The common ground of the frame's modeless command dialogs: built from their template, kept
// when hidden, "criar" (91, also Enter) runs the dialog's command, "fechar" (2) and Escape hide
// it, and 1 does nothing. Letter lists hold "A" to "Z".
namespace tabulo {

class MatFrame;
class MatrixDocument;

class TCommandDlg : public TDlg {
  Q_OBJECT

 public:
  // `position` as for TDlg (may be null); `model` outlives the dialog.
  TCommandDlg(QWidget* parent, const std::string& templateName, MatFrame& model,
              int32_t* position = nullptr);

  // Shows the dialog, hidden or not yet shown, and brings it to the top.
  void ShowOnTop();
  void Command(int id) override;

 protected:
  // The dialog's own command behind its default button 91.
  virtual void Create() {}

  MatFrame& model() { return model_; }
  // Fills list `id` with the 26 letters and selects `preset`.
  void FillLetters(int id, char preset);
  // The selected letter of list `id` as an index 0..25 (A = 0).
  int LetterIndex(int id) const;
  // The text of control `id`, at most `limit` characters, as the dialog reads it.
  std::string Text(int id, size_t limit) const;
  // Runs `f` when the selection of list `id` changes, or when radio button `id` is clicked.
  void OnSelectionChange(int id, std::function<void()> f);
  void OnClick(int id, std::function<void()> f);

 private:
  MatFrame& model_;
};

// A command dialog that works with a display window: "fechar" and Escape hide the display too.
class TDisplayDlg : public TCommandDlg {
  Q_OBJECT

 public:
  // `display` is the model's display document; hiding it marks it hidden and runs the hider.
  TDisplayDlg(QWidget* parent, const std::string& templateName, MatFrame& model,
              MatrixDocument& display, int32_t* position = nullptr);
  // What hides the window that shows the display (none: only the document is marked).
  void SetDisplayHider(std::function<void()> hide) { hideDisplay_ = std::move(hide); }
  void Command(int id) override;

 protected:
  void reject() override;

 private:
  void HideDisplay();

  MatrixDocument& display_;
  std::function<void()> hideDisplay_;
};

}  // namespace tabulo
