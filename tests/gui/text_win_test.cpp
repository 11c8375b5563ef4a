/*
 * Drives the text window through its numbered commands, with a scripted host giving the dialog
 * answers and file names and recording the messages. The first group of tests uses one window per
 * test and covers searching, the minus glyph, the size limit, the clipboard, files, closing and
 * the menu. A difference that runs through them is that text set with PutText counts as
 * unmodified, while text inserted through the control counts as typed. The last tests build a
 * document window and check the help and notes windows that go with it.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

#include <filesystem>
#include <fstream>

#include "gui/toolkit/doc_win.h"
#include "gui/toolkit/qt_text.h"
#include "gui/toolkit/text_win.h"
#include "gui_test.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

using test::App;

class TextWindow : public test::GuiTest {
 protected:
  // Declared before the window, which is given a reference to it, so it is built first and
  // destroyed last.
  test::ScriptedHost host;
  TPreTextWin window{host, nullptr, "janela", "relatorio.txt", "", 2};

  // With nothing selected this is the cursor's position.
  int Selection() { return window.control()->textCursor().selectionStart(); }
  // F1 with an answer, or F3; the selection start afterwards, -1 when a message was shown.
  int Find(const std::string& answer) {
    host.fieldAnswers.push_back({answer});
    // Counting the messages before and after picks out a new one; an older message still in the
    // list does not turn a later success into -1.
    size_t errors = host.Errors().size();
    window.RunCommand(353);
    return host.Errors().size() > errors ? -1 : Selection();
  }
  // Queues no answer, since this command repeats the last search without asking.
  int Next() {
    size_t errors = host.Errors().size();
    window.RunCommand(352);
    return host.Errors().size() > errors ? -1 : Selection();
  }
};

TEST_F(TextWindow, FindThenNextThenRestart) {
  window.PutText("x abc y abc z");
  EXPECT_FALSE(window.CommandEnabled(352));
  EXPECT_EQ(Find("abc"), 2);
  EXPECT_EQ(window.control()->textCursor().selectedText(), "abc");
  EXPECT_EQ(Next(), 8);
  EXPECT_EQ(Next(), -1);
  EXPECT_EQ(host.Errors(), std::vector<Status>{kNotFound});
  // The failed search has moved the cursor to the start, so the next one begins again and finds
  // the first match at 2.
  EXPECT_EQ(Selection(), 0);
  EXPECT_EQ(Next(), 2);
}

TEST_F(TextWindow, OverlappingMatchesAndCase) {
  window.PutText("aaaa");
  EXPECT_EQ(Find("aa"), 0);
  // The search goes on one character after the start of the last match, not after its end, so "aa"
  // is found in "aaaa" at 0, 1 and 2.
  EXPECT_EQ(Next(), 1);
  EXPECT_EQ(Next(), 2);
  window.PutText("abc");
  EXPECT_EQ(Find("ABC"), 0);  // F1 ignores case
  EXPECT_TRUE(host.Errors().empty());
}

TEST_F(TextWindow, EmptySearchSaysNothingToDo) {
  window.PutText("abc");
  host.fieldAnswers.push_back({""});
  window.RunCommand(353);
  EXPECT_EQ(host.Errors(), std::vector<Status>{kNothingToDo});
}

TEST_F(TextWindow, MinusGlyph) {
  window.PutText("-3.5\r\n");
  host.fieldAnswers.push_back({"1"});
  window.RunCommand(92);
  EXPECT_EQ(host.Errors(), std::vector<Status>{kNotUnderstood});
  host.fieldAnswers.push_back({"150"});
  window.RunCommand(92);
  // 150 is hexadecimal 96. The literal is split because the escape would otherwise take the 3 as
  // one more hex digit.
  EXPECT_EQ(window.textCopy(),
            "\x96"
            "3.5\r\n");
}

TEST_F(TextWindow, TextIsLimited) {
  window.PutText(std::string(70000, 'x'));
  EXPECT_EQ(window.control()->toPlainText().size(), 64000);
  window.control()->moveCursor(QTextCursor::End);
  // Goes straight into the control, past PutText, so the limit must hold for typing as well.
  window.control()->insertPlainText("yyy");
  EXPECT_EQ(window.control()->toPlainText().size(), 64000);
}

TEST_F(TextWindow, CutAndPaste) {
  window.PutText("recortar");
  // Selects the whole text, without which cutting would have nothing to take.
  window.RunCommand(119);
  EXPECT_TRUE(window.CommandEnabled(96));
  window.RunCommand(96);
  EXPECT_EQ(window.textCopy(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), "recortar");
  EXPECT_TRUE(window.CommandEnabled(99));
  window.RunCommand(99);
  EXPECT_EQ(window.textCopy(), "recortar");
}

TEST_F(TextWindow, SavedTextReadsBack) {
  auto dir = std::filesystem::temp_directory_path() / ("tabulo-gui-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "nota.txt").string();
  window.PutText("linha 1\r\nlinha 2\r\n");
  EXPECT_FALSE(window.CommandEnabled(57));  // unmodified
  window.control()->moveCursor(QTextCursor::End);
  window.control()->insertPlainText(ToQt("a\xe7\xe3o"));  // typed: ação
  EXPECT_TRUE(window.CommandEnabled(57));
  // The window's name is not yet confirmed, so saving asks for one and takes this path.
  host.savePaths.push_back(path);
  window.RunCommand(57);
  EXPECT_TRUE(window.nameConfirmed());
  EXPECT_FALSE(window.CommandEnabled(57));
  EXPECT_TRUE(window.MayClose());  // saved: nothing to ask
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // The file keeps the line ends and closes with one zero byte, which is added here separately
  // because a literal's own ending zero is not part of the string. Reading the file back below
  // drops it.
  EXPECT_EQ(bytes, std::string("linha 1\r\nlinha 2\r\na\xe7\xe3o") + '\0');

  TPreTextWin other(host, nullptr, "outra", "x.txt", "velho", 2);
  host.openPaths.push_back(path);
  other.RunCommand(59);
  EXPECT_EQ(other.textCopy(), "linha 1\r\nlinha 2\r\na\xe7\xe3o");
  EXPECT_TRUE(other.nameConfirmed());
  host.openPaths.push_back((dir / "missing.txt").string());
  other.RunCommand(59);
  EXPECT_EQ(host.Errors(), std::vector<Status>{kCannotOpen});
  EXPECT_EQ(other.fileName(), path);  // the old name comes back
  std::filesystem::remove_all(dir);
}

TEST_F(TextWindow, MayCloseAsksOnlyAboutTypedChanges) {
  window.PutText("abc");
  EXPECT_TRUE(window.MayClose());
  EXPECT_TRUE(host.log.empty());
  window.control()->insertPlainText("x");
  host.askAnswers.push_back(kAnswerCancel);
  EXPECT_FALSE(window.MayClose());
  // The question names the file without its ending, and the 2 is the cancel answer. The literal is
  // split because the "a" would be read as part of the hex escape.
  EXPECT_EQ(host.log.back(),
            "ask cuidado!|salvar mudan\xe7"
            "as para relatorio? -> 2");
  host.askAnswers.push_back(kAnswerNo);
  EXPECT_TRUE(window.MayClose());
  // Answering no gives up the changes, so the window no longer counts as changed.
  EXPECT_FALSE(window.changed());
}

TEST_F(TextWindow, MenuFromItsDataWithEnablers) {
  QAction* open = window.CommandAction(59);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), "&Abrir ...\tCtrl+O");
  ASSERT_NE(window.CommandAction(357), nullptr);
  EXPECT_EQ(window.CommandAction(304)->text(), "&Margens ...");
  window.PutText("abc");
  // The menu items do not follow the text by themselves; their state is brought up to date by this
  // call, so it is repeated after the selection changes.
  window.UpdateEnablers();
  EXPECT_FALSE(window.CommandAction(57)->isEnabled());  // nothing typed
  EXPECT_FALSE(window.CommandAction(95)->isEnabled());  // no selection
  window.RunCommand(119);
  window.UpdateEnablers();
  EXPECT_TRUE(window.CommandAction(95)->isEnabled());
}

TEST_F(TextWindow, Picture) {
  window.PutText("Relat\xf3rio\r\n=========\r\n\r\nposto 3\r\ntra\xe7o 6\r\n");
  window.resize(420, 240);
  window.show();
  // Lets the window finish showing before its picture is taken.
  test::Settle();
  test::SavePicture(window, "text_window");
}

// Makes `owner` a document window with companions, notes among them, named for a matrix file.
void SetUpOwner(TDocWin& owner) {
  // The notes are switched on and the file named before SetUp runs. The name's stem, mat1, appears
  // in the notes window's title.
  owner.companions().notesEnabled = true;
  owner.SetFileName("/tmp/mat1.fma");
  owner.SetUp();
}

TEST(Companions, HelpWindowShowsHelpWithoutItsMarkAndSearchesExactly) {
  // These tests have no fixture, and Qt needs the application object before the first widget is
  // made.
  App();
  test::ScriptedHost host;
  TDocWin owner(host);
  SetUpOwner(owner);
  owner.ShowHelp("PROGHELP", "modo");
  TPreTextWin* help = owner.helpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->textCopy().find("???"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this checks how the text
  // begins.
  EXPECT_EQ(help->textCopy().rfind("Tabulo: observa", 0), 0u);
  EXPECT_EQ(FromQt(help->control()->textCursor().selectedText()), "modo");
  EXPECT_EQ(help->searchText, "modo");
  owner.ShowHelp("NOHELP", "");
  EXPECT_EQ(host.Errors(), std::vector<Status>{kCannotOpen});
}

TEST(Companions, NotesNeverAskAndHidingMarksTheOwner) {
  App();
  test::ScriptedHost host;
  TDocWin owner(host);
  SetUpOwner(owner);
  TPreTextWin* notes = owner.notesWindow();
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(FromQt(notes->windowTitle()), " [mat1]");
  notes->SetNotesText("A + B");
  notes->control()->insertPlainText("x");
  EXPECT_TRUE(notes->MayClose());
  // Typing in the notes does not yet mark the owner; hiding them with command 357 does.
  EXPECT_FALSE(owner.changed());
  notes->RunCommand(357);
  EXPECT_TRUE(owner.changed());
  EXPECT_TRUE(host.log.empty());
}

}  // namespace
}  // namespace tabulo
