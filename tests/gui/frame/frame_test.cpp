/*
 * Runs commands by number on the main frame and checks menus, titles, display windows, workspace
 * matrices and stored settings. In the first fixture the frame exists before the test body begins;
 * questions are answered from queues in the scripted host, so answers must be queued before the
 * command that asks. Commands 400, 401 and 402 switch to real, complex and integer mode and bring
 * in that mode's menus. Settle lets pending layout and painting happen before a check depends on
 * them. The settings tests build their own frame, because the stored file has to be written before
 * the constructor reads it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>
#include <filesystem>

#include "app/message_table.h"
#include "app/toolkit/help_text.h"
#include "core/documents/settings_folder.h"
#include "frame_fixture.h"
#include "gui/dialogs/calc_dlg.h"
#include "gui/frame/mode_banner.h"
#include "gui/matwin/mat_win.h"
#include "gui/toolkit/text_win.h"

namespace tabulo {
namespace {

using test::FindAction;

// The labels of a menu's items as Qt shows them ("" for a separator).
std::vector<std::string> Labels(QMenu* menu) {
  std::vector<std::string> out;
  for (QAction* a : menu->actions()) out.push_back(a->isSeparator() ? "" : FromQt(a->text()));
  return out;
}

std::vector<std::string> BarLabels(QMenuBar* bar) {
  std::vector<std::string> out;
  for (QAction* a : bar->actions()) out.push_back(FromQt(a->text()));
  return out;
}

class FrameWindowTest : public test::FrameTest {};

// Switching mode replaces the menu bar, so menus and actions taken from the old one, like matriz
// here, are used only before the next switch. CommandAction gives null for a command the present
// bar lacks, as with 630 in complex mode.
TEST_F(FrameWindowTest, EachModeHasItsTitleAndMenuBar) {
  frame->resize(320, 120);  // wide enough for the whole bar in the pictures
  frame->show();
  test::Settle();
  EXPECT_EQ(frame->windowTitle(), "tabulo [real]");
  EXPECT_EQ(BarLabels(frame->menuBar()),
            (std::vector<std::string>{"&Matriz", "&Calc", "&Ver", "&Ajuda"}));
  QMenu* matriz = frame->menuBar()->actions()[0]->menu();
  std::vector<std::string> items = Labels(matriz);
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[0], "&Nova ...\tCtrl+N");
  EXPECT_EQ(items[1], "&Abrir ...\tCtrl+O");
  EXPECT_EQ(items[2], "&Colar\tCtrl+V");
  EXPECT_EQ(items[3], "&Modo");
  EXPECT_EQ(items.back(), "&Sair");
  EXPECT_EQ(Labels(matriz->actions()[3]->menu()),
            (std::vector<std::string>{"&Real", "&Complexo", "&Inteiro"}));
  EXPECT_TRUE(frame->CommandAction(400)->isChecked());
  EXPECT_FALSE(frame->CommandAction(628)->isChecked());
  EXPECT_EQ(FromQt(frame->CommandAction(632)->text()), "&Refletir | Projetar ...");
  // The literal is split after \xf5 because a hex escape takes in every hex digit that follows,
  // and the e of the next part is one.
  EXPECT_EQ(FromQt(frame->CommandAction(662)->text()),
            "&Opera\xe7\xf5"
            "es nas linhas ...");
  test::SavePicture(*frame, "frame_real");

  frame->RunCommand(401);
  EXPECT_EQ(model.activeMode(), 1);
  EXPECT_EQ(frame->windowTitle(), "tabulo [complexa]");
  EXPECT_EQ(BarLabels(frame->menuBar()), (std::vector<std::string>{"&Matriz", "&Calc", "&Ajuda"}));
  EXPECT_TRUE(frame->CommandAction(401)->isChecked());
  EXPECT_FALSE(frame->CommandAction(400)->isChecked());
  EXPECT_EQ(FromQt(frame->CommandAction(619)->text()), "&Forma Escada  ...\tCtrl+E");
  EXPECT_EQ(frame->CommandAction(630), nullptr);
  test::SavePicture(*frame, "frame_complex");

  frame->RunCommand(402);
  EXPECT_EQ(frame->windowTitle(), "tabulo [inteira]");
  // The menus of the earlier bars are gone once the switch is over.
  test::Settle();
  // Widgets waiting for deferred deletion still count as children, so their deletion is forced
  // before the menus are counted.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(),
            5);  // Matriz, Modo, Calc, Geometria, Ajuda
  EXPECT_NE(frame->CommandAction(633), nullptr);
  EXPECT_NE(frame->CommandAction(634), nullptr);
  EXPECT_EQ(FromQt(frame->CommandAction(330)->text()), "Aju&da");
  test::SavePicture(*frame, "frame_integer");
}

// However narrow the frame, the client area names the mode whole, as the title bar may not.
TEST_F(FrameWindowTest, TheClientAreaNamesTheModeWhole) {
  auto* banner = frame->findChild<ModeBanner*>("modeBanner");
  ASSERT_NE(banner, nullptr);
  frame->show();
  const char* const modes[] = {"real", "complexa", "inteira"};
  for (int mode = 0; mode < 3; ++mode) {
    frame->RunCommand(400 + mode);
    for (QSize size : {QSize(120, 72), QSize(200, 120)}) {
      frame->resize(size);
      test::Settle();
      EXPECT_EQ(FromQt(banner->mode()), modes[mode]);
      EXPECT_TRUE(frame->windowTitle().contains(banner->mode()));
      // The fit is measured with the font the banner chose for its present size, so it is read
      // after the resize has settled.
      QFontMetrics fm(banner->FittedFont());
      EXPECT_LE(fm.horizontalAdvance(banner->mode()), banner->width()) << mode;
      EXPECT_LE(fm.height(), banner->height()) << mode;
      EXPECT_TRUE(banner->FittedFont().bold());
    }
  }
  frame->RunCommand(401);
  test::SavePicture(*frame, "frame_mode_banner_200");
  frame->resize(120, 72);
  test::Settle();
  test::SavePicture(*frame, "frame_mode_banner_120");
}

// Choosing the mode already active is silent. Choosing another while an entry is open is refused
// with a status and leaves mode and title as they were; the editing flag is set by hand, with no
// edit box behind it.
TEST_F(FrameWindowTest, ModeSwitchChangesNothingWhenTheModeIsActiveOrAnEntryIsOpen) {
  MatrixDocument& a = Store(mkReal, 1, 2, 2);
  frame->RunCommand(400);
  EXPECT_TRUE(scripted.Errors().empty());
  a.editing = true;
  frame->RunCommand(402);
  EXPECT_EQ(model.activeMode(), 0);
  EXPECT_EQ(scripted.Errors(), std::vector<Status>{kNoText111});
  EXPECT_EQ(frame->windowTitle(), "tabulo [real]");
  a.editing = false;
}

// Command 618 needs the current mode to have had a matrix, whereas 616 is satisfied by a matrix in
// another mode. So after a real matrix is stored, complex mode enables 616 but keeps 618 off until
// it gets one of its own.
TEST_F(FrameWindowTest, CalcCommandsFollowTheModeUsedFlags) {
  frame->RunCommand(401);
  for (int id : {618, 617, 619}) EXPECT_FALSE(frame->CommandEnabled(id)) << id;
  EXPECT_FALSE(frame->CommandEnabled(616));
  frame->RunCommand(400);
  Store(mkReal, 1, 2, 2);
  EXPECT_TRUE(frame->CommandEnabled(616));
  for (int id : {618, 617, 619, 662}) EXPECT_TRUE(frame->CommandEnabled(id)) << id;
  frame->RunCommand(401);
  EXPECT_FALSE(frame->CommandEnabled(618));
  EXPECT_TRUE(frame->CommandEnabled(616));  // real mode has had a matrix
  Store(mkComplex, 2, 2, 2);
  EXPECT_TRUE(frame->CommandEnabled(618));

  scripted.clipboardHasText = false;
  EXPECT_FALSE(frame->CommandEnabled(99));
  scripted.clipboardHasText = true;
  scripted.clipboard = "1 2";
  EXPECT_TRUE(frame->CommandEnabled(99));
  // A key runs its command only through the enabler: a disabled one does nothing.
  frame->RunCommand(402);
  frame->RunCommand(618);
  EXPECT_EQ(frame->calcDialog(), nullptr);
}

// Entries carry numbers built from the letter's position: 500 plus it in the window list and 530
// plus it in the report list, so C, the third letter, has 503 and 533. The lists show the matrices
// of the current mode, and with none stored in complex mode there is no report list at all.
TEST_F(FrameWindowTest, LetterListsFollowTheWorkspace) {
  Store(mkReal, 1, 2, 2);
  Store(mkReal, 3, 2, 2);
  EXPECT_EQ(Labels(frame->LetterListMenu()),
            (std::vector<std::string>{"A ...", "C ...", "", "&0 = Ajuda"}));
  EXPECT_EQ(frame->LetterListMenu()->actions()[1]->objectName(), "503");
  ASSERT_NE(frame->ReportListMenu(), nullptr);
  EXPECT_EQ(Labels(frame->ReportListMenu()), (std::vector<std::string>{"A ...", "C ..."}));
  EXPECT_EQ(frame->ReportListMenu()->actions()[1]->objectName(), "533");

  frame->RunCommand(401);
  EXPECT_EQ(Labels(frame->LetterListMenu()), (std::vector<std::string>{"&Ajuda", "&Sobre ..."}));
  EXPECT_EQ(frame->ReportListMenu(), nullptr);
  Store(mkComplex, 2, 1, 1);
  EXPECT_EQ(Labels(frame->LetterListMenu()),
            (std::vector<std::string>{"B ...", "&Ajuda", "&Sobre ..."}));
  frame->RunCommand(400);
  EXPECT_EQ(Labels(frame->LetterListMenu()),
            (std::vector<std::string>{"A ...", "C ...", "", "&0 = Ajuda"}));
}

TEST_F(FrameWindowTest, LetterCommandShowsAHiddenWindowAndReportGoesToItsTextWindow) {
  MatrixDocument& a = Store(mkReal, 1, 2, 2, {1, 2, 3, 4});
  TMatWin& w = Window(a);
  // 357 hides the window without removing the matrix; 501, that is 500 plus 1 for A, brings the
  // same window back.
  w.RunCommand(357);
  EXPECT_TRUE(a.hidden);
  frame->RunCommand(501);
  EXPECT_FALSE(a.hidden);
  EXPECT_TRUE(w.isVisible());

  FindAction(frame->menuBar(), 531)->trigger();
  ASSERT_NE(w.exportWindow(), nullptr);
  EXPECT_TRUE(w.exportWindow()->isVisible());
  EXPECT_NE(w.exportWindow()->textCopy().find(MessageTable(201)), std::string::npos);
}

// The setting is a toggle that takes effect when a matrix is stored: A keeps index 1, while D,
// stored with it on, gets 27, which is white.
TEST_F(FrameWindowTest, WhiteBackgroundAppliesToLaterWindowsOnly) {
  MatrixDocument& a = Store(mkReal, 1, 1, 1);
  frame->RunCommand(628);
  EXPECT_TRUE(frame->CommandAction(628)->isChecked());
  MatrixDocument& d = Store(mkReal, 4, 1, 1);
  EXPECT_EQ(a.backgroundIndex(), 1);
  EXPECT_EQ(d.backgroundIndex(), 27);
  EXPECT_EQ(Window(d).Background(), QColor(255, 255, 255));
  frame->RunCommand(628);
  EXPECT_FALSE(frame->CommandAction(628)->isChecked());
}

TEST_F(FrameWindowTest, DisplayWindowsStartHiddenWithTheirTitlesAndMenu) {
  struct Case {
    TMatWin& window;
    int title;
  } cases[] = {{frame->lpDisplayWindow(), 214},
               {frame->echelonDisplayWindow(), 228},
               {frame->opsDisplayWindow(), 235}};
  for (const Case& c : cases) {
    EXPECT_FALSE(c.window.isVisible());
    EXPECT_EQ(FromQt(c.window.windowTitle()), MessageTable(c.title));
    EXPECT_EQ(c.window.document().matrix().rows, 3);
    EXPECT_NE(c.window.CommandAction(204), nullptr);
    EXPECT_EQ(FromQt(c.window.CommandAction(57)->text()), "&Salvar              \tCtrl+S");
  }
  // The echelon display follows the mode.
  frame->RunCommand(402);
  EXPECT_EQ(frame->echelonDisplayWindow().document().kind(), mkInteger);

  // The highlighted entry of a display is drawn in the colour of role 4.
  TMatWin& lp = frame->lpDisplayWindow();
  // Highlight positions count from 0, so this marks the second row and third column. Refresh
  // follows because the fields are set directly in the document.
  lp.document().highlightRow = 1;
  lp.document().highlightColumn = 2;
  lp.Refresh();
  test::FrameTest::ShowAt(lp, 600, 300);
  test::SavePicture(lp, "display_lp_highlight");
  lp.RunCommand(506);
  EXPECT_EQ(FromQt(lp.exportWindow()->windowTitle()), MessageTable(214));
  // "Aj&uda" on the bar shows the display's own help text.
  lp.RunCommand(354);
  ASSERT_TRUE(lp.helpWindow()->isVisible());
  std::string expected;
  ASSERT_EQ(LoadHelpText("LPHELP", expected), kOk);
  EXPECT_EQ(lp.helpWindow()->textCopy(), expected);
}

// The highlighted entry sits on a cell of the highlight colour, and its text reads there: dark
// on the default pale yellow, light on a black highlight.
TEST_F(FrameWindowTest, TheHighlightedEntryReadsOnItsCell) {
  struct Case {
    TMatWin& window;
    int16_t highlightIndex;
    bool lightText;
    const char* picture;
  } cases[] = {{frame->echelonDisplayWindow(), 4, false, "display_echelon_highlight"},
               {frame->opsDisplayWindow(), 0, true, "display_ops_highlight_dark"}};
  for (const Case& c : cases) {
    MatrixDocument& d = c.window.document();
    d.settings.colourIndices[4] = c.highlightIndex;
    d.highlightRow = 0;
    d.highlightColumn = 1;
    c.window.Refresh();
    test::FrameTest::ShowAt(c.window, 500, 260);
    // Only the grid area is grabbed, so image pixels and layout coordinates share one origin.
    const QImage image = c.window.gridArea()->grab().toImage();
    test::SavePicture(c.window, c.picture);
    const QColor fill = c.window.RoleColour(4);
    QRect text;
    for (const GridText& t : GridTexts(c.window.layout(), d))
      if (t.colourRole == 4) {
        // The x of this text is its right edge, so the box begins one text width to the left: with
        // x at 100 and a width of 30 it starts at 70.
        QFontMetrics fm(c.window.SlotFont(0));
        text = QRect(t.x - fm.horizontalAdvance(ToQt(t.text)), t.y,
                     fm.horizontalAdvance(ToQt(t.text)), fm.height());
      }
    ASSERT_FALSE(text.isEmpty()) << c.picture;
    // Fill pixels must match exactly, while readable ones are judged by grey level, above 200 for
    // light text and below 60 for dark; smoothed edge pixels may count for neither. In a box of 30
    // by 15, which is 450 pixels, more than 150 have to be fill and more than 22 readable.
    int filled = 0, readable = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
      for (int x = text.left(); x <= text.right(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        filled += pixel == fill;
        readable += c.lightText ? qGray(pixel.rgb()) > 200 : qGray(pixel.rgb()) < 60;
      }
    const int area = text.width() * text.height();
    EXPECT_GT(filled, area / 3) << c.picture;
    EXPECT_GT(readable, area / 20) << c.picture;
  }
}

TEST_F(FrameWindowTest, CalculateFromItsDialogEndToEnd) {
  Store(mkReal, 1, 2, 2, {1, 2, 3, 4});
  Store(mkReal, 2, 2, 2, {10, 20, 30, 40});
  frame->RunCommand(618);
  TCalcDlg* dialog = frame->calcDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "calcular");
  EXPECT_EQ(ControlText(dialog, 211), "A + B");
  EXPECT_EQ(ControlText(dialog, 295), "C");
  EXPECT_EQ(ControlText(dialog, 32), "nomear resultado");
  test::SavePicture(*dialog, "dialog_TCalcDlg_CALC");
  Control<QAbstractButton>(dialog, 91)->click();
  MatrixDocument* c = model.workspace().At(mkReal, 3);
  ASSERT_NE(c, nullptr);
  // Indices count from 0, so this is the last entry, 4 + 40.
  EXPECT_EQ(c->matrix().at(1, 1).re, 44);
  EXPECT_EQ(c->notes, "A + B");
  EXPECT_TRUE(Window(*c).isVisible());
  EXPECT_EQ(Window(*c).notesWindow()->textCopy(), "A + B");
  EXPECT_TRUE(dialog->isVisible());  // "criar" leaves it open

  // The letter is taken: the overwrite question, answered No, keeps the matrix but relabels it.
  SetControlText(dialog, 211, "A - B");
  // The answer is queued before the click that asks. No keeps the 44, where A - B would have given
  // 4 - 40 = -36, but the notes still take the new formula.
  scripted.overwriteAnswers.push_back(false);
  Control<QAbstractButton>(dialog, 91)->click();
  EXPECT_EQ(scripted.log.back(), "overwrite -> no");
  EXPECT_EQ(c->matrix().at(1, 1).re, 44);
  EXPECT_EQ(c->notes, "A - B");

  // The first text evaluates to a number and the second breaks off after its operator; each has a
  // status of its own.
  struct Bad {
    const char* text;
    Status message;
  } bad[] = {{"3", kNotAMatrix}, {"A +", kInconsistent}};
  for (const Bad& b : bad) {
    SetControlText(dialog, 211, b.text);
    Control<QAbstractButton>(dialog, 91)->click();
    EXPECT_EQ(scripted.Errors().back(), b.message) << b.text;
  }

  // Another letter, then "fechar": hidden, and the next use shows the same dialog as it was.
  Control<QComboBox>(dialog, 295)->setCurrentIndex(25);
  SetControlText(dialog, 211, "A'");
  Control<QAbstractButton>(dialog, 91)->click();
  EXPECT_NE(model.workspace().At(mkReal, 26), nullptr);
  Control<QAbstractButton>(dialog, 2)->click();
  EXPECT_FALSE(dialog->isVisible());
  frame->RunCommand(618);
  EXPECT_EQ(frame->calcDialog(), dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(ControlText(dialog, 211), "A'");
  EXPECT_EQ(ControlText(dialog, 295), "Z");
}

TEST_F(FrameWindowTest, ClosingAsksOnceAndEachChangedWindowAsksItsOwn) {
  Store(mkReal, 1, 1, 1);
  int closed = 0;
  QObject::connect(frame.get(), &TMatFrame::closed, [&closed] { ++closed; });
  // Yes to the general question leads on to the one about the changed window; cancelling there
  // stops the whole close, so the signal is not sent.
  scripted.askAnswers = {kAnswerYes, kAnswerCancel};
  frame->show();
  frame->close();
  EXPECT_EQ(closed, 0);
  ASSERT_GE(scripted.log.size(), 2u);
  EXPECT_EQ(scripted.log[scripted.log.size() - 2], "ask cuidado!|deseja salvar? -> 6");
  EXPECT_NE(scripted.log.back().find("salvar mudan\xe7"
                                     "as para mat1?"),
            std::string::npos);

  // One answer is enough this time: no to the general question closes the frame without asking
  // about the window.
  scripted.askAnswers = {kAnswerNo};
  frame->close();
  EXPECT_EQ(closed, 1);
}

TEST_F(FrameWindowTest, HandOverAndDroppedFilesOpenByExtension) {
  MatrixDocument& a = Store(mkReal, 1, 2, 2, {1, 2, 3, 4});
  std::string path = testing::TempDir() + "handover.fma";
  ASSERT_EQ(a.WriteTo(path), kOk);
  // The text "x" opens nothing, while a real path opens its file under the next free letter, here
  // B.
  frame->ReceiveHandOver("x");
  EXPECT_EQ(model.workspace().At(mkReal, 2), nullptr);
  frame->ReceiveHandOver(path);
  MatrixDocument* b = model.workspace().At(mkReal, 2);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->matrix().entries, a.matrix().entries);
  EXPECT_TRUE(frame->isVisible());

  // Two files are dropped but one letter is filled: the .txt is passed over by its extension, so C
  // is taken and D stays empty.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path)),
                QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))});
  frame->OpenDropped(data);
  ASSERT_NE(model.workspace().At(mkReal, 3), nullptr);
  EXPECT_EQ(model.workspace().At(mkReal, 4), nullptr);
}

TEST_F(FrameWindowTest, HelpAndAboutCommands) {
  frame->RunCommand(354);
  TPreTextWin* help = frame->messageWindow().helpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->textCopy().find("???"), std::string::npos);
  frame->RunCommand(331);
  EXPECT_FALSE(help->textCopy().empty());
}

// Each of these gets a settings folder of its own: tests that run at the same time write
// "tb.ini" into the shared one when their frames end.
class FrameSettingsTest : public test::GuiTest {
 protected:
  QTemporaryDir folder;
  // Members are initialised before the constructor body runs, so the old value is saved before the
  // variable is pointed at the new folder. The destructor puts it back for tests that follow in
  // the same process.
  QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  FrameSettingsTest() { qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit()); }
  ~FrameSettingsTest() override { qputenv("XDG_CONFIG_HOME", saved); }

  void WriteSettings(const FrameSettingsFile& s) {
    ASSERT_TRUE(WriteFrameSettings(SettingsFolder(), s));
  }
};

TEST_F(FrameSettingsTest, StoredRectangleIsUsedWhenItFitsAndWrittenAtTheEnd) {
  test::ScriptedHost scripted;
  FrameHost host(scripted);
  MatFrame model(host);
  WriteSettings({50, 60, 300, 200, false, false, true});
  {
    // The block matters: the frame writes its rectangle when it is destroyed, and the file is read
    // back after that.
    TMatFrame frame(model, host);
    EXPECT_EQ(frame.geometry(), QRect(50, 60, 300, 200));
    frame.setGeometry(70, 80, 320, 210);
  }
  FrameSettingsFile s;
  ASSERT_TRUE(ReadFrameSettings(SettingsFolder(), s));
  EXPECT_EQ(s, (FrameSettingsFile{70, 80, 320, 210, false, false, true}));
}

TEST_F(FrameSettingsTest, ARectangleOffTheScreenGivesASmallFrameNearTheCorner) {
  test::ScriptedHost scripted;
  FrameHost host(scripted);
  MatFrame model(host);
  // One rectangle begins left of the screen and the other is far too wide; both are replaced by
  // 120 by 72. A frame writes the settings when it ends, so the file has to be written anew in
  // every pass.
  for (FrameSettingsFile s : {FrameSettingsFile{-5, 10, 300, 200, false, false, true},
                              FrameSettingsFile{10, 10, 100000, 200, false, false, true}}) {
    WriteSettings(s);
    TMatFrame frame(model, host);
    QRect r = frame.geometry();
    EXPECT_EQ(r.size(), QSize(120, 72));
    EXPECT_LT(r.x(), 30);
    EXPECT_LT(r.y(), 30);
  }
}

TEST_F(FrameSettingsTest, AFrameStoredMaximisedIsMaximisedOnItsFirstPaint) {
  test::ScriptedHost scripted;
  FrameHost host(scripted);
  MatFrame model(host);
  WriteSettings({50, 60, 300, 200, true, false, true});
  {
    TMatFrame frame(model, host);
    // The stored state is held back until the first paint: the frame is still normal after
    // construction and becomes maximised once shown and settled.
    EXPECT_FALSE(frame.isMaximized());
    frame.show();
    test::Settle();
    EXPECT_TRUE(frame.isMaximized());
  }
  FrameSettingsFile s;
  ASSERT_TRUE(ReadFrameSettings(SettingsFolder(), s));
  EXPECT_TRUE(s.placement.maximised);
  // A maximised frame stores its normal width of 300 and not the width it fills on the screen.
  EXPECT_EQ(s.placement.width, 300);
}

TEST_F(FrameSettingsTest, PendingFileOpensOnTheFirstPaint) {
  test::ScriptedHost scripted;
  FrameHost host(scripted);
  MatFrame model(host);
  TMatData m;
  MakeMatrix(m, mkInteger, 2, 3);
  MatrixDocument source(0, std::move(m));
  std::string path = testing::TempDir() + "pending.IMA";
  ASSERT_EQ(source.WriteTo(path), kOk);
  model.SwitchMode(2);
  TMatFrame frame(model, host);
  host.SetFrame(&frame);
  frame.SetPendingFile(path);
  // Setting the pending file does not open it yet; the matrix arrives with the first paint, which
  // show and Settle bring about.
  EXPECT_EQ(model.workspace().At(mkInteger, 1), nullptr);
  frame.show();
  test::Settle();
  MatrixDocument* a = model.workspace().At(mkInteger, 1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->matrix().cols, 3);
  EXPECT_EQ(frame.windowTitle(), "tabulo [inteira]");
  // The host outlives the frame, as locals are destroyed in reverse order, so its pointer is
  // cleared first.
  host.SetFrame(nullptr);
}

}  // namespace
}  // namespace tabulo
