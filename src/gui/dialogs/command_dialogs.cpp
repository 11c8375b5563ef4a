/*
 * Creates command dialogs on demand and keeps them in a map keyed by command id. Show looks a
 * dialog up, has Make build it if there is none, and raises it. Three commands also work with a
 * display window of the frame: Show reveals that window first, and MakeDisplayDialog gives the
 * dialog a callback that hides it again. Mode changes and lookups go through Find, so they never
 * create a dialog.
 */
#include "gui/dialogs/command_dialogs.h"

#include <array>
#include <map>

#include "app/frame/mat_frame.h"
#include "gui/dialogs/ech_dlg.h"
#include "gui/dialogs/fmla_dlg.h"
#include "gui/dialogs/lp_dlg.h"
#include "gui/dialogs/new_mat_dlg.h"
#include "gui/dialogs/oper_dlg.h"
#include "gui/dialogs/rotation_dlgs.h"
#include "gui/dialogs/small_generator_dlgs.h"
#include "gui/dialogs/solve_dlg.h"
#include "gui/frame/mat_frame_window.h"
#include "gui/matwin/mat_win.h"
#include "resources/named_ids.h"

namespace tabulo {
// One dialog per command, made on first use; each comes back where the user left it.
struct CommandDialogs::Dialogs {
  // Owns the dialogs, although each also has the frame as its Qt parent.
  std::map<int, std::unique_ptr<TCommandDlg>> byCommand;
  // Each dialog holds a pointer into its entry here; map nodes stay in place when others are
  // added, so the pointers remain valid.
  std::map<int, std::array<int32_t, 2>> positions;
};

CommandDialogs::CommandDialogs(MatFrame& model, TMatFrame& frame)
    : model_(model), frame_(frame), dialogs_(std::make_unique<Dialogs>()) {}

CommandDialogs::~CommandDialogs() = default;

TCommandDlg* CommandDialogs::Find(int command) const {
  auto it = dialogs_->byCommand.find(command);
  return it == dialogs_->byCommand.end() ? nullptr : it->second.get();
}

TCommandDlg* CommandDialogs::Make(int command) {
  QWidget* parent = &frame_;
  // try_emplace inserts {-1, -1} only for a command without an entry, so a dialog made again gets
  // the array its predecessor used.
  int32_t* position =
      dialogs_->positions.try_emplace(command, std::array<int32_t, 2>{-1, -1}).first->second.data();
  std::unique_ptr<TCommandDlg> made;
  switch (command) {
    case cmd::kNewMatrix:
      made = std::make_unique<TNewMatDlg>(parent, model_, position);
      break;
    case cmd::kRotation2D:
      made = std::make_unique<TRot2Dlg>(parent, model_, position);
      break;
    case cmd::kRotation3D:
      made = std::make_unique<TRot3Dlg>(parent, model_, position);
      break;
    case cmd::kIntegerRotation3D:
      made = std::make_unique<TIRot3Dlg>(parent, model_, position);
      break;
    case cmd::kReflectProject:
      made = std::make_unique<TProRefDlg>(parent, model_, position);
      break;
    case cmd::kUnitary:
      made = std::make_unique<TUniDlg>(parent, model_, position);
      break;
    case cmd::kFormula:
      made = std::make_unique<TFmlaDlg>(parent, model_, position);
      break;
    case cmd::kCopyColumn:
      made = std::make_unique<TCopyDlg>(parent, model_, position);
      break;
    case cmd::kSolve:
      made = std::make_unique<TSolveDlg>(parent, model_, position);
      break;
    case cmd::kLinearProgram:
    case cmd::kEchelon:
    case cmd::kLineOperations:
      made = MakeDisplayDialog(command, position);
      break;
    // Returning before byCommand is touched leaves no null entry behind, and Show turns the null
    // into false.
    default:
      return nullptr;
  }
  TCommandDlg* dialog = made.get();
  dialogs_->byCommand[command] = std::move(made);
  return dialog;
}

// Expects one of the three display commands, as Make ensures; with another id made would stay null
// and the next call on it would fail.
std::unique_ptr<TCommandDlg> CommandDialogs::MakeDisplayDialog(int command, int32_t* position) {
  QWidget* parent = &frame_;
  TMatWin& window = DisplayWindow(command);
  std::unique_ptr<TDisplayDlg> made;
  if (command == cmd::kLinearProgram) made = std::make_unique<TLPDlg>(parent, model_, position);
  if (command == cmd::kEchelon) made = std::make_unique<TEchDlg>(parent, model_, position);
  if (command == cmd::kLineOperations) made = std::make_unique<TOperDlg>(parent, model_, position);
  // The callback refers to the frame's own window rather than a copy, so that window must outlive
  // any use of the dialog.
  made->SetDisplayHider([&window] { window.Hide(); });
  return made;
}

TMatWin& CommandDialogs::DisplayWindow(int command) {
  if (command == cmd::kLinearProgram) return frame_.lpDisplayWindow();
  if (command == cmd::kEchelon) return frame_.echelonDisplayWindow();
  return frame_.opsDisplayWindow();
}

bool CommandDialogs::Show(int command) {
  if (command == cmd::kLinearProgram || command == cmd::kEchelon ||
      command == cmd::kLineOperations) {
    // Done on every use, not just the first, because closing the dialog marks the document hidden.
    // The dialog is raised afterwards, so it ends up in front.
    TMatWin& window = DisplayWindow(command);
    window.document().hidden = false;
    frame_.DocumentShown(window.document());
  }
  TCommandDlg* dialog = Find(command);
  if (!dialog) dialog = Make(command);
  if (!dialog) return false;
  dialog->ShowOnTop();
  return true;
}

void CommandDialogs::ModeChanged(int oldMode, int newMode) {
  // The cast holds because Make stores nothing but a TNewMatDlg under kNewMatrix.
  if (auto* newMatrix = static_cast<TNewMatDlg*>(Find(cmd::kNewMatrix)))
    newMatrix->ModeChanged(oldMode, newMode);
  if (TCommandDlg* unimodular = Find(cmd::kUnitary); unimodular && newMode != 2)
    unimodular->HideDialog();
}

// Must run before the frame's QWidget destructor deletes its children, or the dialogs would be
// deleted twice; a dialog destroyed here first detaches itself from its parent. The positions
// stay.
void CommandDialogs::CloseAll() {
  dialogs_->byCommand.clear();
}

QWidget* CommandDialogs::Dialog(int command) const {
  return Find(command);
}

}  // namespace tabulo
