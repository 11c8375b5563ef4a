/*
 * Keeps a text in two forms: the copy in the program's own bytes and the edit control's Qt text.
 * PutText and OpenDocument fill the copy and ShowText carries it to the control; RefreshTextCopy
 * goes the other way and has to run before the copy is printed, saved or altered, because typing
 * reaches the control alone. Menu commands enter at Command, which passes those it does not know
 * to the font slots and then to the base class. A notes window differs by its owner, which it
 * marks changed instead of asking to save.
 */
#include "gui/toolkit/text_win.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>

#include "app/message_table.h"
#include "app/toolkit/text_document.h"
#include "app/toolkit/text_search.h"
#include "core/numbers/random.h"
#include "gui/toolkit/printing.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {
TPreTextWin::TPreTextWin(Host& host, QWidget* owner, const std::string& title,
                         const std::string& fileName, const std::string& text, int fontSlot,
                         const std::string& menuName)
    : TFileMsgWin(host, owner), fontSlot_(fontSlot) {
  setWindowFlags(Qt::Window);
  fileDialog().filter = MessageTable(msg::kTextFilter);
  fileDialog().defaultExtension = "txt";
  SetFileName(fileName);
  state_.marginsKind = 0;
  control_ = new QPlainTextEdit(this);
  control_->setObjectName("30");
  control_->setFrameShape(QFrame::NoFrame);
  setCentralWidget(control_);
  setFocusProxy(control_);
  // Connected before the first ShowText, so typed, pasted and program-set text all meet the limit.
  connect(control_->document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { LimitControl(position, added); });
  LoadMenu(menuName);
  textCopy_ = LimitText(text);
  control_->setFont(SlotFont(fontSlot_));
  ShowText();
  PlaceTextWindow();
  setWindowTitle(ToQt(title));
}

void TPreTextWin::PlaceTextWindow() {
  // On a screen 1080 high s is 720: the window starts at x 360, is 720 wide and between 75 and 94
  // percent of s high, 540 to 676.
  int s = 2 * ScreenHeight() / 3;
  int top = NextRandom() % 50 + CaptionAndMenuHeight();
  int height = (NextRandom() % 20 + 75) * s / 100;
  setGeometry(s / 2, top, s, height);
}

void TPreTextWin::LimitControl(int position, int added) {
  // characterCount includes the document's closing paragraph mark, hence the 1 taken off.
  int excess = control_->document()->characterCount() - 1 - int(kTextLimit);
  // The removal below raises the same signal again; by then there is no excess, so the nested call
  // ends here.
  if (excess <= 0 || added <= 0) return;
  QTextCursor cursor(control_->document());
  int end = position + added;
  // Cuts the tail of what was just inserted, never the older text. Pasting 25 characters at
  // position 100 into 63990 gives an excess of 15, so 110 to 125 is removed and the first 10 stay.
  cursor.setPosition(std::max(position, end - excess));
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

void TPreTextWin::PutText(const std::string& text) {
  textCopy_ = LimitText(text);
  ShowText();
}

void TPreTextWin::RefreshTextCopy() {
  textCopy_ = LimitText(FromControlLines(FromQt(control_->toPlainText())));
}

void TPreTextWin::ShowText() {
  control_->setPlainText(ToQt(ToControlLines(textCopy_)));
  // Filling the control is not a user's edit; without this, Save would be enabled and MayClose
  // would ask about a text just loaded.
  control_->document()->setModified(false);
  control_->verticalScrollBar()->setValue(0);
  control_->moveCursor(QTextCursor::Start);
  restartMark = true;
}

void TPreTextWin::ApplyFont() {
  control_->setFont(SlotFont(fontSlot_));
  // ShowText refills the control from the copy, so anything typed must be fetched first or it
  // would be lost.
  RefreshTextCopy();
  ShowText();
}

void TPreTextWin::CutSelection() {
  control_->cut();
  RefreshTextCopy();
}

bool TPreTextWin::Search(const std::string& pattern, bool caseSensitive) {
  if (pattern.empty()) return false;
  RefreshTextCopy();
  // Offsets found here become cursor positions, so the control's text is searched. In the copy,
  // with its CR LF ends, a match on the fifth line would lie 4 places too far on.
  const std::string text = FromQt(control_->toPlainText());
  // After a match the selection start is that match's own start; restartMark tells SearchText
  // whether a match at this very position counts.
  int64_t from = control_->textCursor().selectionStart();
  int64_t at = SearchText(text, pattern, from, caseSensitive, restartMark);
  QTextCursor cursor = control_->textCursor();
  if (at < 0) {
    cursor.setPosition(0);
    control_->setTextCursor(cursor);
    return false;
  }
  cursor.setPosition(int(at));
  cursor.setPosition(int(at + int64_t(pattern.size())), QTextCursor::KeepAnchor);
  control_->setTextCursor(cursor);
  // A text of fewer than four paragraphs is not scrolled.
  if (control_->document()->blockCount() >= 4) {
    int line = control_->document()->findBlock(int(at)).blockNumber();
    int first = control_->verticalScrollBar()->value();
    // The two uses of first cancel out, leaving line - 3: for paragraph 10, counted from 0, the
    // bar goes to 7. A negative result is held at the bar's minimum.
    control_->verticalScrollBar()->setValue(first + line - first - 3);
  }
  return true;
}

void TPreTextWin::FindCommand() {
  std::string answer = searchText;
  if (AskText(msg::kInput, msg::kSearchFor, answer, 257) != kAnswerOk) return;
  if (answer.empty())
    ShowErrorMessage(kNothingToDo);
  else if (!Search(answer, false))
    ShowErrorMessage(kNotFound);
  // Kept even when nothing was found, so the next Find offers it again; an empty answer disables
  // Find Next.
  searchText = answer;
}

void TPreTextWin::FindNextCommand() {
  if (!Search(searchText, false)) ShowErrorMessage(kNotFound);
}

void TPreTextWin::MinusGlyphCommand() {
  std::string answer = "150";
  if (AskText(msg::kLongHyphen, msg::kMinusGlyphPrompt, answer, 10) != kAnswerOk) return;
  RefreshTextCopy();
  // Works on the copy alone, so after a failure the control still shows the text as it was.
  Status status = ReplaceMinusSigns(textCopy_, answer);
  if (status != kOk) {
    ShowErrorMessage(status);
    return;
  }
  ShowText();
}

void TPreTextWin::SearchHelp() {
  std::string text = MessageTable(msg::kFindHelp1) + "\r\n" + MessageTable(msg::kFindHelp2) +
                     "\r\n" + MessageTable(msg::kFindHelp3) + "\r\n" +
                     MessageTable(msg::kFindHelp4);
  QMessageBox box(QMessageBox::NoIcon, ToQt(MessageTable(msg::kFinding)),
                  ToQt(ToControlLines(text)), QMessageBox::Ok, this);
  box.exec();
}

int TPreTextWin::PrintTo(QPrinter& printer) {
  // Brings in what was typed since the last refresh, so the print matches the window.
  RefreshTextCopy();
  std::string title = FileNamePart(fileName()).substr(0, 31);
  auto slot = size_t(fontSlot_);
  return PrintTextout(printer, title, textCopy_, settings().fonts[slot],
                      settings().pointSizes[slot], print().values[1], print().values[2]);
}

void TPreTextWin::PrintCommand() {
  // A copy, not a reference: the PDF fallback below applies to this job and leaves the shared
  // choice alone.
  PrinterChoice choice = CurrentPrinterChoice();
  if (!PrinterReachable(choice)) {
    // Without any printer the job can still become a PDF file the user may print elsewhere.
    if (AskUser(std::string(), MessageTable(msg::kOfferPdf), AskKind::kYesNo) != kAnswerYes) return;
    // Filled at the first offer and reused later; the empty filter marks that first time.
    if (pdfDialog_.filter.empty())
      pdfDialog_ = {MessageTable(msg::kPdfFilter), "pdf", BaseName(fileName()) + ".pdf"};
    std::string path;
    if (!host_.ChooseSaveFile(pdfDialog_, path)) return;
    // A new file needs no question. For an existing one, any answer but yes gives up the whole
    // job.
    if (QFileInfo::exists(PathToQt(path)) &&
        AskUser(MessageTable(msg::kWarning), MessageTable(msg::kOverwriteExisting),
                AskKind::kYesNoCancel) != kAnswerYes)
      return;
    choice.format = QPrinter::PdfFormat;
    choice.outputFile = PathToQt(path);
  }
  std::unique_ptr<QPrinter> printer = NewPrinter(choice);
  // Only a negative result is a failure; an empty text prints 0 pages and brings no message.
  if (PrintTo(*printer) < 0) AskUser(std::string(), MessageTable(msg::kPrintFailed), AskKind::kOk);
}

bool TPreTextWin::MayClose() {
  if (notesOwner_) return true;
  if (!control_->document()->isModified()) return true;
  // Typing sets only the control's modified flag, so the window's changed mark is set before the
  // question about saving.
  SetChanged(true);
  return AskSaveChanges();
}

void TPreTextWin::closeEvent(QCloseEvent* event) {
  // The window system's close button does what "&Fechar" does: text windows live as long as
  // their owner.
  event->ignore();
  // Goes through the virtual Hide, so closing a notes window also marks its owner changed.
  Hide();
}

void TPreTextWin::MarkUnchanged() {
  TFileMsgWin::MarkUnchanged();
  // Both marks are cleared together, because Save and MayClose look at the control's flag, not at
  // the window's.
  control_->document()->setModified(false);
}

Status TPreTextWin::ReadDocument() {
  return ReadTextFile(fileName(), textCopy_);
}

bool TPreTextWin::WriteDocument() {
  RefreshTextCopy();
  return WriteTextFile(fileName(), textCopy_) == kOk;
}

Status TPreTextWin::OpenDocument() {
  // On failure the control keeps showing its present text and the name is not confirmed.
  Status status = ReadDocument();
  if (status != kOk) return status;
  ShowText();
  SetNameConfirmed(true);
  return kOk;
}

bool TPreTextWin::CommandEnabled(int id) {
  switch (id) {
    case cmd::kSave:
      return control_->document()->isModified();
    case cmd::kCopy:
    case cmd::kCut:
      return control_->textCursor().hasSelection();
    case cmd::kPaste:
      return !QApplication::clipboard()->text().isEmpty();
    case cmd::kFindNext:
      return !searchText.empty();
    default:
      return TFileMsgWin::CommandEnabled(id);
  }
}

void TPreTextWin::Command(int id) {
  switch (id) {
    case cmd::kPrint:
      PrintCommand();
      return;
    case cmd::kSelectPrinter:
      RunPrinterSetUp(this);
      return;
    case cmd::kCopy:
      control_->copy();
      return;
    case cmd::kCut:
      CutSelection();
      return;
    case cmd::kPaste:
      control_->paste();
      RefreshTextCopy();
      return;
    case cmd::kSelectAll:
      control_->selectAll();
      return;
    case cmd::kFind:
      FindCommand();
      return;
    case cmd::kFindNext:
      FindNextCommand();
      return;
    case cmd::kGoToStart:
      control_->verticalScrollBar()->setValue(0);
      control_->moveCursor(QTextCursor::Start);
      // Moving the caret alone is not enough: the next search must also accept a match at position
      // 0.
      restartMark = true;
      return;
    case cmd::kMinusSign:
      MinusGlyphCommand();
      return;
    case cmd::kTextHelp:
      SearchHelp();
      return;
    default:
      // The font slots see the command before the base class. The callback applies the font only
      // when ChooseFont reports a choice, so a cancelled choice leaves the text alone.
      if (fonts_.Command(id, [this] {
            if (fonts_.ChooseFont(fontSlot_)) ApplyFont();
          }))
        return;
      TFileMsgWin::Command(id);
  }
}

TPreTextWin* TPreTextWin::NewNotes(Host& host, TFileMsgWin& owner, const std::string& fileName) {
  auto* notes =
      new TPreTextWin(host, &owner, std::string(), fileName, std::string(), 6, "NOTEMENU");
  // Set after construction, so the constructor runs as for any text window and the title stays
  // empty until SetNotesTitle is called.
  notes->notesOwner_ = &owner;
  return notes;
}

void TPreTextWin::ClearNotes() {
  PutText(std::string());
  SetNotesTitle();
}

void TPreTextWin::SetNotesTitle() {
  std::string name = notesOwner_ ? BaseName(notesOwner_->fileName()) : std::string();
  setWindowTitle(ToQt(MessageTable(msg::kBlankTitle) + " [" + name + "]"));
}

void TPreTextWin::Hide() {
  TFileMsgWin::Hide();
  // The owner is marked whether or not the notes were edited, since their text is saved with it.
  if (notesOwner_) notesOwner_->SetChanged(true);
}

}  // namespace tabulo
