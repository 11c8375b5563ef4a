// Opening matrix files, pasting tables and the text export.
#include <new>

#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "core/documents/file_kind.h"
#include "core/documents/table_extract.h"
#include "core/documents/text_export.h"
#include "resources/named_ids.h"

namespace tabulo {

void MatFrame::OpenIntoLetter(MatKind kind, const std::string& path) {
  // The letter comes from the workspace the file will live in, whatever mode is active.
  int letter = workspace_.FindFreeLetter(kind);
  if (letter < 1) {
    ShowError(kNoRoom);
    return;
  }
  MatrixDocument* d = workspace_.At(kind, letter);
  if (d) {
    if (!host_.ConfirmOverwrite()) return;
    if (d->ReadFrom(path) != kOk)
      ShowError(kCannotOpen);
    else
      host_.DocumentChanged(*d);
  } else {
    TMatData zeros;
    if (MakeMatrix(zeros, kind, 3, 3) != kOk) {
      ShowError(kNoMemory);
      return;
    }
    std::unique_ptr<MatrixDocument> fresh;
    try {
      fresh = NewDocument(kind, letter, std::move(zeros));
    } catch (const std::bad_alloc&) {
      ShowError(kNoRoom);
      return;
    }
    // A document made for a file starts unchanged even when the file is refused. The file is
    // read before the window exists, so that the window is made where the file placed it.
    fresh->changed = false;
    if (fresh->ReadFrom(path) != kOk) ShowError(kCannotOpen);
    d = AddDocument(kind, letter, std::move(fresh));
  }
  d->hidden = false;
  host_.DocumentShown(*d);
}

void MatFrame::OpenMatrixCommand() {
  if (workspace_.FindFreeLetter(activeKind()) < 1) {
    ShowError(kNoRoom);
    return;
  }
  std::string path;
  if (!host_.ChooseOpenFile(openDialogs_[mode_], path)) return;
  OpenIntoLetter(activeKind(), path);
}

void MatFrame::OpenFileByExtension(const std::string& path) {
  // A file handed over while another one's questions are still open waits its turn, so the
  // same question is never stacked twice.
  pendingOpens_.push_back(path);
  if (opening_) return;
  opening_ = true;
  while (!pendingOpens_.empty()) {
    std::string next = std::move(pendingOpens_.front());
    pendingOpens_.erase(pendingOpens_.begin());
    MatKind kind;
    if (MatrixKindOfPath(next, kind)) OpenIntoLetter(kind, next);
  }
  opening_ = false;
}

bool MatFrame::PasteEnabled() {
  std::string text;
  return host_.ReadClipboardText(text);
}

void MatFrame::PasteMatrixCommand() {
  std::string text;
  if (!host_.ReadClipboardText(text) || text.empty()) {
    ShowError(kNotFound);
    return;
  }
  if (PasteTableForm(text)) return;
  TMatData m;
  Status s = ExtractTable(text, m);
  if (s != kOk) {
    ShowError(s);
    return;
  }
  StoreMatrix(mkReal, 0, std::move(m));
}

void MatFrame::ExportMatrixText(MatrixDocument& d) {
  std::string text;
  Status s = tabulo::ExportMatrixText(d.matrix(), d.format, text);
  if (s != kOk) {
    ShowError(s);
    return;
  }
  d.exportWindow.text = std::move(text);
  d.exportWindow.title = d.displayWindow ? MessageTable(msg::kLinearProgramData)
                                         : MessageTable(msg::kMatrixWord) + " " +
                                               std::string(1, LetterName(d.letter()));
  d.exportWindow.fileName = MessageTable(msg::kMatrixWord) + ".txt";
  host_.TextShown(d, d.exportWindow);
}

}  // namespace tabulo
