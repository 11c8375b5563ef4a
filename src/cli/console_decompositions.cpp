/*
 * Serves six commands that differ in how many letters they take and which frame call they make.
 */
#include "cli/console.h"
#include "cli/console_words.h"

namespace tabulo::cli {

// Reads the command's letters (word 1 on) into indexes 0..25 and runs it; the source's report
// text is printed.
bool Console::Decomposition(const Words& w, std::string& error) {
  // The number of letters after each name: "lu A B C D" passes with five words, 4 + 1.
  static const std::map<std::string, size_t> letters = {
      {"lu", 4}, {"qr", 3}, {"lsq", 3}, {"spaces", 5}, {"eigen", 2}, {"diagonalize", 3}};
  auto it = letters.find(w[0]);
  if (it == letters.end() || w.size() != it->second + 1) return false;
  std::vector<int> l(it->second);
  for (size_t k = 0; k < l.size(); ++k) {
    if (!Letter(w[k + 1], l[k], error)) return false;
    --l[k];
  }
  // At counts letters from 1, while l counts from 0. Without a document the command still runs,
  // but no report is printed.
  MatrixDocument* d = frame_.workspace().At(frame_.activeKind(), l[0] + 1);
  if (d) d->exportWindow.text.clear();
  Status s = kOk;
  if (w[0] == "lu") s = frame_.LuCommand(l[0], l[1], l[2], l[3]);
  if (w[0] == "qr") s = frame_.QrCommand(l[0], l[1], l[2]);
  if (w[0] == "lsq") s = frame_.LeastSquaresCommand(l[0], l[1], l[2]);
  if (w[0] == "spaces") s = frame_.SpacesCommand(l[0], l[1], l[2], l[3], l[4]);
  if (w[0] == "eigen") s = frame_.EigenCommand(l[0], l[1]);
  if (w[0] == "diagonalize") s = frame_.DiagonalizeCommand(l[0], l[1], l[2]);
  // A failed command prints no report here, and its line still counts as understood.
  if (s == kOk && d) host_.PrintRaw(d->exportWindow.text);
  return true;
}

}  // namespace tabulo::cli
