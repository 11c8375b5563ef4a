/*
 * Feeds pasted texts to ReadPastedTable and checks its two answers separately. A true return means
 * the text was taken as a table, even if the status then reports a failure; false leaves the text
 * to the general extraction. Accepted forms are read once as reals and once as exact numbers, the
 * latter compared through ExactEntries. Where a read is refused or stopped, a row count of 9 set
 * beforehand shows whether the output matrix was touched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/documents/pasted_table.h"
#include "core/documents/table_extract.h"
#include "core/numbers/bigint.h"
#include "support/stop_after.h"

namespace tabulo {
namespace {

// Each entry as the text of a reduced fraction, as an exact reference.
std::vector<std::string> ExactEntries(const TMatData& m) {
  std::vector<std::string> out;
  for (int64_t i = 0; i < m.count(); ++i) {
    // An integer-mode matrix holds numerators over one common denominator. The row 2/3, 1/4 is
    // stored as 8, 3 over 12: for 8 the gcd is 4, which gives 2 and 3, so the text is "2/3".
    TBigInt n = m.integers[size_t(i)], d = m.denom(), g;
    if (BigIsZero(n)) {
      out.push_back("0");
      continue;
    }
    EXPECT_EQ(BigGcd(nullptr, n, d, g), kOk);
    TBigInt q, r;
    EXPECT_EQ(BigDivMod(nullptr, n, g, q, r), kOk);
    std::string text = BigToString(q);
    EXPECT_EQ(BigDivMod(nullptr, d, g, q, r), kOk);
    // A denominator that reduces to one is left out, so 4 over 2 gives "2" and not "2/1".
    if (!BigIsUnit(q)) text += "/" + BigToString(q);
    out.push_back(text);
  }
  return out;
}

struct FormCase {
  const char* name;
  std::string text;
  int32_t rows, cols;
  std::vector<Real> reals;
  std::vector<std::string> exact;  // the same entries read in integer mode
};

TEST(PastedTable, EachFormReadsItsTable) {
  const FormCase cases[] = {
      {"spreadsheet, decimal comma",
       "1,5\t2\r\n-3\t4e2\r\n",
       2,
       2,
       {1.5L, 2, -3, 400},
       {"3/2", "2", "-3", "400"}},
      {"spreadsheet, fractions", "2/3\t0.25\n", 1, 2, {2.0L / 3, 0.25L}, {"2/3", "1/4"}},
      {"csv with semicolons",
       "1,5;2\n3;-0,25\n",
       2,
       2,
       {1.5L, 2, 3, -0.25L},
       {"3/2", "2", "3", "-1/4"}},
      {"csv with commas",
       "1.5, 2\n\"3\",4E-1\n",
       2,
       2,
       {1.5L, 2, 3, 0.4L},
       {"3/2", "2", "3", "2/5"}},
      {"latex bmatrix",
       "$\\begin{bmatrix} 1 & -\\frac{2}{3} \\\\ 0.5 & 4 \\\\ \\end{bmatrix}$",
       2,
       2,
       {1, -2.0L / 3, 0.5L, 4},
       {"1", "-2/3", "1/2", "4"}},
      {"latex array",
       "\\left(\\begin{array}{cc}\\hline 1 & 2\\\\[2pt] \\dfrac{1}{4} & - 3"
       "\\end{array}\\right)",
       2,
       2,
       {1, 2, 0.25L, -3},
       {"1", "2", "1/4", "-3"}},
      {"latex pmatrix one row",
       "\\begin{pmatrix}7&8&9\\end{pmatrix}",
       1,
       3,
       {7, 8, 9},
       {"7", "8", "9"}},
      {"markdown with header",
       "| 1 | 2 |\n|---:|:---|\n| 3 | 4 |\n| 5 | -6.5 |\n",
       2,
       2,
       {3, 4, 5, -6.5L},
       {"3", "4", "5", "-13/2"}},
      {"markdown without header", "|1|2|\n|3|4|\n", 2, 2, {1, 2, 3, 4}, {"1", "2", "3", "4"}},
      {"one line, semicolons", "[1 2; 3 4]", 2, 2, {1, 2, 3, 4}, {"1", "2", "3", "4"}},
      {"one line, nested",
       " [[1,2/3],[-3, 1e1]] ",
       2,
       2,
       {1, 2.0L / 3, -3, 10},
       {"1", "2/3", "-3", "10"}},
  };
  for (const FormCase& c : cases) {
    for (MatKind kind : {mkReal, mkInteger}) {
      TMatData m;
      // Starting from kStopped, a kOk below can only have been set by the call.
      Status s = kStopped;
      ASSERT_TRUE(ReadPastedTable(nullptr, c.text, kind, m, s)) << c.name;
      ASSERT_EQ(s, kOk) << c.name;
      EXPECT_EQ(m.kind, kind) << c.name;
      ASSERT_EQ(m.rows, c.rows) << c.name;
      ASSERT_EQ(m.cols, c.cols) << c.name;
      if (kind == mkReal) {
        // Reals are compared without tolerance: 2/3 has to come out as the very value of 2.0L / 3,
        // and 4E-1 as that of 0.4L.
        for (size_t i = 0; i < c.reals.size(); ++i)
          EXPECT_EQ(m.entries[i].re, c.reals[i]) << c.name << " entry " << i;
      } else {
        EXPECT_EQ(ExactEntries(m), c.exact) << c.name;
      }
    }
  }
}

TEST(PastedTable, TextsOutsideTheFormsAreLeftToTheExtraction) {
  // The examples of the general extraction, and near misses of each form.
  for (const char* text :
       {"valores = 1, 2\r\n\r\nresto: -3.5\r\n", "1e5", "3-4 1.5.2 - .", "+7 -8", "1\r2\r\n3",
        "\n\n4\n\n\n5 6\n", "apenas palavras", "x\ty\n1\t2\n", "1\t2\n3\n", "1;2\n3;4;5",
        "\\begin{bmatrix} a & b \\end{bmatrix}", "| a | b |", "[1 2; 3]", "[1 2] [3 4]", "1,,2",
        "[1 2\n3 4]", "\\begin{bmatrix}\\frac{\\frac{1}{2}}{3}\\end{bmatrix}"}) {
    TMatData m;
    Status s = kOk;
    EXPECT_FALSE(ReadPastedTable(nullptr, text, mkReal, m, s)) << text;
  }
  // "2,5" is a comma table of two cells, the same matrix the extraction gives.
  TMatData table, extracted;
  Status s = kStopped;
  ASSERT_TRUE(ReadPastedTable(nullptr, "2,5", mkReal, table, s));
  ASSERT_EQ(ExtractTable("2,5", extracted), kOk);
  ASSERT_EQ(table.cols, extracted.cols);
  EXPECT_EQ(table.entries[1].re, extracted.entries[1].re);
}

TEST(PastedTable, SpreadsheetBlankCellIsRefused) {
  TMatData m;
  m.rows = 9;
  Status s = kOk;
  // The two tabs in a row leave the middle cell empty. The text still counts as a table, so the
  // user's matrix must not be replaced by what an extraction would make of the remaining numbers.
  ASSERT_TRUE(ReadPastedTable(nullptr, "1\t\t3\n4\t5\t6\n", mkReal, m, s));
  EXPECT_EQ(s, kBlankCell);
  EXPECT_EQ(m.rows, 9);
}

TEST(PastedTable, HugeExponentIsOutOfRange) {
  TMatData m;
  Status s = kOk;
  for (MatKind kind : {mkReal, mkInteger}) {
    // The exponent is far beyond even an extended real, whose largest power of ten is 4932.
    // Integer mode has to refuse it as well.
    ASSERT_TRUE(ReadPastedTable(nullptr, "1e999999\t2", kind, m, s));
    EXPECT_EQ(s, kOutOfRange);
  }
  // A small exponent is no obstacle in exact mode: 1e-20 becomes one over 10^20, and the 2 beside
  // it, stored over the same denominator, reduces back to "2".
  ASSERT_TRUE(ReadPastedTable(nullptr, "1e-20\t2", mkInteger, m, s));
  ASSERT_EQ(s, kOk);
  EXPECT_EQ(ExactEntries(m), (std::vector<std::string>{"1/100000000000000000000", "2"}));
}

TEST(PastedTable, ExactTableWorkStopsWhenAsked) {
  // Long denominators make the common denominator's work poll; a stop leaves out untouched.
  std::string text;
  // The digit runs from 1 to 9 (k = 1 gives '2', k = 8 gives '9', k = 9 gives '1'), so no
  // denominator is zero. Each is one digit repeated 200 times.
  for (int k = 1; k <= 40; ++k)
    text += (k > 1 ? "\t" : "") + std::string("1/") + std::string(200, char('0' + k % 9 + 1));
  test::StopAfter stop(1);
  TMatData m;
  m.rows = 9;
  Status s = kOk;
  ASSERT_TRUE(ReadPastedTable(&stop, text, mkInteger, m, s));
  EXPECT_EQ(s, kStopped);
  EXPECT_TRUE(stop.Reached());
  EXPECT_EQ(m.rows, 9);
}

TEST(PastedTable, TableOverTheEntryLimitIsNotATable) {
  std::string text;
  // The rows are all equally long and the cells valid, so size is the one reason to refuse: 1001
  // rows of 1000 make 1,001,000 entries.
  for (int r = 0; r < 1001; ++r) {
    for (int c = 0; c < 1000; ++c) text += c ? "\t1" : "1";
    text += '\n';
  }
  TMatData m;
  Status s = kOk;
  EXPECT_FALSE(ReadPastedTable(nullptr, text, mkReal, m, s));
}

}  // namespace
}  // namespace tabulo
