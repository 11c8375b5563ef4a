#include "cli/console.h"

#include <cctype>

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

namespace {

// The typed text with "\t" as a tab and "\n" as a line feed, where the letter is not the start
// of a longer word, so that LaTeX's \\, \frac, \neq and \text stay as they are.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      const bool word =
          i + 2 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 2]));
      if ((next == 't' || next == 'n') && !word) {
        out += next == 't' ? '\t' : '\n';
        ++i;
        continue;
      }
      if (next == '\\') {
        out += "\\\\";
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

bool Console::Paste(const Words& w, std::string&) {
  if (w.size() < 2) return false;
  host_.SetClipboard(Unescape(Rest(w, 1)));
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
