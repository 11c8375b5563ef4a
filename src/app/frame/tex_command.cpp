// The TeX export command of a matrix document.
#include <sys/stat.h>

#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "core/documents/file_io.h"
#include "core/documents/tex_export.h"
#include "resources/named_ids.h"

namespace tabulo {

void MatFrame::TeXMatrixCommand(MatrixDocument& d) {
  FileDialogState dialog{MessageTable(msg::kTeXFilter), "TEX", MessageTable(msg::kNoName) + ".tex"};
  std::string path;
  if (!host_.ChooseSaveFile(dialog, path)) return;
  // A folder cannot become the file: the command ends as for a file that cannot be created.
  if (IsFolder(path)) return;
  struct stat info;
  if (::stat(path.c_str(), &info) == 0 &&
      host_.AskUser(MessageTable(msg::kWarning), MessageTable(msg::kOverwriteExisting),
                    AskKind::kYesNoCancel) != kAnswerYes)
    return;
  // The options start from their presets every time: parentheses, left alignment.
  std::vector<int> choices = {int(TeXDelimiter::kParentheses), int(TeXAlignment::kLeft)};
  if (host_.AskChoices("TEXMAT", MessageTable(msg::kMatrixWord) + " [TeX]", choices) != kAnswerOk)
    return;
  TeXOptions options{TeXDelimiter(choices.at(0)), TeXAlignment(choices.at(1))};
  // A file that cannot be created ends the command without a message or the success box.
  if (!WriteTeXFile(path, d.matrix(), d.format, options)) return;
  host_.AskUser(MessageTable(msg::kSuccess), MessageTable(msg::kTeXSaved), AskKind::kOk);
}

}  // namespace tabulo
