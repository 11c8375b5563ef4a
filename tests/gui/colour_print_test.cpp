/*
 * Checks the colour window and the printing of text windows by sending them clicks and command
 * numbers, then looking at what these leave behind: settings, observer reports, host log entries
 * and PDF files. The colour tests open the window through its owner, so a click goes from the grid
 * to the owner's settings and on to the recorded reports. The printing tests either print straight
 * to a PDF printer or go through the printer choice, which outlives a window and is reset around
 * each test. Scripted answers must be in place before the command that asks for them.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <QFile>
#include <QRegularExpression>
#include <filesystem>

#include "app/message_table.h"
#include "app/toolkit/colours.h"
#include "gui/toolkit/col_win.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/doc_win.h"
#include "gui/toolkit/printing.h"
#include "gui/toolkit/text_win.h"
#include "gui_test.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

using test::App;

class ColourWindow : public test::GuiTest {
 protected:
  // The owner records which role options its colour window reported.
  void SetUp() override {
    owner.state().roleOptions[4] = 4;
    // Installed before the window opens, so a report made by merely opening it would show up in
    // the tests' counts.
    owner.SetColourRoleObserver([this](int option) { reported.push_back(option); });
    owner.SetUp();
    owner.PickRoleColour(4);
    colours = owner.colourWindow();
    colours->resize(330, 280);
    test::Settle();
  }
  // The centre of entry e's cell.
  QPoint CellCentre(int e) {
    // Built from the area's current size, so the point still lies in the cell after the resize in
    // SetUp.
    ColourGrid grid(colours->area()->width(), colours->area()->height());
    ColourGrid::Rect r = grid.Cell(e);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  QPoint BarCentre() {
    ColourGrid grid(colours->area()->width(), colours->area()->height());
    ColourGrid::Rect r = grid.Bar();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // The host and the report list are declared before the owner that refers to them, so they are
  // destroyed after it.
  test::ScriptedHost host;
  std::vector<int> reported;
  TDocWin owner{host};
  TColWin* colours = nullptr;
};

TEST_F(ColourWindow, OpensForTheRole) {
  ASSERT_NE(colours, nullptr);
  EXPECT_TRUE(colours->isVisible());
  EXPECT_EQ(colours->windowTitle(), "cor de fundo");  // the role's title entry 0
  EXPECT_EQ(colours->currentEntry(), 19);
  EXPECT_TRUE(owner.changed());  // colour edits count
  test::SavePicture(*colours, "colour_window");
  test::SavePicture(colours->rgbDialog(), "dialog_TEditRGBDlg_RGB");
}

// One pick of entry 27 gives exactly one report. The right click on the bar, which opened the
// dialog before, has no effect while that entry is current, and a click outside the cells adds no
// report.
TEST_F(ColourWindow, WhiteCellHidesTheRgbDialogAndTheBarThenDoesNothing) {
  QPoint bar = BarCentre();
  colours->RightClick(bar.x(), bar.y());
  EXPECT_TRUE(colours->rgbDialog().isVisible());
  QPoint white = CellCentre(27);
  colours->LeftClick(white.x(), white.y());
  EXPECT_EQ(owner.settings().colourIndices[4], 27);
  EXPECT_FALSE(colours->rgbDialog().isVisible());
  EXPECT_EQ(reported, std::vector<int>{4});
  colours->RightClick(bar.x(), bar.y());
  EXPECT_FALSE(colours->rgbDialog().isVisible());
  colours->LeftClick(2, 2);  // outside every cell
  EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ColourWindow, RgbAppliesToBothPalettes) {
  QPoint cell = CellCentre(5);
  colours->LeftClick(cell.x(), cell.y());
  QPoint bar = BarCentre();
  colours->RightClick(bar.x(), bar.y());
  TEditRGBDlg& rgb = colours->rgbDialog();
  ASSERT_TRUE(rgb.isVisible());
  uint32_t old = owner.settings().palette[5];
  // The lowest byte of a palette value belongs to field 211: 255, 0, 0 in fields 211 to 213 is
  // stored as 0xff.
  EXPECT_EQ(ControlText(&rgb, 211), std::to_string(old & 0xff));
  // 300 does not fit a colour byte: the command reports one error and leaves the palette entry as
  // it was, and the dialog can then be used again with valid values.
  SetControlText(&rgb, 211, "300");
  rgb.Command(91);
  EXPECT_EQ(host.Errors(), std::vector<Status>{kOutOfRange});
  EXPECT_EQ(owner.settings().palette[5], old);
  SetControlText(&rgb, 211, "255");
  SetControlText(&rgb, 212, "0");
  SetControlText(&rgb, 213, "0");
  rgb.Command(91);
  EXPECT_EQ(owner.settings().palette[5], 0xffu);
  EXPECT_EQ(colours->entryColour(5), 0xffu);
  colours->RunCommand(357);
  EXPECT_FALSE(colours->isVisible());
  EXPECT_FALSE(rgb.isVisible());
}

class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    pdf = Scratch("a");
    CurrentPrinterChoice() = PrinterChoice();
  }
  void TearDown() override {
    for (const char* name : {"a", "b"}) std::filesystem::remove(Scratch(name));
    CurrentPrinterChoice() = PrinterChoice();
  }
  // The process id keeps test processes running at the same time from overwriting or removing each
  // other's files.
  static std::string Scratch(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("tabulo-print-" + std::to_string(getpid()) + name + ".pdf"))
        .string();
  }
  // Pages of the PDF as the file's page objects count them.
  int PdfPages(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // -1 tells a missing or unreadable file from one without pages.
    if (!file.open(QIODevice::ReadOnly)) return -1;
    QByteArray bytes = file.readAll();
    // Latin-1 maps each byte to one character, so binary streams do not upset the search. The last
    // class skips the page tree node: "/Type /Page" before a line end counts, "/Type /Pages" does
    // not.
    return int(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")));
  }
  int PdfPages() { return PdfPages(pdf); }
  // Prints to the same file each time, so PdfPages() afterwards counts the pages of the latest
  // job.
  int Print(const std::string& text, QPageLayout::Orientation orientation) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    test::ScriptedHost host;
    TPreTextWin window(host, nullptr, "t", "texto.txt", text, 2);
    return window.PrintTo(printer);
  }
  std::string pdf;
};

TEST_F(Printing, FormFeedStartsANewPage) {
  EXPECT_EQ(Print("primeira\r\n\fsegunda\r\n", QPageLayout::Portrait), 2);
  EXPECT_EQ(PdfPages(), 2);
  // The hex escape ends at the g, which is no hex digit, so the text holds the single byte 0xe1.
  EXPECT_EQ(Print("uma p\xe1gina\r\n", QPageLayout::Portrait), 1);
  EXPECT_EQ(PdfPages(), 1);
}

TEST_F(Printing, LandscapeUsesTheShorterPage) {
  // 10 points at 1200 dpi: lines of about 190 pixels. Portrait A4 holds 9 inches of them, a
  // landscape page only 6.5, so 50 lines fit on one portrait page but not on a landscape one.
  std::string text;
  // Portrait gives 9 * 1200 / 190, about 56 lines, and landscape 6.5 * 1200 / 190, about 41. 50
  // lies between them, clear of both limits.
  for (int i = 0; i < 50; ++i) text += "linha " + std::to_string(i) + "\r\n";
  EXPECT_EQ(Print(text, QPageLayout::Portrait), 1);
  EXPECT_EQ(Print(text, QPageLayout::Landscape), 2);
}

// The printer set-up as a user drives it: the "Print to File (PDF)" entry and a file name.
void ChoosePdfFile(QWidget& dialog, const std::string& path) {
  auto* printers = dialog.findChild<QComboBox*>("printers");
  ASSERT_NE(printers, nullptr);
  int pdfEntry = printers->count() - 1;  // Qt lists the file entry last
  printers->setCurrentIndex(pdfEntry);
  auto* file = dialog.findChild<QLineEdit*>("filename");
  ASSERT_NE(file, nullptr);
  file->setText(QString::fromStdString(path));
  // Accepting ends the modal dialog, so the set-up command that opened it can return.
  static_cast<QDialog&>(dialog).accept();
}

// Each job uses the printer of the latest set-up, also after a job that failed.
TEST_F(Printing, TheSetUpChoosesThePrinterOfTheNextJobs) {
  test::ScriptedHost host;
  TPreTextWin window(host, nullptr, "t", "texto.txt", "uma linha\r\n", 2);
  CurrentPrinterChoice().format = QPrinter::PdfFormat;
  // A folder that does not exist makes the first job fail, which leaves one entry in the host's
  // log; later jobs must add none.
  CurrentPrinterChoice().outputFile = "/nonexistent-folder/x.pdf";
  window.RunCommand(97);
  const std::string failed = "ask |" + MessageTable(2300) + " -> 1";
  ASSERT_EQ(host.log, std::vector<std::string>{failed});
  // Two targets in turn show that the second set-up replaces the first instead of the first one
  // sticking.
  for (const std::string& target : {Scratch("a"), Scratch("b")}) {
    test::WhenModal([&](QWidget& d) { ChoosePdfFile(d, target); });
    window.RunCommand(93);
    window.RunCommand(97);
    EXPECT_EQ(PdfPages(target), 1) << target;
  }
  EXPECT_EQ(host.log.size(), 1u) << "no further failure";
  test::WhenModal([](QWidget& d) { static_cast<QDialog&>(d).reject(); });
  window.RunCommand(93);
  // The last accepted target is removed first, so a page found there afterwards can only come from
  // the job after the cancelled set-up.
  std::filesystem::remove(Scratch("b"));
  window.RunCommand(97);
  EXPECT_EQ(PdfPages(Scratch("b")), 1) << "a cancelled set-up keeps the choice";
}

// With no printer installed the job is offered as a PDF file; "não" prints nothing.
TEST_F(Printing, WithoutAnyPrinterAPdfFileIsOffered) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
  test::ScriptedHost host;
  TPreTextWin window(host, nullptr, "t", "/tmp/notas.txt", "uma linha\r\n", 2);
  // One answer for each run of the command. A single save path is enough, since the refused offer
  // prints nothing and needs no file name.
  host.askAnswers = {kAnswerNo, kAnswerYes};
  host.savePaths = {pdf};
  window.RunCommand(97);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  window.RunCommand(97);
  EXPECT_EQ(PdfPages(), 1);
  const std::string offer = "ask |" + MessageTable(2301);
  ASSERT_EQ(host.log.size(), 2u);
  // The log shows the answers as numbers: 7 for no, 6 for yes.
  EXPECT_EQ(host.log[0], offer + " -> 7");
  EXPECT_EQ(host.log[1], offer + " -> 6");
  EXPECT_EQ(CurrentPrinterChoice().format, QPrinter::NativeFormat) << "the set-up stays as it was";
  // An existing file is replaced only after the program's overwrite question.
  const auto written = std::filesystem::last_write_time(pdf);
  // Yes accepts the PDF offer and no refuses the overwrite, so this run adds two log entries, the
  // overwrite question being the fourth in all. The unchanged write time shows that the file was
  // left alone.
  host.askAnswers = {kAnswerYes, kAnswerNo};
  host.savePaths = {pdf};
  window.RunCommand(97);
  ASSERT_EQ(host.log.size(), 4u);
  EXPECT_EQ(host.log[3], "ask " + MessageTable(2) + "|" + MessageTable(13) + " -> 7");
  EXPECT_EQ(std::filesystem::last_write_time(pdf), written);
}

}  // namespace
}  // namespace tabulo
