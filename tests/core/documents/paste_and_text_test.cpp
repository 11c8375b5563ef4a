/*
 * Covers the ways matrices pass through plain text and file names: numbers picked out of pasted
 * text, matrices written as columns of fixed width, and the path ending that tells whether a file
 * is a matrix and of which kind. The tests are independent of each other and compare with results
 * written out by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/documents/file_kind.h"
#include "core/documents/table_extract.h"
#include "core/documents/text_export.h"

namespace tabulo {
namespace {

// One pasted text and the matrix expected from it, values listed row by row. The longest line sets
// the number of columns and shorter lines are filled up with zeros.
struct PasteCase {
  const char* name;
  std::string text;
  int32_t rows, cols;
  std::vector<Real> values;
};

TEST(ExtractTable, PasteExamples) {
  // Characters that cannot belong to a number only separate, so the e in 1e5 and the comma in 2,5
  // each split the text in two. A run of number characters gives its longest valid start: 3-4
  // yields 3, 1.5.2 yields 1.5, and a lone - or . yields 0.
  const PasteCase cases[] = {
      {"words, comma and colon", "valores = 1, 2\r\n\r\nresto: -3.5\r\n", 2, 2, {1, 2, -3.5L, 0}},
      {"exponent form", "1e5", 1, 2, {1, 5}},
      {"decimal comma", "2,5", 1, 2, {2, 5}},
      {"longest valid prefix", "3-4 1.5.2 - .", 1, 4, {3, 1.5L, 0, 0}},
      {"plus sign separates", "+7 -8", 1, 2, {7, -8}},
      {"carriage returns separate", "1\r2\r\n3", 2, 2, {1, 2, 3, 0}},
      {"empty lines skipped", "\n\n4\n\n\n5 6\n", 2, 2, {4, 0, 5, 6}},
  };
  for (const PasteCase& c : cases) {
    TMatData m;
    ASSERT_EQ(ExtractTable(c.text, m), kOk) << c.name;
    EXPECT_EQ(m.kind, mkReal) << c.name;
    ASSERT_EQ(m.rows, c.rows) << c.name;
    ASSERT_EQ(m.cols, c.cols) << c.name;
    for (size_t i = 0; i < c.values.size(); ++i) {
      EXPECT_EQ(m.entries[i].re, c.values[i]) << c.name << " entry " << i;
      EXPECT_EQ(m.entries[i].im, 0) << c.name;
    }
  }
}

TEST(ExtractTable, TextWithoutNumbersFails) {
  TMatData m;
  m.rows = 9;
  for (const char* text : {"", "apenas palavras\r\n", "+ e E ,"})
    EXPECT_EQ(ExtractTable(text, m), kInconsistent) << text;
  // The matrix passed in must survive a failed extraction.
  EXPECT_EQ(m.rows, 9);
}

TEST(ExtractTable, MoreEntriesThanAMatrixHoldsIsOutOfMemory) {
  // One row of 1000 numbers over 1001 rows: 1001000 entries.
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "1 ";
  text += '\n';
  for (int i = 0; i < 1000; ++i) text += "2\n";
  TMatData m;
  EXPECT_EQ(ExtractTable(text, m), kNoMemory);
}

TEST(ExtractTable, TenMegabytesInOnePass) {
  // 1000 rows of 1000 numbers, about ten megabytes; a quadratic scan would not finish.
  std::string line;
  for (int j = 0; j < 1000; ++j) line += std::to_string(j) + ".2500    ";
  line += "\r\n";
  std::string text;
  for (int i = 0; i < 1000; ++i) text += line;
  ASSERT_GT(text.size(), 10000000u);
  TMatData m;
  ASSERT_EQ(ExtractTable(text, m), kOk);
  EXPECT_EQ(m.rows, 1000);
  EXPECT_EQ(m.cols, 1000);
  EXPECT_EQ(m.at(999, 999).re, 999.25L);
}

TEST(ExportMatrixText, FieldsOfExactWidth) {
  TMatData m;
  MakeMatrix(m, mkReal, 2, 2);
  m.at(0, 0).re = 1.5L;
  m.at(0, 1).re = -123456.75L;
  m.at(1, 0).re = -2;
  EntryFormat f;
  f.fieldWidth = 7;
  f.decimals = 2;
  std::string text;
  ASSERT_EQ(ExportMatrixText(m, f, text), kOk);
  // Each field is right-aligned in 7 characters and followed by two spaces. -123456.75 would need
  // 10, so it is cut after the seventh and loses its decimals.
  EXPECT_EQ(text, "   1.50  -123456  \r\n  -2.00     0.00  \r\n");

  f.minusGlyphOn = true;
  ASSERT_EQ(ExportMatrixText(m, f, text), kOk);
  // The second field starts at 9, after 7 characters and 2 spaces. The literal is split because
  // the digits would otherwise be read as part of the hex escape.
  EXPECT_EQ(text.substr(9, 7),
            "\x96"
            "123456");
}

TEST(ExportMatrixText, IntegerNumeratorsOnly) {
  TMatData m;
  MakeMatrix(m, mkInteger, 1, 2);
  BigFromInt(m.integers[0], 12);
  BigFromText("-123456789", m.integers[1]);
  BigFromInt(m.denom(), 5);
  EntryFormat f;
  f.fieldWidth = 8;
  std::string text;
  ASSERT_EQ(ExportMatrixText(m, f, text), kOk);
  // A numerator too long for its field is shortened with dots, not just cut, so it cannot pass for
  // a smaller number. The denominator 5 appears nowhere.
  EXPECT_EQ(text, "      12    -12...  \r\n");
}

TEST(ExportMatrixText, SizeLimit) {
  TMatData m;
  MakeMatrix(m, mkReal, 99, 80);  // (6 + 2) * 100 * 80 = 64000: allowed
  EntryFormat f;
  f.fieldWidth = 6;
  std::string text = "old";
  ASSERT_EQ(ExportMatrixText(m, f, text), kOk);
  EXPECT_EQ(text.size(), size_t(99 * (80 * 8 + 2)));
  // One more row gives (6 + 2) * 101 * 80 = 64640, over the limit.
  MakeMatrix(m, mkReal, 100, 80);
  text = "old";
  EXPECT_EQ(ExportMatrixText(m, f, text), kNoRoom);
  EXPECT_EQ(text, "old");
}

TEST(MatrixKindOfPath, ExtensionRule) {
  // Only what follows the last dot of the file name counts, in either letter case; dots in folder
  // names are ignored.
  const struct {
    const char* path;
    bool matrix;
    MatKind kind;
  } cases[] = {
      {"/home/a/mat1.fma", true, mkReal},
      {"C.CMA", true, mkComplex},
      {"/x/y.iMa", true, mkInteger},
      {"/pasta.com.ponto/matriz.fma", true, mkReal},
      {"/pasta.fma/matriz", false, mkReal},
      {"matriz.fmax", false, mkReal},
      {"matriz.txt", false, mkReal},
      {"matriz.fm", false, mkReal},
      {"fma", false, mkReal},
      {"a.b/c", false, mkReal},
      {"", false, mkReal},
  };
  for (const auto& c : cases) {
    MatKind kind = mkReal;
    EXPECT_EQ(MatrixKindOfPath(c.path, kind), c.matrix) << c.path;
    // A path that is no matrix has no meaningful kind, so its column is not compared.
    if (c.matrix) {
      EXPECT_EQ(kind, c.kind) << c.path;
    }
  }
}

}  // namespace
}  // namespace tabulo
