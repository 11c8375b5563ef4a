#pragma once
#include <string>

#include "gui/toolkit/file_msg_win.h"
#include "gui/toolkit/font_slots.h"

class QPlainTextEdit;
class QPrinter;

// Text windows: reports, exports, help and notes in one edit control of up to 64000
// characters, with the commands of "TEXTMENU" (files, printing, clipboard, search, font, minus
// glyph). The text copy holds the text as the program writes it (CP1252, CR LF line ends).
// A notes window is one too, made by NewNotes for its owner.
namespace tabulo {

class TPreTextWin : public TFileMsgWin {
  Q_OBJECT

 public:
  TPreTextWin(Host& host, QWidget* owner, const std::string& title, const std::string& fileName,
              const std::string& text, int fontSlot, const std::string& menuName = "TEXTMENU");
  // The notes of one document window (menu "NOTEMENU"). They never ask to save (their text is
  // saved with the owner), and hiding them marks the owner changed so the notes get saved.
  static TPreTextWin* NewNotes(Host& host, TFileMsgWin& owner, const std::string& fileName);

  QPlainTextEdit* control() const { return control_; }
  const std::string& textCopy() const { return textCopy_; }
  int fontSlot() const { return fontSlot_; }
  QFont SlotFont(int slot) const { return fonts_.SlotFont(slot); }

  // Replaces the text (cut at 64000 characters) and shows it.
  void PutText(const std::string& text);
  // Refreshes the text copy from the control.
  void RefreshTextCopy();

  virtual void ApplyFont();
  // The control shows the text copy, unmodified, scrolled to the top, caret at 0; the next
  // search tests the caret position itself.
  virtual void ShowText();
  virtual void CutSelection();
  virtual void FindCommand();
  virtual void FindNextCommand();

  // Searches from the selection start; found: selects the match and scrolls it to the fourth
  // visible line. Not found: caret at 0, and the next search starts at the beginning.
  bool Search(const std::string& pattern, bool caseSensitive);
  // The minus-glyph command (92).
  void MinusGlyphCommand();
  // Prints the text on `printer` with the window's margins and font; the number of pages, -1
  // when the printer failed.
  int PrintTo(QPrinter& printer);
  // "&Imprimir" (97): prints on the current printer choice, offers a PDF file when there is no
  // printer at all, and says so when the job fails.
  void PrintCommand();
  // Whether the window may close when the application ends (asks about unsaved changes;
  // notes never ask).
  bool MayClose();

  // The notes' text, and their title: entry 93 + " [" + the owner's file name without folder
  // and extension + "]".
  void SetNotesText(const std::string& text) { PutText(text); }
  void ClearNotes();
  void SetNotesTitle();

  // Clears the changed mark and the control's modified flag.
  void MarkUnchanged() override;
  Status ReadDocument() override;
  bool WriteDocument() override;
  Status OpenDocument() override;
  void Hide() override;
  bool SettingEditsCount() const override { return false; }
  bool CommandEnabled(int id) override;
  void Command(int id) override;

  std::string searchText;
  bool restartMark = true;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SearchHelp();
  void PlaceTextWindow();
  void LimitControl(int position, int added);

  FontSlots fonts_{*this};
  QPlainTextEdit* control_;
  std::string textCopy_;
  int fontSlot_;
  FileDialogState pdfDialog_;
  // The window whose notes these are; null for other text windows.
  TFileMsgWin* notesOwner_ = nullptr;
};

}  // namespace tabulo
