/*
 * Brings matrices into the frame from files and from the clipboard, and sends one out as text. The
 * fixture writes real files with MatrixDocument::WriteTo into a temporary folder; their paths go
 * to the frame either directly or as the scripted host's answers to the open dialog. The tests
 * then look at the document under the letter it should have taken and at the errors the host
 * logged. A file that is read brings its own settings and counts as unchanged, a pasted matrix
 * counts as changed, and a refused file leaves the workspace as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/frame/mat_frame.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

namespace fs = std::filesystem;

class OpenPaste : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time apart. Tests within one process
    // share the name, so TearDown has to empty the folder for the next one.
    dir = fs::temp_directory_path() / ("tabulo-open-" + std::to_string(::getpid()));
    // The dot in the folder's name checks that the extension is taken from the end of the path and
    // not from its first dot.
    fs::create_directories(fs::path(dir) / "a.folder");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Saves a 1 x 2 matrix of the kind with the given first entry and returns its path.
  std::string Saved(MatKind kind, const char* name, const char* entry) {
    TMatData m;
    MakeMatrix(m, kind, 1, 2);
    MatrixDocument d(1, std::move(m));
    d.InitColours(false);
    // EditEntry takes text, so one helper serves every kind of matrix. The checks are EXPECT
    // because a gtest ASSERT returns without a value and cannot be used in a function that returns
    // a string.
    EXPECT_EQ(d.EditEntry(0, 0, entry), kOk);
    std::string path = (fs::path(dir) / name).string();
    EXPECT_EQ(d.WriteTo(path), kOk);
    return path;
  }

  fs::path dir;
  test::ScriptedHost host;
  MatFrame frame{host};
};

TEST_F(OpenPaste, OpenCommandReadsIntoAFreeLetterUnchanged) {
  host.openPaths = {Saved(mkReal, "x.fma", "2.5")};
  frame.OpenMatrixCommand();
  MatrixDocument* a = frame.workspace().At(mkReal, 1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->matrix().cols, 2);
  EXPECT_EQ(a->matrix().at(0, 0).re, 2.5L);
  // Unlike a pasted matrix, one just read matches its file, so there is nothing to save yet.
  EXPECT_FALSE(a->changed);
  EXPECT_TRUE(a->nameConfirmed);
  EXPECT_TRUE(host.Errors().empty());
}

// A matrix saved from letter A and opened into letter C keeps its place, background and fonts.
TEST_F(OpenPaste, OpenedFileBringsItsRectangleColoursAndFonts) {
  // A and B are taken first so that the opened file has to go to C, whose own defaults differ from
  // what A saved.
  frame.StoreMatrix(mkReal, 1, TMatData{mkReal, 1, 1, {{1, 0}}, {}});
  frame.StoreMatrix(mkReal, 2, TMatData{mkReal, 1, 1, {{2, 0}}, {}});
  MatrixDocument* a = frame.workspace().At(mkReal, 1);
  a->window.placement.left = 33, a->window.placement.top = 44, a->window.placement.width = 555,
  a->window.placement.height = 222;
  a->settings.colourIndices[0] = 5;
  SetFaceName(a->settings.fonts[0], "Liberation Serif");
  a->settings.pointSizes[0] = 17;
  const std::string path = (fs::path(dir) / "a.fma").string();
  ASSERT_EQ(a->WriteTo(path), kOk);
  host.openPaths = {path};
  frame.OpenMatrixCommand();
  MatrixDocument* c = frame.workspace().At(mkReal, 3);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->window.placement.left, 33);
  EXPECT_EQ(c->window.placement.top, 44);
  EXPECT_EQ(c->window.placement.width, 555);
  EXPECT_EQ(c->window.placement.height, 222);
  EXPECT_TRUE(c->placeFromFile) << "the front end is to place the window by the file";
  EXPECT_EQ(c->backgroundIndex(), 5);
  EXPECT_EQ(FaceName(c->settings.fonts[0]), "Liberation Serif");
  EXPECT_EQ(c->settings.pointSizes[0], 17);
  // The file's settings reach only the document it was opened into; the neighbour keeps its own
  // background.
  EXPECT_NE(frame.workspace().At(mkReal, 2)->backgroundIndex(), 5);
}

// The front end hears of a document opened into a new letter only once the file is read, so
// its window is made for the file's matrix and where the file placed it.
TEST_F(OpenPaste, ANewLettersWindowIsMadeForTheDocumentRead) {
  struct CreationHost : test::ScriptedHost {
    void DocumentCreated(MatrixDocument& d) override {
      // The line is built during the callback, because size, name and place may change afterwards
      // and a stored pointer would show only the final state.
      created.push_back(std::to_string(d.matrix().cols) + (d.nameConfirmed ? " read " : " new ") +
                        std::to_string(d.window.placement.left));
    }
    std::vector<std::string> created;
  } creation;
  // The fixture's frame is bound to the plain host, so the recording host needs a frame of its
  // own.
  MatFrame model(creation);
  model.StoreMatrix(mkReal, 1, TMatData{mkReal, 1, 1, {{1, 0}}, {}});
  MatrixDocument* a = model.workspace().At(mkReal, 1);
  a->window.placement.left = 33;
  const std::string path = (fs::path(dir) / "placed.fma").string();
  ASSERT_EQ(a->WriteTo(path), kOk);
  creation.openPaths = {Saved(mkReal, "wide.fma", "2"), path};
  model.OpenMatrixCommand();
  model.OpenMatrixCommand();
  // A is announced by StoreMatrix before the test moves it, hence "1 new 0". The two opened files
  // are announced with their name confirmed: wide.fma with its 2 columns, placed.fma with its left
  // edge at 33.
  EXPECT_EQ(creation.created, (std::vector<std::string>{"1 new 0", "2 read 0", "1 read 33"}));
}

TEST_F(OpenPaste, ByExtensionAnyCaseAndIgnoresOthers) {
  std::string path = Saved(mkInteger, "a.folder/y.IMA", "-12");
  frame.OpenFileByExtension(path);
  MatrixDocument* a = frame.workspace().At(mkInteger, 1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(BigToString(a->matrix().integers[0]), "-12");
  // None of these paths exists, so an attempt to read one would show an error. The empty error
  // list proves that they are dropped by extension alone, ".fmat" included, though it begins like
  // ".fma".
  frame.OpenFileByExtension((fs::path(dir) / "z.fmat").string());
  frame.OpenFileByExtension((fs::path(dir) / "z.txt").string());
  frame.OpenFileByExtension("noextension");
  EXPECT_EQ(frame.workspace().At(mkReal, 1), nullptr);
  EXPECT_TRUE(host.Errors().empty());
}

TEST_F(OpenPaste, RefusedFileKeepsAnExistingMatrix) {
  std::string complexFile = Saved(mkComplex, "c.fma", "1");  // a complex file under .fma
  // Letter 0 asks for a free letter, which is A in an empty workspace. With the other 25 filled
  // and A hidden, A is the one letter the opened file could take over, so its 7 shows that a
  // refusal comes before anything is replaced.
  frame.StoreMatrix(mkReal, 0, TMatData{mkReal, 1, 1, {{7, 0}}, {}});
  for (int letter = 2; letter <= 26; ++letter)
    frame.StoreMatrix(mkReal, letter, TMatData{mkReal, 1, 1, {{1, 0}}, {}});
  frame.workspace().At(mkReal, 1)->hidden = true;
  frame.OpenFileByExtension(complexFile);
  EXPECT_EQ(host.Errors(), std::vector<Status>{kCannotOpen});
  EXPECT_EQ(frame.workspace().At(mkReal, 1)->matrix().at(0, 0).re, 7);
}

// What only looks like a matrix file is refused at once with message 11: a FIFO (which would
// wait for a writer) and a link to a device that never ends.
TEST_F(OpenPaste, AFifoOrADeviceNamedLikeAMatrixFileGetsMessage11) {
  const std::string fifo = (fs::path(dir) / "pipe.fma").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path zero = fs::path(dir) / "zero.fma";
  fs::create_symlink("/dev/zero", zero);
  for (const std::string& path : {fifo, zero.string()}) {
    host.log.clear();
    host.openPaths = {path};
    frame.OpenMatrixCommand();
    EXPECT_EQ(host.Errors(), std::vector<Status>{kCannotOpen}) << path;
  }
}

TEST_F(OpenPaste, PasteExtractsARealTable) {
  host.clipboardHasText = true;
  // Words are skipped and the blank line makes no row. The second row has one number for two
  // columns and is filled up with zero.
  host.clipboard = "valores = 1, 2\n\nlinha: -3.5";
  frame.SwitchMode(2);  // pasted text is always a real matrix
  frame.PasteMatrixCommand();
  MatrixDocument* a = frame.workspace().At(mkReal, 1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->matrix().rows, 2);
  EXPECT_EQ(a->matrix().at(1, 0).re, -3.5L);
  EXPECT_EQ(a->matrix().at(1, 1).re, 0);
  EXPECT_TRUE(a->changed);
  host.clipboard = "só palavras";
  frame.PasteMatrixCommand();
  // Text without a number and an empty clipboard get different messages.
  host.clipboard = "";
  frame.PasteMatrixCommand();
  EXPECT_EQ(host.Errors(), (std::vector<Status>{kInconsistent, kNotFound}));
}

TEST_F(OpenPaste, ExportTextFillsTheExportWindow) {
  StoreOutcome out = frame.StoreMatrix(mkReal, 3, TMatData{mkReal, 1, 2, {{1, 0}, {-2, 0}}, {}});
  out.document->format.fieldWidth = 6;
  out.document->format.decimals = 2;
  frame.ExportMatrixText(*out.document);
  EXPECT_EQ(out.document->exportWindow.title, "matriz C");
  EXPECT_EQ(out.document->exportWindow.fileName, "matriz.txt");
  // Each number is set to the right in 6 places and followed by two spaces, and the row ends in CR
  // LF.
  EXPECT_EQ(out.document->exportWindow.text, "  1.00   -2.00  \r\n");
}

}  // namespace
}  // namespace tabulo
