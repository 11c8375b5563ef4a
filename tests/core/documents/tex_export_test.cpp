/*
 * Compares the TeX text of small matrices with complete expected strings, carriage returns
 * included, so a change in spacing or line ends fails here. The helpers build a real matrix and an
 * entry format in memory; the text then comes either straight from TeXMatrixText or back from a
 * file that WriteTeXFile wrote.
 */
#include "core/documents/tex_export.h"

#include <gtest/gtest.h>

#include "core/documents/file_io.h"
#include "document_test_util.h"

namespace tabulo {
namespace {

// The values go in row by row, real parts only. The index is not checked, so the list must not be
// longer than rows * cols.
TMatData Real(int32_t rows, int32_t cols, std::initializer_list<long double> values) {
  TMatData m;
  MakeMatrix(m, mkReal, rows, cols);
  size_t i = 0;
  for (long double v : values) m.entries[i++].re = v;
  return m;
}

std::string TeX(const TMatData& m, const EntryFormat& format, const TeXOptions& options) {
  std::string text;
  EXPECT_EQ(TeXMatrixText(m, format, options, text), kOk);
  return text;
}

EntryFormat Format(int width, int decimals) {
  EntryFormat f;
  f.fieldWidth = width;
  f.decimals = decimals;
  return f;
}

TEST(TeXMatrix, ExamplesOfEachDelimiterAndAlignment) {
  const struct {
    TMatData m;
    EntryFormat format;
    TeXOptions options;
    std::string expected;
  } cases[] = {
      {Real(2, 2, {1, 2, 3, 4}),
       Format(7, 2),
       {TeXDelimiter::kParentheses, TeXAlignment::kCentre},
       "\\left(\\matrix{\r\n1.00&2.00\\cr\r\n3.00&4.00\\cr\r\n}\\right)\r\n"},
      {Real(1, 3, {1, -2, 3}),
       Format(7, 1),
       {TeXDelimiter::kNone, TeXAlignment::kLeft},
       "\\matrix{\r\n1.0\\hfill&-2.0\\hfill&3.0\\hfill\\cr\r\n}\r\n"},
      {Real(1, 2, {5, 6}),
       Format(7, 1),
       {TeXDelimiter::kBars, TeXAlignment::kRight},
       "\\left\\vert\\matrix{\r\n\\hfill 5.0&\\hfill 6.0\\cr\r\n}\\right\\vert\r\n"},
      {Real(2, 1, {0.5L, 1}),
       Format(7, 1),
       {TeXDelimiter::kBrackets, TeXAlignment::kCentre},
       "\\left[\\matrix{\r\n0.5\\cr\r\n1.0\\cr\r\n}\\right]\r\n"},
  };
  // The field width adds no padding: width 7 still gives 1.00. Left alignment puts \hfill after
  // the number, right puts it before, and centring has none.
  for (const auto& c : cases) EXPECT_EQ(TeX(c.m, c.format, c.options), c.expected);
}

TEST(TeXMatrix, ComplexIntegerAndMinusGlyph) {
  TMatData complex;
  MakeMatrix(complex, mkComplex, 1, 1);
  complex.entries[0] = {2, -0.5L};
  const TeXOptions centre{TeXDelimiter::kNone, TeXAlignment::kCentre};
  EXPECT_EQ(TeX(complex, Format(20, 1), centre), "\\matrix{\r\n2.0 - 0.5i\\cr\r\n}\r\n");

  TMatData integer;
  MakeMatrix(integer, mkInteger, 1, 2);
  BigFromInt(integer.integers[0], -4);
  BigFromInt(integer.integers[1], 7);
  BigFromInt(integer.denom(), 3);
  // Neither the denominator 3 nor the 5 decimals show in the expected text of an integer matrix.
  EXPECT_EQ(TeX(integer, Format(8, 5), centre), "\\matrix{\r\n-4&7\\cr\r\n}\r\n");

  EntryFormat glyph = Format(8, 5);
  glyph.minusGlyphOn = true;
  // The literal is split because a hex escape takes in every hex digit after it, and the 4 is one.
  EXPECT_EQ(TeX(integer, glyph, centre),
            "\\matrix{\r\n\x96"
            "4&7\\cr\r\n}\r\n");
}

TEST(TeXMatrix, WritesTheFile) {
  test::TempFolder folder;
  const std::string path = folder.File("semnome.tex");
  const TMatData m = Real(1, 1, {1});
  ASSERT_TRUE(WriteTeXFile(path, m, Format(7, 2), TeXOptions{}));
  std::string bytes;
  ASSERT_EQ(ReadWholeFile(path, bytes), kOk);
  EXPECT_EQ(bytes, "\\left(\\matrix{\r\n1.00\\hfill\\cr\r\n}\\right)\r\n");
  // The parent folder does not exist, so the write must report failure.
  EXPECT_FALSE(WriteTeXFile(folder.File("missing/x.tex"), m, Format(7, 2), TeXOptions{}));
}

}  // namespace
}  // namespace tabulo
