/*
 * Drives a document window and the dialogs it opens with no user present, and checks the state
 * left behind. Answers to questions and file pickers are queued in the scripted host before the
 * call that needs them, and the host records questions and errors for checking afterwards. Dialogs
 * that block are worked by a callback registered before the command that opens them. The font
 * record round trip needs only the application.
 */
#include <gtest/gtest.h>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>

#include <clocale>
#include <filesystem>
#include <fstream>

#include "app/toolkit/format_rules.h"
#include "core/documents/settings_folder.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/doc_win.h"
#include "gui/toolkit/font_convert.h"
#include "gui/toolkit/format_dlg.h"
#include "gui/toolkit/margins_dlg.h"
#include "gui/toolkit/text_win.h"
#include "gui_test.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

using test::App;

class Chain : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    // The process id keeps test programs running side by side out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("tabulo-chain-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The window's writing counts in `writes` and fails while writeWorks is false.
  void CountWrites(TDocWin& doc) {
    doc.SetWriter([this] {
      ++writes;
      return writeWorks;
    });
  }
  std::filesystem::path dir;
  test::ScriptedHost host;
  int writes = 0;
  bool writeWorks = true;
};

TEST_F(Chain, SaveChangesQuestionAndItsAnswers) {
  TDocWin doc(host);
  CountWrites(doc);
  doc.SetFileName("/home/x/mat1.fma");
  EXPECT_TRUE(doc.AskSaveChanges());  // unchanged: no question
  EXPECT_TRUE(host.log.empty());
  doc.SetChanged(true);
  host.askAnswers = {kAnswerNo};
  // No lets the caller go on and clears the changed mark though nothing was written; cancel,
  // further down, returns false and leaves the mark set.
  EXPECT_TRUE(doc.AskSaveChanges());
  // The question drops the folder and extension, and 7 is the number of the answer no. The literal
  // is split because \xe7 followed by an a would be read as one longer hex escape.
  EXPECT_EQ(host.log.back(),
            "ask cuidado!|salvar mudan\xe7"
            "as para mat1? -> 7");
  EXPECT_FALSE(doc.changed());
  EXPECT_EQ(writes, 0);
  doc.SetChanged(true);
  host.askAnswers = {kAnswerCancel};
  EXPECT_FALSE(doc.AskSaveChanges());
  EXPECT_TRUE(doc.changed());
}

TEST_F(Chain, SaveAsksForANameAndBeforeOverwriting) {
  TDocWin doc(host);
  CountWrites(doc);
  std::string existing = (dir / "a.fma").string();
  std::ofstream(existing) << "x";
  doc.SetFileName("mat1.fma");
  host.savePaths = {existing};
  host.askAnswers = {kAnswerNo};
  EXPECT_FALSE(doc.Save());
  EXPECT_EQ(doc.fileName(), "mat1.fma");
  EXPECT_EQ(writes, 0);
  host.savePaths = {existing};
  host.askAnswers = {kAnswerYes};
  doc.SetChanged(true);
  EXPECT_TRUE(doc.Save());
  EXPECT_EQ(doc.fileName(), existing);
  EXPECT_TRUE(doc.nameConfirmed());
  EXPECT_FALSE(doc.changed());
  EXPECT_EQ(doc.windowTitle(), "a");
  doc.RunCommand(57);  // confirmed: no dialog
  EXPECT_EQ(writes, 2);
  writeWorks = false;
  EXPECT_FALSE(doc.Save());
  EXPECT_EQ(host.Errors(), std::vector<Status>{kCannotSave});
}

TEST_F(Chain, CloseAskingHidesAndHideHidesTheCompanions) {
  TDocWin doc(host);
  doc.SetUp();
  doc.show();
  doc.SetChanged(true);
  host.askAnswers = {kAnswerNo};
  doc.RunCommand(361);
  EXPECT_FALSE(doc.isVisible());
  EXPECT_TRUE(doc.hiddenMark());
  doc.show();
  doc.ShowHelp("TBFILEH", "");
  EXPECT_TRUE(doc.helpWindow()->isVisible());
  doc.SetChanged(true);
  doc.RunCommand(357);  // hides without a question
  EXPECT_FALSE(doc.helpWindow()->isVisible());
  EXPECT_TRUE(doc.changed());
}

TEST_F(Chain, ClientIsAtLeastFortyPixelsHigh) {
  TDocWin doc(host);
  doc.show();
  doc.resize(300, 10);
  test::Settle();
  EXPECT_GE(doc.height(), 40);
}

TEST_F(Chain, FormatDialogChecks) {
  TDocWin doc(host);
  doc.state().formatDialogKind = 15;
  TFWDlg dialog(doc, nullptr);
  EXPECT_EQ(dialog.templateName(), "FWDPSN");
  EXPECT_EQ(ControlText(&dialog, 211), "5");
  EXPECT_EQ(ControlText(&dialog, 212), "7");
  dialog.show();
  test::SavePicture(dialog, "dialog_TFWDlg_FWDPSN");
  auto set = [&](const char* d, const char* w, bool sci) {
    SetControlText(&dialog, 211, d);
    SetControlText(&dialog, 212, w);
    SetControlChecked(&dialog, 271, sci);
    // Clears the result of the previous attempt, so that a later kAnswerOk can come only from this
    // press of ok.
    dialog.setResult(0);
    dialog.Command(1);
  };
  set("4", "5", false);
  // Four decimals do not fit a width of 5; sixteen, next, are out of range even with a width of
  // 20. Errors() accumulates, so each refusal adds one element.
  EXPECT_EQ(host.Errors(), std::vector<Status>{kInconsistent});
  EXPECT_TRUE(dialog.isVisible());
  set("16", "20", false);
  EXPECT_EQ(host.Errors(), (std::vector<Status>{kInconsistent, kOutOfRange}));
  set("4", "8", true);
  EXPECT_EQ(dialog.result(), kAnswerOk);
  EXPECT_EQ(doc.CurrentFormat().decimals, 4);
  EXPECT_EQ(doc.CurrentFormat().fieldWidth, 13);
  EXPECT_TRUE(doc.CurrentFormat().scientific);
  doc.state().formatDialogKind = 2;
  TFWDlg widthOnly(doc, nullptr);
  EXPECT_EQ(widthOnly.templateName(), "FW");
  EXPECT_EQ(ControlById(&widthOnly, 211), nullptr);
}

TEST_F(Chain, MarginsDialogRefusesAndCancelRestores) {
  TDocWin doc(host);
  doc.state().marginsKind = 0;
  // Set up before RunCommand, which does not return until the dialog closes. The refused ok leaves
  // it open, so the final Command(2) is what ends it.
  test::WhenModal([&](QWidget& d) {
    EXPECT_EQ(ControlText(&d, 213), "2.54");
    EXPECT_EQ(ControlText(&d, 214), "2.54");
    EXPECT_TRUE(ControlById(&d, 211)->isHidden());
    EXPECT_TRUE(ControlById(&d, 251)->isHidden());
    EXPECT_TRUE(ControlById(&d, 271)->isHidden());
    test::SavePicture(d, "dialog_TPrnSpecsDlg_PRNSPX0");
    // Fields are in centimetres and stored values in inches: 0.63 / 2.54 is about 0.248 and is
    // refused, 0.64 / 2.54 is about 0.252 and passes, so the smallest margin lies between them.
    SetControlText(&d, 213, "0.63");
    static_cast<TDlg&>(d).Command(1);
    EXPECT_TRUE(d.isVisible());
    static_cast<TDlg&>(d).Command(2);
  });
  doc.RunCommand(304);
  EXPECT_EQ(host.Errors(), std::vector<Status>{kOutOfRange});
  EXPECT_EQ(doc.print().values[1], 1);
  test::WhenModal([&](QWidget& d) {
    SetControlText(&d, 213, "0.64");
    static_cast<TDlg&>(d).Command(1);
  });
  doc.RunCommand(304);
  EXPECT_NEAR(double(doc.print().values[1]), 0.252, 1e-3);
  EXPECT_TRUE(doc.changed());  // document windows count setting edits
}

// Under a decimal-comma desktop the fields still show and read back a decimal point, so an ok
// without edits keeps the margins.
TEST_F(Chain, MarginsDialogIgnoresTheDecimalCommaLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // setlocale may reuse its returned string on the next call, so the name is copied before the
  // locale changes.
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "pt_BR.UTF-8")) GTEST_SKIP() << "pt_BR.UTF-8 is not generated";
  TDocWin doc(host);
  doc.state().marginsKind = 0;
  // The second round opens on what the first ok wrote back, so a field misread at the point, 2.54
  // taken as 2, would show there too.
  for (int round = 0; round < 2; ++round) {
    test::WhenModal([&](QWidget& d) {
      EXPECT_EQ(ControlText(&d, 213), "2.54");
      EXPECT_EQ(ControlText(&d, 214), "2.54");
      static_cast<TDlg&>(d).Command(1);
    });
    doc.RunCommand(304);
    EXPECT_NEAR(double(doc.print().values[1]), 1.0, 1e-12) << round;
    EXPECT_NEAR(double(doc.print().values[2]), 1.0, 1e-12) << round;
  }
  EXPECT_TRUE(host.Errors().empty());
  // The locale belongs to the whole process; left changed, it would reach the tests that run after
  // this one.
  std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(Chain, SettingsFileWrittenAtDestructionAndReadAtSetUp) {
  const std::string name = "chain-test.ini";
  {
    // Leaving this block destroys the window, and that writes the file. The second window needs
    // the same name, kind and version set before SetUp reads it.
    TDocWin doc(host);
    doc.companions().settingsName = name;
    doc.state().fileKind = 441;
    doc.state().version = 2;
    doc.settings().palette[3] = 0x010203;
    // Index 30 lies past the end of the name Courier New, so the byte comes back only if the whole
    // array is stored, not just its text.
    doc.settings().fonts[0].faceName[30] = '\x7f';  // a byte that must survive
    doc.state().delay = 17;
  }
  TDocWin back(host);
  back.companions().settingsName = name;
  back.state().fileKind = 441;
  back.state().version = 2;
  back.SetUp();
  EXPECT_EQ(back.settings().palette[3], 0x010203u);
  EXPECT_EQ(back.settings().fonts[0].faceName[30], '\x7f');
  EXPECT_EQ(back.state().delay, 17);
  // Without this the second window's destructor would write the file again after it is removed
  // below.
  back.companions().writeSettings = false;
  std::filesystem::remove(SettingsPath(SettingsFolder(), name));
}

TEST(Fonts, DefaultRecordsSurviveTheQtFont) {
  App();
  DocumentFields state(96);
  for (int slot = 0; slot < kFontSlots; ++slot) {
    const LogFontRecord& record = state.settings.fonts[size_t(slot)];
    int points = state.settings.pointSizes[size_t(slot)];
    QFont font = FontFromRecord(record, points);
    EXPECT_EQ(SlotPoints(font), points) << slot;
    EXPECT_EQ(RecordFromFont(font, 96, record), record) << slot;
  }
  QFont bold("Times", 14);
  bold.setBold(true);
  bold.setItalic(true);
  LogFontRecord r = RecordFromFont(bold, 96, state.settings.fonts[4]);
  EXPECT_EQ(FaceName(r), "Times");
  EXPECT_EQ(r.weight, 700);
  EXPECT_EQ(r.italic, 1);
  // 14 * 96 / 72 is 18.67, rounded to 19; the minus sign marks a character height rather than a
  // cell height.
  EXPECT_EQ(r.height, -19);  // 14 points at 96 pixels per inch
  QFont again = FontFromRecord(r, 14);
  EXPECT_TRUE(again.bold());
  EXPECT_TRUE(again.italic());
}

// The font dialog opens on the face the slot is drawn in, not on the name fontconfig
// substitutes, and an ok without changes keeps a fixed-pitch grid.
TEST_F(Chain, FontDialogOpensOnTheDrawnFaceAndKeepsItFixed) {
  TDocWin doc(host);
  const LogFontRecord before = doc.settings().fonts[0];
  ASSERT_EQ(FaceName(before), "Courier New");
  const QFontInfo drawn(doc.SlotFont(0));
  ASSERT_TRUE(drawn.fixedPitch());
  test::WhenModal([&](QWidget& d) {
    auto& dialog = static_cast<QFontDialog&>(d);
    EXPECT_EQ(dialog.currentFont().family(), drawn.family());
    EXPECT_EQ(dialog.currentFont().pointSize(), doc.settings().pointSizes[0]);
    dialog.accept();
  });
  ASSERT_TRUE(doc.ChooseFont(0));
  // The slot keeps the name it asked for, even where the dialog showed the family of a substitute.
  EXPECT_EQ(FaceName(doc.settings().fonts[0]), "Courier New");
  EXPECT_EQ(doc.settings().fonts[0].pitchAndFamily, before.pitchAndFamily);
  EXPECT_TRUE(QFontInfo(doc.SlotFont(0)).fixedPitch());
  EXPECT_EQ(QFontInfo(doc.SlotFont(0)).family(), drawn.family());
}

}  // namespace
}  // namespace tabulo
