#include "cli/console.h"

#include "app/toolkit/text_document.h"
#include "cli/console_words.h"
#include "core/documents/file_io.h"

namespace tabulo::cli {

bool Console::Open(const Words& w, std::string&) {
  if (w.size() != 2) return false;
  host_.paths = {w[1]};
  frame_.OpenMatrixCommand();
  host_.paths.clear();
  return true;
}

// "save L PATH" is "Salvar como": it always asks for the name, which the command gives.
bool Console::Save(const Words& w, std::string& error) {
  if (w.size() != 3) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  d->nameConfirmed = false;
  host_.paths = {w[2]};
  d->Save(host_);
  host_.paths.clear();
  return true;
}

bool Console::Export(const Words& w, std::string& error) {
  if (w.size() != 3) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  frame_.ExportMatrixText(*d);
  if (WriteTextFile(w[2], d->exportWindow.text) != kOk) ShowStatus(kCannotSave);
  return true;
}

bool Console::TeX(const Words& w, std::string& error) {
  if (w.size() != 5) return false;
  MatrixDocument* d = DocumentOf(w[1], error);
  if (!d) return false;
  int delimiter = IndexOf(w[3], {"none", "paren", "bracket", "bar"});
  int alignment = IndexOf(w[4], {"left", "center", "right"});
  if (delimiter < 0 || alignment < 0) return false;
  host_.paths = {w[2]};
  host_.choices = {{delimiter, alignment}};
  frame_.TeXMatrixCommand(*d);
  host_.paths.clear();
  host_.choices.clear();
  return true;
}

bool Console::Paste(const Words& w, std::string&) {
  if (w.size() < 2) return false;
  host_.SetClipboard(Rest(w, 1));
  frame_.PasteMatrixCommand();
  return true;
}

bool Console::PasteFile(const Words& w, std::string& error) {
  if (w.size() != 2) return false;
  std::string text;
  if (ReadWholeFile(w[1], text) != kOk) {
    error = "cannot read " + w[1];
    return false;
  }
  host_.SetClipboard(text);
  frame_.PasteMatrixCommand();
  return true;
}

}  // namespace tabulo::cli
