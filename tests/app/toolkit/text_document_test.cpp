/*
 * Checks reading and writing of text files, the replacement of minus signs by a chosen character,
 * the help texts, and the change of line ends between a stored text and an edit control. File
 * cases work in a temporary folder and compare raw bytes where the stored form matters. Failing
 * calls must leave the caller's text as it was.
 */
#include "app/toolkit/text_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/toolkit/help_text.h"
#include "support/seed.h"

namespace tabulo {
namespace {

// Gives each test a folder named after the process id, so that test processes running at once do
// not share files. The folder is made before each test and removed with its contents afterwards.
class TextFiles : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tabulo-text-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const char* name) { return (dir / name).string(); }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(TextFiles, SavedTextReadsBackAndEndsWithOneZero) {
  std::string text = "linha 1\r\nlinha \x96 2\r\n";
  ASSERT_EQ(WriteTextFile(Path("a.txt"), text), kOk);
  EXPECT_EQ(Bytes(Path("a.txt")), text + '\0');
  std::string back;
  ASSERT_EQ(ReadTextFile(Path("a.txt"), back), kOk);
  EXPECT_EQ(back, text);
}

TEST_F(TextFiles, ReadingStopsAtTheLimitOrAZero) {
  // 70000 characters are more than kTextLimit, so the read is cut but still succeeds. The
  // temporary stream closes at the end of its statement, before the file is read.
  std::string big(70000, 'x');
  { std::ofstream(Path("big.txt"), std::ios::binary) << big; }
  std::string back;
  ASSERT_EQ(ReadTextFile(Path("big.txt"), back), kOk);
  EXPECT_EQ(back.size(), kTextLimit);
  { std::ofstream(Path("z.txt"), std::ios::binary) << std::string("ab\0cd", 5); }
  // The explicit length 5 puts the zero and "cd" into the file, so it is the reader that stops at
  // the zero.
  ASSERT_EQ(ReadTextFile(Path("z.txt"), back), kOk);
  EXPECT_EQ(back, "ab");
}

TEST_F(TextFiles, FailuresGiveTheirMessages) {
  std::string back = "keep";
  EXPECT_EQ(ReadTextFile(Path("missing.txt"), back), kCannotOpen);
  EXPECT_EQ(back, "keep");
  EXPECT_EQ(WriteTextFile((dir / "no" / "such" / "x.txt").string(), "x"), kCannotSave);
}

TEST(MinusGlyph, ReplacesEveryMinusWithinTheRange) {
  struct Case {
    const char* answer;
    Status status;
    const char* result;
  };
  // The answer is a character code: 150 is 0x96. Codes 1 and 256 are refused and leave the text
  // alone. The literals are split because the 3 after \x96 would count as a hex digit.
  const Case cases[] = {{"150", kOk,
                         "\x96"
                         "3.5 \x96"
                         "1"},
                        {"2", kOk,
                         "\x02"
                         "3.5 \x02"
                         "1"},
                        {"1", kNotUnderstood, "-3.5 -1"},
                        {"256", kNotUnderstood, "-3.5 -1"},
                        {"x", kNotUnderstood, "-3.5 -1"}};
  for (const Case& c : cases) {
    std::string text = "-3.5 -1";
    EXPECT_EQ(ReplaceMinusSigns(text, c.answer), c.status) << c.answer;
    EXPECT_EQ(text, c.result) << c.answer;
  }
}

TEST(HelpTexts, EveryResourceHasItsFormAndLosesTheEndMark) {
  const char* names[] = {"PROGHELP", "TBFILEH",  "TBCALCH", "TBVIEWH", "TBMFILEH",
                         "TBMEDITH", "TBMMISCH", "LPHELP",  "ECHHELP", "OPERHELP"};
  for (const char* name : names) {
    std::string text;
    ASSERT_EQ(LoadHelpText(name, text), kOk) << name;
    EXPECT_EQ(text.find("???"), std::string::npos) << name;
    size_t firstLine = text.find("\r\n");
    ASSERT_NE(firstLine, std::string::npos) << name;
    // The first line is a title, underlined by a row of equal signs.
    EXPECT_EQ(text.substr(firstLine + 2, 3), "===") << name;
    EXPECT_GT(text.size(), 400u) << name;
  }
  std::string text = "keep";
  EXPECT_EQ(LoadHelpText("NOHELP", text), kCannotOpen);
  EXPECT_EQ(text, "keep");
}

}  // namespace
}  // namespace tabulo

namespace tabulo {
namespace {

TEST(ControlLines, LineEndsBetweenTextAndControl) {
  EXPECT_EQ(ToControlLines("a\r\nb\rc\nd\f"), "a\nb\nc\nd\f");
  EXPECT_EQ(FromControlLines("a\nb\n"), "a\r\nb\r\n");
  // The round trip is exact here because the text has CR LF at each line end; a lone CR or LF
  // would come back as CR LF.
  EXPECT_EQ(FromControlLines(ToControlLines("x\r\ny\r\n")), "x\r\ny\r\n");
}

}  // namespace
}  // namespace tabulo
