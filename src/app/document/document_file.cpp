// Saving and reading matrix documents, with the questions of "Salvar".
#include <sys/stat.h>

#include "app/document/matrix_document.h"
#include "app/message_table.h"
#include "app/toolkit/window_state.h"
#include "core/documents/file_io.h"
#include "core/documents/matrix_file.h"
#include "core/documents/window_defaults.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

constexpr int kWhite = 27;

// True for a folder as well, since stat succeeds on it; Save therefore tests for a folder first.
bool FileExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

void MatrixDocument::InitColours(bool whiteBackground) {
  settings = DefaultSettingsBlock(96);
  settings.colourIndices[0] = int16_t(whiteBackground || letter_ == 0 ? kWhite : letter_);
  settings.colourIndices[4] = int16_t(letter_ == 0 ? 4 : 0);
  settings.colourIndices[9] = 0;
}

// The name and the flags change only after a successful write, so a failed save leaves the
// document marked as changed. Every write error is reported as kCannotSave.
Status MatrixDocument::WriteTo(const std::string& path) {
  MatrixFile f;
  f.header = window;
  f.settings = settings;
  f.fieldWidth = int16_t(format.fieldWidth);
  f.decimals = int16_t(format.decimals);
  f.scientific = scientific;
  f.matrix = matrix_;
  f.notes = notes;
  Status s = WriteMatrixFile(path, f);
  if (s != kOk) return kCannotSave;
  fileName = path;
  nameConfirmed = true;
  changed = false;
  return kOk;
}

// Reads into a separate MatrixFile, so an error leaves this document untouched. The current
// palette and notes are put in beforehand and stand wherever the reader does not replace them.
Status MatrixDocument::ReadFrom(const std::string& path) {
  MatrixFile f;
  f.settings.palette = settings.palette;
  f.notes = notes;
  Status s = ReadMatrixFile(path, kind(), f);
  if (s != kOk) return s;
  window = f.header;
  settings = f.settings;
  format.fieldWidth = f.fieldWidth;
  format.decimals = f.decimals;
  scientific = f.scientific;
  notes = std::move(f.notes);
  matrix_ = std::move(f.matrix);
  // The old scroll position may lie outside the new matrix.
  firstRow = firstColumn = 0;
  layoutDirty = true;
  placeFromFile = true;
  fileName = path;
  nameConfirmed = true;
  changed = false;
  return kOk;
}

bool MatrixDocument::Save(Host& host) {
  std::string path = fileName;
  // A document already saved or read goes straight back to its file, with no dialog and no
  // overwrite question.
  if (!nameConfirmed) {
    fileDialog.fileName = fileName;
    if (!host.ChooseSaveFile(fileDialog, path)) return false;
    // No answer to the question could make a folder a file.
    if (IsFolder(path)) {
      host.ShowErrorMessage(kCannotSave, MessageTable(msg::kErrorTitle));
      return false;
    }
    // Only Yes goes on; No and Cancel both abandon the save, and the chosen path is not kept in
    // fileName.
    if (FileExists(path) &&
        host.AskUser(MessageTable(msg::kWarning), MessageTable(msg::kOverwriteExisting),
                     AskKind::kYesNoCancel) != kAnswerYes)
      return false;
  }
  if (WriteTo(path) != kOk) {
    host.ShowErrorMessage(kCannotSave, MessageTable(msg::kErrorTitle));
    return false;
  }
  return true;
}

// True means the caller may go on and drop the document's present state; false means stop.
bool MatrixDocument::AskSaveChanges(Host& host) {
  if (!changed) return true;
  int answer =
      host.AskUser(MessageTable(msg::kWarning), SaveChangesText(fileName), AskKind::kYesNoCancel);
  // A cancelled dialog or a failed write returns false here, so the changes are not lost.
  if (answer == kAnswerYes) return Save(host);
  if (answer == kAnswerNo) {
    // Giving up the changes clears the mark, so a second call does not ask again.
    changed = false;
    return true;
  }
  return false;
}

}  // namespace tabulo
