/*
 * Sends matrices out as text and reads them back, through the copy forms of the clipboard and
 * through CSV and Matrix Market files. Exact builds matrices as numerators over one common
 * denominator, and Integers lists the numerators with the denominator last, so one comparison
 * covers both. Real entries are compared without tolerance. The later tests give the readers
 * handwritten texts: symmetric storage, malformed headers and counts, files that must not be read,
 * and CSV cells that decide the kind of the matrix.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/documents/bounded_read.h"
#include "core/documents/document_test_util.h"
#include "core/documents/matrix_market.h"
#include "core/documents/matrix_text_forms.h"
#include "core/documents/pasted_table.h"
#include "core/documents/table_file.h"
#include "support/matrices.h"

namespace tabulo {
namespace {

// The integer matrix num / den given as texts, in normal form by construction.
TMatData Exact(int32_t rows, int32_t cols, std::vector<std::string> nums, std::string den) {
  // Nothing is reduced here, so the caller must pass numbers without a common factor. The readers
  // return lowest terms, and 2 over 4 would not match their 1 over 2. There must also be no more
  // numerators than cells, as the denominator is stored behind them.
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkInteger, rows, cols), kOk);
  for (size_t i = 0; i < nums.size(); ++i) EXPECT_EQ(BigFromText(nums[i], m.integers[i]), kOk);
  EXPECT_EQ(BigFromText(den, m.denom()), kOk);
  return m;
}

std::vector<std::string> Integers(const TMatData& m) {
  std::vector<std::string> out;
  for (const TBigInt& x : m.integers) out.push_back(BigToString(x));
  return out;
}

void Write(const std::string& path, const std::string& bytes) {
  // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
  // before the caller reads it. Binary mode keeps \r\n as given.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Both round-trip tests run over this list; a new form is covered by them once it is added here.
constexpr CopyForm kForms[] = {CopyForm::kSheet, CopyForm::kSheetComma, CopyForm::kLatex,
                               CopyForm::kMarkdown, CopyForm::kOneLine};

TEST(CopyForms, IntegerMatricesComeBackExactlyFromEveryForm) {
  // -2/3, 1/4, 5, -7/6 over 12, and a 1 x 3 row of whole numbers.
  const TMatData matrices[] = {Exact(2, 2, {"-8", "3", "60", "-14"}, "12"),
                               Exact(1, 3, {"1", "-20", "300"}, "1")};
  for (const TMatData& m : matrices)
    for (CopyForm form : kForms) {
      std::string text;
      // Five decimals could not carry -2/3 exactly, so the forms have to write fractions for an
      // integer matrix whatever the number of decimals.
      ASSERT_EQ(CopyFormText(m, 5, form, text), kOk);
      TMatData back;
      Status s = kStopped;
      ASSERT_TRUE(ReadPastedTable(nullptr, text, mkInteger, back, s)) << text;
      ASSERT_EQ(s, kOk) << text;
      EXPECT_EQ(back.rows, m.rows) << text;
      // The reader has to find the common denominator again: the cells -2/3, 1/4, 5 and -7/6 have
      // 12 as the least one, which gives back -8, 3, 60 and -14.
      EXPECT_EQ(Integers(back), Integers(m)) << text;
    }
}

TEST(CopyForms, RealMatricesComeBackAtTheWindowsDecimals) {
  // No value has more than three decimals, the number asked for below, so nothing is rounded away
  // and the comparison can be exact.
  const TMatData m = test::RealMatrix(2, 3, {1.5L, -2.25L, 1e6L, 0.125L, -0.001L, 42});
  for (CopyForm form : kForms) {
    std::string text;
    ASSERT_EQ(CopyFormText(m, 3, form, text), kOk);
    TMatData back;
    Status s = kStopped;
    ASSERT_TRUE(ReadPastedTable(nullptr, text, mkReal, back, s)) << text;
    ASSERT_EQ(s, kOk);
    ASSERT_EQ(back.cols, 3) << text;
    EXPECT_EQ(test::RealParts(back), test::RealParts(m)) << text;
  }
}

TEST(CopyForms, LatexShowsExactFractions) {
  std::string text;
  ASSERT_EQ(CopyFormText(Exact(1, 3, {"-1", "4", "6"}, "2"), 5, CopyForm::kLatex, text), kOk);
  // Each cell is reduced on its own: over 2, the numerators 4 and 6 become 2 and 3, and only -1
  // stays a fraction. The minus sign goes before \frac, not into the numerator.
  EXPECT_EQ(text, "\\begin{bmatrix}\r\n-\\frac{1}{2} & 2 & 3\r\n\\end{bmatrix}\r\n");
}

TEST(TableFiles, CsvAndMatrixMarketRoundTrips) {
  test::TempFolder folder;
  // The file writers take no number of decimals, so values such as 3/7 and -1e-300 must be written
  // with enough digits to come back identical.
  const TMatData real = test::RealMatrix(2, 2, {0.1L, -1e-300L, 3.0L / 7, 0});
  // The last entry has 30 digits, too many for a 64-bit integer.
  const TMatData exact = Exact(2, 2, {"1", "-2", "0", "123456789012345678901234567890"}, "1");
  const TMatData fractions = Exact(1, 2, {"2", "-1"}, "3");
  TMatData complex;
  ASSERT_EQ(MakeMatrix(complex, mkComplex, 1, 2), kOk);
  complex.entries[0] = {1.25L, -2};
  complex.entries[1] = {0, 1.0L / 3};
  struct Case {
    const char* name;
    const TMatData& m;
  } cases[] = {{"real", real}, {"exact", exact}, {"fractions", fractions}, {"complex", complex}};
  for (const Case& c : cases)
    for (const char* file : {"m.csv", "m2.csv", "m.mtx", "M.MTX"}) {
      const std::string path = folder.File(file);
      // The comparison is case-sensitive, which is enough for the names above. M.MTX goes to the
      // Matrix Market branch and checks that ReadTableFile accepts capitals in the extension.
      const bool csv = std::string(file).ends_with(".csv");
      if (csv && c.m.kind == mkComplex) continue;  // CSV holds reals and fractions only
      // Comparing addresses picks out this case because Case holds references to the matrices, not
      // copies.
      if (!csv && &c.m == &fractions) continue;    // Matrix Market has no fractions
      // The second character is '2' for m2.csv alone, so CSV is written with the last argument
      // both false and true.
      ASSERT_EQ(csv ? WriteCsvFile(path, c.m, file[1] == '2') : WriteMatrixMarketFile(path, c.m),
                kOk);
      TMatData back;
      ASSERT_EQ(ReadTableFile(nullptr, path, back), kOk) << c.name << " " << file;
      EXPECT_EQ(back.kind, c.m.kind) << c.name << " " << file;
      ASSERT_EQ(back.rows, c.m.rows);
      ASSERT_EQ(back.cols, c.m.cols);
      EXPECT_EQ(Integers(back), Integers(c.m)) << c.name << " " << file;
      for (size_t i = 0; i < c.m.entries.size(); ++i) {
        EXPECT_EQ(back.entries[i].re, c.m.entries[i].re) << c.name << " " << file << " " << i;
        EXPECT_EQ(back.entries[i].im, c.m.entries[i].im) << c.name << " " << file << " " << i;
      }
    }
}

TEST(MatrixMarket, SymmetricFilesFillBothTriangles) {
  TMatData m;
  ASSERT_EQ(ReadMatrixMarket("%%MatrixMarket matrix coordinate integer symmetric\n"
                             "% a comment\n\n3 3 4\n1 1 2\n2 1 -1\n3 2 -1\n3 3 2\n",
                             m),
            kOk);
  EXPECT_EQ(m.kind, mkInteger);
  // Position (2,2) is not in the file and reads as 0, while the -1 at (2,1) also appears at (1,2).
  // The tenth number is the denominator, 1.
  EXPECT_EQ(Integers(m),
            (std::vector<std::string>{"2", "-1", "0", "-1", "0", "-1", "0", "-1", "2", "1"}));
  ASSERT_EQ(ReadMatrixMarket("%%MatrixMarket matrix array real skew-symmetric\n2 2\n1.5\n", m),
            kOk);
  // A skew-symmetric array lists only what lies below the diagonal. The single 1.5 belongs at
  // (2,1), its negative goes to (1,2), and the diagonal is zero.
  EXPECT_EQ(test::RealParts(m), (std::vector<Real>{0, -1.5L, 1.5L, 0}));
  ASSERT_EQ(ReadMatrixMarket("%%MatrixMarket matrix coordinate complex hermitian\n"
                             "2 2 1\n2 1 1 2\n",
                             m),
            kOk);
  // The file gives 1 + 2i at (2,1); a hermitian matrix has the conjugate 1 - 2i at (1,2), which is
  // entry 1 in row order.
  EXPECT_EQ(m.entries[1].im, -2);
  EXPECT_EQ(m.entries[2].im, 2);
}

TEST(MatrixMarket, MalformedFilesAreRefusedBeforeAllocating) {
  const char* texts[] = {
      "%%MatrixMarket matrix coordinate real general\n1000001 1 0\n",  // over the entry limit
      "%%MatrixMarket matrix coordinate real general\n2000 2000 1\n1 1 1\n",
      "%%MatrixMarket matrix coordinate real general\n2 2 5\n",           // more entries than cells
      "%%MatrixMarket matrix coordinate real general\n2 2 1\n3 1 1\n",    // index out of range
      "%%MatrixMarket matrix coordinate real general\n2 2 2\n1 1 1\n",    // an entry missing
      "%%MatrixMarket matrix array real general\n1 2\n1\n2\n3\n",         // one too many
      "%%MatrixMarket matrix coordinate real symmetric\n2 3 0\n",         // symmetric, not square
      "%%MatrixMarket matrix coordinate real symmetric\n2 2 1\n1 2 1\n",  // upper triangle
      "%%MatrixMarket matrix array integer general\n1 1\n1.5\n",
      "%%MatrixMarket matrix array real general\n1 1\ninf\n",
      "%%MatrixMarket matrix array pattern general\n1 1\n",
      "%%MatrixMarket vector array real general\n1 1\n1\n",
      "1 1\n1\n",
  };
  for (const char* text : texts) {
    TMatData m;
    // The marker must survive, so a caller keeps its matrix when a file is refused.
    m.rows = 9;
    EXPECT_EQ(ReadMatrixMarket(text, m), kCannotOpen) << text;
    EXPECT_EQ(m.rows, 9);
  }
}

TEST(TableFiles, OnlyRegularFilesWithinTheLimitAreRead) {
  test::TempFolder folder;
  std::string out = "kept";
  EXPECT_EQ(ReadRegularFile(folder.path(), 100, out), kCannotOpen);  // a folder
  EXPECT_EQ(ReadRegularFile(folder.File("none.csv"), 100, out), kCannotOpen);
  const std::string fifo = folder.File("pipe.csv");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a pipe in the ordinary blocking way waits for a writer, and with none here the test
  // would hang.
  EXPECT_EQ(ReadRegularFile(fifo, 100, out), kCannotOpen);  // returns at once, no writer needed
  Write(folder.File("big.csv"), std::string(101, '1'));
  // One byte over the limit has a status of its own, kNoRoom, while exactly 100 bytes are still
  // accepted below.
  EXPECT_EQ(ReadRegularFile(folder.File("big.csv"), 100, out), kNoRoom);
  EXPECT_EQ(out, "kept");
  Write(folder.File("ok.csv"), std::string(100, '1'));
  EXPECT_EQ(ReadRegularFile(folder.File("ok.csv"), 100, out), kOk);
  EXPECT_EQ(out.size(), 100u);
  TMatData m;
  EXPECT_EQ(ReadTableFile(nullptr, folder.File("ok.txt"), m), kCannotOpen);  // another extension
}

TEST(TableFiles, CsvKindFollowsItsCells) {
  test::TempFolder folder;
  TMatData m;
  Write(folder.File("a.csv"), "1;-2/3\r\n4;5\r\n");
  ASSERT_EQ(ReadTableFile(nullptr, folder.File("a.csv"), m), kOk);
  EXPECT_EQ(m.kind, mkInteger);
  // The common denominator of 1, -2/3, 4 and 5 is 3, so the cells are stored as 3, -2, 12 and 15,
  // followed by the 3 itself.
  EXPECT_EQ(Integers(m), (std::vector<std::string>{"3", "-2", "12", "15", "3"}));
  // The comma separates cells here, as the point in 0.5 is the decimal mark. That one decimal cell
  // makes the whole matrix real, where whole numbers and fractions gave an integer one.
  Write(folder.File("b.csv"), "1,5\n2,0.5\n");
  ASSERT_EQ(ReadTableFile(nullptr, folder.File("b.csv"), m), kOk);
  EXPECT_EQ(m.kind, mkReal);
  Write(folder.File("c.csv"), "7\n-8\n");  // one column: no separator at all
  ASSERT_EQ(ReadTableFile(nullptr, folder.File("c.csv"), m), kOk);
  EXPECT_EQ(m.rows, 2);
  // A heading row of words is not skipped: the file is refused as a whole.
  Write(folder.File("d.csv"), "x,y\n1,2\n");
  EXPECT_EQ(ReadTableFile(nullptr, folder.File("d.csv"), m), kCannotOpen);
}

}  // namespace
}  // namespace tabulo
