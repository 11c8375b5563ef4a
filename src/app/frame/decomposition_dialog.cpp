// The letters dialog of the decompositions: one field per letter, preset to the usual names.
#include "app/frame/decomposition_messages.h"
#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

namespace dmsg = decomposition_msg;

// Asks for the letters of a decomposition and starts the matching frame command. The decomposition
// kind selects a template, preset letters and prompts; the answered fields are checked and turned
// into 0-based letter indexes. These go to the command by position, so the order of the presets
// must match the order of the command's parameters. The field texts are kept for each kind, so a
// later dialog starts from them instead of the presets.
struct DialogShape {
  const char* templateName;
  std::vector<std::string> presets;
  std::vector<int> prompts;  // message entries; an entry 0 prompts with the preset letter itself
};

DialogShape ShapeOf(DecompositionKind kind) {
  switch (kind) {
    case DecompositionKind::kEigen:
      return {"LETTERS2",
              {"A", "V"},
              {msg::kDecompositionPromptMatrix, msg::kDecompositionPromptVectors}};
    case DecompositionKind::kDiagonalize:
      return {"LETTERS3", {"A", "P", "D"}, {msg::kDecompositionPromptMatrix, 0, 0}};
    case DecompositionKind::kLu:
      return {"LETTERS4", {"A", "P", "L", "U"}, {msg::kDecompositionPromptMatrix, 0, 0, 0}};
    case DecompositionKind::kQr:
      return {"LETTERS3", {"A", "Q", "R"}, {msg::kDecompositionPromptMatrix, 0, 0}};
    case DecompositionKind::kLeastSquares:
      return {"LETTERS3", {"M", "B", "X"}, {0, 0, 0}};
    case DecompositionKind::kSpaces:
      return {"LETTERS5",
              {"A", "R", "C", "N", "E"},
              {msg::kDecompositionPromptMatrix, msg::kDecompositionPromptRow,
               msg::kDecompositionPromptColumn, msg::kDecompositionPromptNull,
               msg::kDecompositionPromptLeft}};
  }
  // Reached only by a value outside the enumerators, and gives a shape without fields.
  return {};
}

// A letter field: its first non-blank character, A to Z in either case.
bool ReadLetter(const std::string& field, int& index) {
  size_t at = field.find_first_not_of(' ');
  // Rejects blank fields and fields with more than one character between the outer blanks. For " a
  // " both searches find 1 and 2 < 2 is false, so it passes; for "AB" 1 < 2 holds and it fails.
  if (at == std::string::npos || at + 1 < field.find_last_not_of(' ') + 1) return false;
  char c = field[at];
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  if (c < 'A' || c > 'Z') return false;
  index = c - 'A';
  return true;
}

}  // namespace

void MatFrame::DecompositionDialog(DecompositionKind kind) {
  DialogShape shape = ShapeOf(kind);
  std::vector<std::string> prompts;
  for (size_t k = 0; k < shape.prompts.size(); ++k)
    prompts.push_back(shape.prompts[k] ? MessageTable(shape.prompts[k]) : shape.presets[k]);
  // Held by reference, so the dialog works on the remembered texts themselves; the presets fill
  // them only while they are empty.
  std::vector<std::string>& fields = decompositionFields_[int(kind)];
  if (fields.empty()) fields = shape.presets;
  // The titles lie in consecutive message entries, in the order of the enumerators' values.
  std::string title = MessageTable(msg::kDecompositionTitles + int(kind));
  if (host_.AskFields(shape.templateName, title, prompts, fields, 1) != kAnswerOk) return;
  std::vector<int> l(fields.size());
  // All fields are read before a command starts, so one bad letter stops the dialog with no matrix
  // changed.
  for (size_t k = 0; k < fields.size(); ++k)
    if (!ReadLetter(fields[k], l[k])) return ShowError(dmsg::kLetterExpected);
  switch (kind) {
    case DecompositionKind::kEigen:
      EigenCommand(l[0], l[1]);
      break;
    case DecompositionKind::kDiagonalize:
      DiagonalizeCommand(l[0], l[1], l[2]);
      break;
    case DecompositionKind::kLu:
      LuCommand(l[0], l[1], l[2], l[3]);
      break;
    case DecompositionKind::kQr:
      QrCommand(l[0], l[1], l[2]);
      break;
    case DecompositionKind::kLeastSquares:
      LeastSquaresCommand(l[0], l[1], l[2]);
      break;
    case DecompositionKind::kSpaces:
      SpacesCommand(l[0], l[1], l[2], l[3], l[4]);
      break;
  }
}

}  // namespace tabulo
