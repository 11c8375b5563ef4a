#include "gui/dialogs/command_dialogs.h"

namespace tabulo {

// The dialogs themselves arrive one by one; until a command has its dialog, Show answers false.
struct CommandDialogs::Dialogs {};

CommandDialogs::CommandDialogs(MatFrame& model, TMatFrame& frame)
    : model_(model), frame_(frame), dialogs_(std::make_unique<Dialogs>()) {}

CommandDialogs::~CommandDialogs() = default;

bool CommandDialogs::Show(int) {
  return false;
}

void CommandDialogs::ModeChanged(int, int) {}

void CommandDialogs::CloseAll() {}

}  // namespace tabulo
