// "Importar" and "Exportar": CSV and Matrix Market files.

#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "core/documents/file_io.h"
#include "core/documents/table_file.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void MatFrame::ImportMatrixCommand() {
  if (workspace_.FindFreeLetter(activeKind()) < 1) {
    ShowError(kNoRoom);
    return;
  }
  FileDialogState dialog{MessageTable(msg::kTableImportFilter), "csv", ""};
  std::string path;
  if (!host_.ChooseOpenFile(dialog, path)) return;
  ImportFile(path);
}

void MatFrame::ImportFile(const std::string& path) {
  TMatData m;
  if (Status s = ReadTableFile(&poller_, path, m); s != kOk) {
    ShowError(s);
    return;
  }
  // As a dropped file does, the matrix goes to the workspace of its own kind.
  const MatKind kind = m.kind;
  StoreOutcome out = StoreMatrix(kind, 0, std::move(m));
  if (out.stored && out.document) {
    out.document->notes = MessageTable(msg::kTableImportedFrom) + " " + FileNameOf(path);
    host_.DocumentChanged(*out.document);
  }
}

void MatFrame::ExportMatrixCommand(MatrixDocument& d) {
  FileDialogState dialog{MessageTable(msg::kTableExportFilter), "csv",
                         MessageTable(msg::kMatrixWord) + ".csv"};
  std::string path;
  if (!host_.ChooseSaveFile(dialog, path)) return;
  // A folder cannot become the file: message 12 before any question, as when saving.
  if (IsFolder(path)) return ShowError(kCannotSave);
  if (!MayOverwrite(path)) return;
  ExportMatrixFile(d, path, SheetDecimalComma());
}

Status MatFrame::ExportMatrixFile(MatrixDocument& d, const std::string& path, bool decimalComma) {
  Status s = IsMatrixMarketPath(path) ? WriteMatrixMarketFile(path, d.matrix())
                                      : WriteCsvFile(path, d.matrix(), decimalComma);
  if (s != kOk) ShowError(s);
  return s;
}

}  // namespace tabulo
