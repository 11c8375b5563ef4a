/*
 * Saves matrix documents to real files in a temporary folder and checks what is read back, what
 * the user is asked and which errors appear. The fixture's Make supplies a small document of the
 * wanted kind. ScriptedHost stands in for the user: a test queues answers and save paths before
 * the call, then inspects the host's log and the document's changed and nameConfirmed flags.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/document/matrix_document.h"
#include "support/scripted_host.h"

namespace tabulo {
namespace {

namespace fs = std::filesystem;

class DocumentFile : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from deleting each other's
    // files.
    dir = fs::temp_directory_path() / ("tabulo-doc-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static MatrixDocument Make(MatKind kind) {
    TMatData m;
    MakeMatrix(m, kind, 2, 3);
    MatrixDocument d(3, std::move(m));
    d.InitColours(false);
    d.fileName = std::string("mat3.") + KindExtension(kind);
    return d;
  }

  fs::path dir;
  test::ScriptedHost host;
};

TEST_F(DocumentFile, SaveAndReadBackEveryKind) {
  for (MatKind kind : {mkReal, mkComplex, mkInteger}) {
    MatrixDocument d = Make(kind);
    ASSERT_EQ(d.EditEntry(1, 2, kind == mkComplex ? "2-I/4" : "-7"), kOk) << kind;
    // Row 2 is one past the last row of the 2x3 matrix and addresses the common denominator.
    if (kind == mkInteger) {
      ASSERT_EQ(d.EditEntry(2, 0, "3"), kOk);
    }
    d.notes = "A + B";
    ASSERT_EQ(d.ApplyFormat(3, 12, true), kOk);
    std::string path = (dir / d.fileName).string();
    ASSERT_EQ(d.WriteTo(path), kOk);
    EXPECT_FALSE(d.changed);

    MatrixDocument back = Make(kind);
    ASSERT_EQ(back.ReadFrom(path), kOk);
    // Entries are numbered row by row: row 1, column 2 of three columns is 1 * 3 + 2 = 5.
    EXPECT_EQ(back.EntryText(5), d.EntryText(5));
    EXPECT_EQ(back.notes, "A + B");
    EXPECT_EQ(back.format.fieldWidth, d.format.fieldWidth);
    EXPECT_TRUE(back.scientific);
    EXPECT_EQ(back.backgroundIndex(), 3);
    if (kind == mkInteger) {
      EXPECT_EQ(BigToString(back.matrix().denom()), "3");
    }
    // A file of another kind is refused and changes nothing.
    MatrixDocument other = Make(kind == mkReal ? mkComplex : mkReal);
    EXPECT_EQ(other.ReadFrom(path), kCannotOpen);
    EXPECT_EQ(other.notes, "");
  }
}

TEST_F(DocumentFile, SaveChangesQuestion) {
  MatrixDocument d = Make(mkReal);
  EXPECT_TRUE(d.AskSaveChanges(host));  // unchanged: no question
  EXPECT_TRUE(host.log.empty());
  d.changed = true;
  // No discards the changes: the call returns true so closing can go on, and the flag is cleared.
  host.askAnswers = {kAnswerNo};
  EXPECT_TRUE(d.AskSaveChanges(host));
  EXPECT_FALSE(d.changed);
  // The literal is split after \xe7 because the following "a" would otherwise be read as another
  // hex digit.
  EXPECT_EQ(host.log.back(),
            "ask cuidado!|salvar mudan\xe7"
            "as para mat3? -> 7");
  d.changed = true;
  host.askAnswers = {kAnswerCancel};
  EXPECT_FALSE(d.AskSaveChanges(host));
  EXPECT_TRUE(d.changed);
  // "sim" saves through the save dialog; a cancelled dialog keeps the window open.
  host.askAnswers = {kAnswerYes};
  // No save path is queued here, which the host treats as a cancelled dialog.
  EXPECT_FALSE(d.AskSaveChanges(host));
  host.askAnswers = {kAnswerYes};
  host.savePaths = {(dir / "saved.fma").string()};
  EXPECT_TRUE(d.AskSaveChanges(host));
  EXPECT_TRUE(fs::exists(dir / "saved.fma"));
  EXPECT_TRUE(d.nameConfirmed);
}

TEST_F(DocumentFile, FailedSaveShowsMessage12) {
  MatrixDocument d = Make(mkReal);
  // The parent folder does not exist, so the file cannot be created.
  host.savePaths = {(dir / "missing-folder" / "x.fma").string()};
  EXPECT_FALSE(d.Save(host));
  EXPECT_EQ(host.Errors(), std::vector<Status>{kCannotSave});
  EXPECT_FALSE(d.nameConfirmed);
}

// A folder chosen as the file: message 12 at once, since no answer to the overwrite question
// could make the save succeed.
TEST_F(DocumentFile, AFolderChosenAsTheFileGetsMessage12WithoutTheQuestion) {
  MatrixDocument d = Make(mkReal);
  fs::create_directories(dir / "box.fma");
  host.savePaths = {(dir / "box.fma").string()};
  EXPECT_FALSE(d.Save(host));
  // Comparing the whole log also proves that no overwrite question came before the error.
  EXPECT_EQ(host.log, std::vector<std::string>{"error 12"});
  EXPECT_TRUE(fs::is_directory(dir / "box.fma"));
  EXPECT_FALSE(d.nameConfirmed);
}

}  // namespace
}  // namespace tabulo
