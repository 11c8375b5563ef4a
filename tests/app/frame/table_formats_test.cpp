/*
 * Exercises tables on their way in and out: pasted text, imported and exported files, copies to
 * the clipboard and copies between the real and integer workspaces. Exact values are the thread
 * through it: an integer matrix keeps whole numerators over one common denominator, so fractions
 * and decimals can be compared digit by digit. The scripted host supplies clipboard, paths and
 * answers. The choice of decimal sign outlives a frame in a settings file, which is why the
 * fixture points the configuration folder at a temporary one and deletes it after each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "core/documents/pasted_table.h"
#include "core/documents/settings_folder.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

namespace fs = std::filesystem;

class TableFormats : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tabulo-tables-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // A configuration folder of each test's own: the other tests of this program run beside it
    // and copy with the remembered decimal sign.
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir); }

  void Paste(const std::string& text) {
    host.clipboard = text;
    host.clipboardHasText = true;
    frame.PasteMatrixCommand();
  }
  std::string File(const char* name) { return (dir / name).string(); }

  fs::path dir;
  test::ScriptedHost host;
  MatFrame frame{host};
};

TEST_F(TableFormats, IntegerModePastesTablesExactlyAndOtherTextsAsBefore) {
  frame.SwitchMode(2);
  Paste("\\begin{pmatrix} \\frac{2}{3} & 0.25 \\end{pmatrix}");
  MatrixDocument* a = frame.workspace().At(mkInteger, 1);
  ASSERT_NE(a, nullptr);
  // 2/3 and 0.25 share the denominator 12 and become 8/12 and 3/12.
  EXPECT_EQ(BigToString(a->matrix().integers[0]), "8");
  EXPECT_EQ(BigToString(a->matrix().integers[1]), "3");
  EXPECT_EQ(BigToString(a->matrix().denom()), "12");
  EXPECT_TRUE(a->changed);
  // A text in none of the forms is extracted into a real matrix, as always.
  Paste("valores = 1, 2");
  // The matrix lands under B although no real matrix was stored before: A is taken only in the
  // integer workspace, the active one.
  ASSERT_NE(frame.workspace().At(mkReal, 2), nullptr);
  EXPECT_EQ(frame.workspace().At(mkReal, 2)->matrix().cols, 2);
  EXPECT_TRUE(host.Errors().empty());
  // Tabs make this a table, and an empty cell in it is refused instead of being read as zero.
  Paste("1\t\n2\t3");
  Paste("só palavras");
  EXPECT_EQ(host.Errors(), (std::vector<Status>{kBlankCell, kInconsistent}));
}

TEST_F(TableFormats, ImportGoesToTheWorkspaceOfTheFilesKind) {
  // The file lists one entry, -7 at row 2, column 2; the other three are zero. It is the last of
  // the four in row order, so it is found at index 3.
  std::ofstream(File("a.mtx"))
      << "%%MatrixMarket matrix coordinate integer general\n2 2 1\n2 2 -7\n";
  std::ofstream(File("b.csv")) << "0.5,1\n";
  host.openPaths = {File("a.mtx")};
  frame.ImportMatrixCommand();
  frame.ImportFile(File("b.csv"));
  // Import reports both paths, where OpenFileByExtension stays silent about a .txt name.
  frame.ImportFile(File("missing.mtx"));
  frame.ImportFile(File("b.txt"));
  MatrixDocument* a = frame.workspace().At(mkInteger, 1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(BigToString(a->matrix().integers[3]), "-7");
  EXPECT_EQ(a->notes, "importado de a.mtx");
  // The real file takes the real workspace's own free letter.
  MatrixDocument* b = frame.workspace().At(mkReal, 1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->matrix().at(0, 0).re, 0.5L);
  EXPECT_EQ(host.Errors(), (std::vector<Status>{kCannotOpen, kCannotOpen}));
}

TEST_F(TableFormats, ExportAsksBeforeReplacingAndFollowsTheExtension) {
  TMatData m;
  ASSERT_EQ(MakeMatrix(m, mkReal, 1, 2), kOk);
  m.entries[0].re = 1.5L;
  // StoreOutcome holds a pointer to the workspace's document, so the reference stays good after
  // the temporary outcome is gone.
  MatrixDocument& d = *frame.StoreMatrix(mkReal, 1, std::move(m)).document;
  host.savePaths = {File("a.csv"), File("a.csv"), File("a.mtx")};
  // One answer is enough: only the second export meets an existing file.
  host.askAnswers = {kAnswerNo};
  frame.SetSheetDecimalComma(true);
  frame.ExportMatrixCommand(d);
  frame.ExportMatrixCommand(d);  // exists: "não" keeps the file
  frame.ExportMatrixCommand(d);
  std::ifstream csv(File("a.csv")), mtx(File("a.mtx"));
  std::string line;
  std::getline(csv, line);
  // With a decimal comma the cells are separated by semicolons. getline removes the line feed and
  // leaves the carriage return of the CR LF ending.
  EXPECT_EQ(line, "1,5;0\r");
  std::getline(mtx, line);
  EXPECT_EQ(line, "%%MatrixMarket matrix array real general");
  // A folder chosen as the file gets message 12 before any question.
  host.log.clear();
  host.savePaths = {dir.string()};
  frame.ExportMatrixCommand(d);
  EXPECT_EQ(host.Errors(), std::vector<Status>{kCannotSave});
  // The single entry is the error itself, so no overwrite question was logged.
  EXPECT_EQ(host.log.size(), 1u);
}

TEST_F(TableFormats, DecimalCommaChoiceIsRememberedInItsOwnFile) {
  frame.SetSheetDecimalComma(true);
  const std::string path = SettingsPath(SettingsFolder(), "planilha.ini");
  EXPECT_TRUE(fs::exists(path));
  // A new frame on the same host can know the choice only from the file, so the setter must write
  // it at once and not when the frame closes. The third frame shows that switching back is saved
  // as well.
  MatFrame later{host};
  EXPECT_TRUE(later.SheetDecimalComma());
  later.SetSheetDecimalComma(false);
  MatFrame third{host};
  EXPECT_FALSE(third.SheetDecimalComma());
}

TEST_F(TableFormats, CopyingPutsTheTextOnTheClipboard) {
  TMatData m;
  ASSERT_EQ(MakeMatrix(m, mkReal, 1, 2), kOk);
  m.entries[0].re = -0.5L;
  MatrixDocument& d = *frame.StoreMatrix(mkReal, 1, std::move(m)).document;
  d.format.decimals = 2;
  // Cells are separated by tabs and follow the document's two decimals. The returned string and
  // the clipboard must agree.
  EXPECT_EQ(frame.CopyMatrixAs(d, CopyForm::kSheetComma), "-0,50\t0,00\r\n");
  EXPECT_EQ(host.clipboard, "-0,50\t0,00\r\n");
}

TEST_F(TableFormats, ModeCopiesGoToTheOtherWorkspaceWithNotes) {
  TMatData m;
  ASSERT_EQ(MakeMatrix(m, mkReal, 1, 2), kOk);
  m.entries[0].re = 0.1L;
  m.entries[1].re = 1.0L / 3;
  MatrixDocument& d = *frame.StoreMatrix(mkReal, 3, std::move(m)).document;
  ASSERT_EQ(frame.CopyToMode(d, mkInteger), kOk);
  // The source is C, but the copy takes the first free letter of the integer workspace; the note
  // names the source letter.
  MatrixDocument* exact = frame.workspace().At(mkInteger, 1);
  ASSERT_NE(exact, nullptr);
  EXPECT_EQ(exact->notes, MessageTable(2704) + " C " + MessageTable(2705));
  // 0.1 is 1/10 over the denominator of the shortest decimal of 1/3, 0.33333333333333333334
  // (an even numerator, so 10^20 halves to 5 * 10^19).
  EXPECT_EQ(BigToString(exact->matrix().denom()), "5" + std::string(19, '0'));
  EXPECT_EQ(BigToString(exact->matrix().integers[0]), "5" + std::string(18, '0'));
  // 33333333333333333334 halved, over the same 5 * 10^19.
  EXPECT_EQ(BigToString(exact->matrix().integers[1]), "16666666666666666667");
  ASSERT_EQ(frame.CopyToMode(*exact, mkReal), kOk);
  MatrixDocument* back = frame.workspace().At(mkReal, 1);
  ASSERT_NE(back, nullptr);
  // Exact comparison is right here: the shortest decimal still identifies one Real, so dividing
  // the integers gives back the very value that was copied.
  EXPECT_EQ(back->matrix().at(0, 0).re, 0.1L);
  EXPECT_EQ(back->matrix().at(0, 1).re, 1.0L / 3);
  EXPECT_EQ(back->notes, MessageTable(2704) + " A " + MessageTable(2706));
  // Copying a matrix to its own kind is refused.
  EXPECT_EQ(frame.CopyToMode(*back, mkReal), kInconsistent);
}

}  // namespace
}  // namespace tabulo
