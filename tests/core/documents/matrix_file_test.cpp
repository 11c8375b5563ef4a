/*
 * Pins down the matrix file byte by byte, then checks that encoding and decoding carry every
 * setting, that odd but acceptable files are read leniently and that damaged ones are refused.
 * Most tests encode a valid file, change bytes at a known offset and decode the result. Those
 * offsets hold for a palette of 28 colours, which is what the encoder writes here. A refused
 * decode or encode must leave its output as it was.
 */
#include "core/documents/matrix_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/documents/file_io.h"
#include "document_test_util.h"

namespace tabulo {
namespace {

using test::GetInt32;
using test::PutInt16;
using test::PutInt32;
using test::RealMatrix;
using test::SampleFile;

// The file starts with an 80-byte header and 890 bytes of settings, whose last 112 bytes are the
// palette: 28 colours of 4 bytes. That puts the palette at 858, the matrix header at 970 and the
// entries at 1050.
constexpr size_t kPaletteAt = 80 + 890 - 112;
constexpr size_t kMatrixHeaderAt = 80 + 890;
constexpr size_t kEntriesAt = kMatrixHeaderAt + 80;

// Uses EXPECT because an ASSERT can only stand in a function returning void; after a failure the
// test goes on with whatever bytes holds.
std::string Encoded(const MatrixFile& f) {
  std::string bytes;
  EXPECT_EQ(EncodeMatrixFile(f, bytes), kOk);
  return bytes;
}

// texts must hold rows * cols numbers in the order the matrix stores them. The denominator is
// common to the whole matrix and kept apart from these numerators.
TMatData IntegerMatrix(const char* const* texts, int32_t rows, int32_t cols, const char* den) {
  TMatData m;
  MakeMatrix(m, mkInteger, rows, cols);
  for (int64_t i = 0; i < m.count(); ++i) BigFromText(texts[i], m.integers[size_t(i)]);
  BigFromText(den, m.denom());
  return m;
}

TEST(MatrixFileLayout, SizesOfTheThreeKinds) {
  std::string bytes = Encoded(SampleFile(RealMatrix(2, 3)));
  // 1050 bytes before the entries, 6 entries of 10 bytes and 3 bytes of empty notes.
  EXPECT_EQ(bytes.size(), 1113u);
  EXPECT_EQ(GetInt32(bytes, 0), 441);
  EXPECT_EQ(GetInt32(bytes, 4), 2);
  EXPECT_EQ(GetInt32(bytes, 32), 28);
  EXPECT_EQ(GetInt32(bytes, 60), 10);
  EXPECT_EQ(GetInt32(bytes, 64), 15);
  EXPECT_EQ(GetInt32(bytes, 68), 0x128d02b);
  EXPECT_EQ(GetInt32(bytes, 72), 0x1291e49);
  EXPECT_EQ(GetInt32(bytes, 76), 1);
  EXPECT_EQ(GetInt32(bytes, kMatrixHeaderAt + 13 * 4), 1);  // notes present
  // Notes are a 16-bit count followed by the text and a closing zero. The count includes that
  // zero, so empty notes have count 1.
  EXPECT_EQ(bytes.substr(bytes.size() - 3), std::string("\x01\x00\x00", 3));

  TMatData complex;
  MakeMatrix(complex, mkComplex, 2, 3);
  // Each complex entry adds ten bytes for its imaginary part, 60 for six entries.
  EXPECT_EQ(Encoded(SampleFile(std::move(complex))).size(), 1113u + 60);

  // Seven records of one cell (7 bytes each), the last the denominator 1.
  TMatData integer;
  MakeMatrix(integer, mkInteger, 2, 3);
  bytes = Encoded(SampleFile(std::move(integer)));
  EXPECT_EQ(bytes.size(), kEntriesAt + 7 * 7 + 3);
  // A record is a 32-bit index of the top cell, a sign byte and two bytes for each cell, so one
  // cell takes 4 + 1 + 2 = 7 bytes.
  EXPECT_EQ(bytes.substr(kEntriesAt + 6 * 7, 7), std::string("\0\0\0\0\0\x01\0", 7));
}

TEST(MatrixFileLayout, BigIntegerRecordsAndPrintValues) {
  // Cells hold four decimal digits each, lowest first, so 123456789 splits into 6789, 2345 and 1.
  // The record then takes 4 + 1 + 3 * 2 = 11 bytes.
  const char* nums[] = {"-123456789"};
  MatrixFile f = SampleFile(IntegerMatrix(nums, 1, 1, "3"));
  f.header.print.values[0] = -2.5L;
  f.header.print.values[3] = 0.394L;
  const std::string bytes = Encoded(f);
  // top 2, sign 1, cells 6789, 2345, 1.
  EXPECT_EQ(bytes.substr(kEntriesAt, 11),
            std::string("\x02\0\0\0\x01\x85\x1a\x29\x09\x01\x00", 11));
  // Print values are stored as whole hundredths, so 0.394 becomes 39 and its third decimal is
  // lost. Value 4 stands before value 1 in the file.
  EXPECT_EQ(GetInt32(bytes, 36), 39);    // value 4
  EXPECT_EQ(GetInt32(bytes, 40), -250);  // value 1
  EXPECT_EQ(GetInt32(bytes, 44), 100);
}

void ExpectSameFile(const MatrixFile& a, const MatrixFile& b) {
  EXPECT_EQ(a.settings, b.settings);
  EXPECT_EQ(a.fieldWidth, b.fieldWidth);
  EXPECT_EQ(a.decimals, b.decimals);
  EXPECT_EQ(a.scientific, b.scientific);
  EXPECT_EQ(a.notes, b.notes);
  EXPECT_EQ(a.matrix.kind, b.matrix.kind);
  EXPECT_EQ(a.matrix.rows, b.matrix.rows);
  EXPECT_EQ(a.matrix.cols, b.matrix.cols);
  EXPECT_EQ(a.matrix.entries, b.matrix.entries);
  // Must stop here when the sizes differ, since the loop below indexes both vectors by the size of
  // the first.
  ASSERT_EQ(a.matrix.integers.size(), b.matrix.integers.size());
  for (size_t i = 0; i < a.matrix.integers.size(); ++i)
    EXPECT_EQ(BigToString(a.matrix.integers[i]), BigToString(b.matrix.integers[i]));
  EXPECT_EQ(a.header.placement.left, b.header.placement.left);
  EXPECT_EQ(a.header.placement.top, b.header.placement.top);
  EXPECT_EQ(a.header.placement.width, b.header.placement.width);
  EXPECT_EQ(a.header.placement.height, b.header.placement.height);
  EXPECT_EQ(a.header.placement.maximised, b.header.placement.maximised);
  EXPECT_EQ(a.header.colourEditsCount, b.header.colourEditsCount);
  EXPECT_EQ(a.header.print.option1, b.header.print.option1);
  EXPECT_EQ(a.header.print.option2, b.header.print.option2);
  EXPECT_EQ(a.header.extraTableFlag, b.header.extraTableFlag);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.header.print.values[i], b.header.print.values[i]) << i;
}

// Settings that differ from every default, so a field that is not carried shows.
MatrixFile Decorated(TMatData m) {
  MatrixFile f = SampleFile(std::move(m));
  f.header.placement.left = 11;
  f.header.placement.top = 22;
  f.header.placement.width = 333;
  f.header.placement.height = 444;
  f.header.placement.maximised = true;
  f.header.colourEditsCount = false;
  // These have at most two decimals, so they come back exactly from hundredths: 1.25 is stored as
  // 125.
  f.header.print.values[0] = -3;
  f.header.print.values[1] = 1.25L;
  f.header.print.values[2] = 0.75L;
  f.header.print.values[3] = 0.5L;
  f.header.print.option1 = false;
  f.header.print.option2 = true;
  f.header.extraTableFlag = 7;
  f.fieldWidth = 13;
  f.decimals = 4;
  f.scientific = true;
  // The byte 0xe7 is not ASCII and not valid UTF-8 here, so it comes back only if notes are
  // carried as plain bytes.
  f.notes = "A*B + tra\xe7o";
  f.settings.pointSizes[3] = 17;
  f.settings.fonts[2].italic = 1;
  SetFaceName(f.settings.fonts[5], "Liberation Serif");
  f.settings.fonts[9].faceName[30] = 'x';  // bytes after the name survive too
  f.settings.textColours[1] = 0x00abcdef;
  f.settings.colourIndices[0] = 3;
  // A negative index shows that the sign of the stored number survives.
  f.settings.colourIndices[14] = -2;
  f.settings.palette[5] = 0x00123456;
  return f;
}

TEST(MatrixFileRoundTrip, EveryKindAndSetting) {
  TMatData complex;
  MakeMatrix(complex, mkComplex, 3, 2);
  // The first and the last of the six entries are set, so a shift anywhere between them shows.
  complex.entries[0] = {1.5L, -0.25L};
  complex.entries[5] = {-kPi, 1e-300L};
  // -9999 still fits one cell while 10000 needs two, 0 and 1; the long number needs eight. The
  // negative denominator must come back as it is, not moved into the numerators.
  const char* nums[] = {"0", "-1", "123456789012345678901234567890", "-9999", "10000", "7"};
  const TMatData matrices[] = {RealMatrix(4, 5), complex, IntegerMatrix(nums, 2, 3, "-12")};
  for (const TMatData& m : matrices) {
    const MatrixFile f = Decorated(m);
    MatrixFile back;
    ASSERT_EQ(DecodeMatrixFile(Encoded(f), m.kind, back), kOk) << m.kind;
    ExpectSameFile(f, back);
  }
}

TEST(MatrixFileRoundTrip, ThroughTheDisk) {
  test::TempFolder folder;
  const MatrixFile f = Decorated(RealMatrix(2, 2));
  const std::string path = folder.File("mat1.fma");
  ASSERT_EQ(WriteMatrixFile(path, f), kOk);
  MatrixFile back;
  ASSERT_EQ(ReadMatrixFile(path, mkReal, back), kOk);
  ExpectSameFile(f, back);
  EXPECT_EQ(ReadMatrixFile(folder.File("missing.fma"), mkReal, back), kCannotOpen);
  // Opening a folder must end in the same status as a missing file.
  EXPECT_EQ(ReadMatrixFile(folder.path(), mkReal, back), kCannotOpen);
}

TEST(MatrixFileRoundTrip, LongNotesAreCutToWhatTheCountHolds) {
  MatrixFile f = SampleFile(RealMatrix(1, 1));
  // The count is a signed 16-bit number, so it stops at 32767. One of these is the closing zero,
  // which leaves 32766 characters of the 40000.
  f.notes = std::string(40000, 'n');
  const std::string bytes = Encoded(f);
  EXPECT_EQ(bytes.size(), kEntriesAt + 10 + 2 + 32767);
  MatrixFile back;
  ASSERT_EQ(DecodeMatrixFile(bytes, mkReal, back), kOk);
  EXPECT_EQ(back.notes, std::string(32766, 'n'));
}

TEST(MatrixFilePalette, TakenOnlyWithBothMarkers) {
  MatrixFile f = SampleFile(RealMatrix(1, 1));
  f.settings.palette[1] = 0x00010203;
  const std::string good = Encoded(f);
  MatrixFile current;
  // A colour the file does not use, so a palette left alone can be told from one that was read.
  current.settings.palette.fill(0x00777777);

  MatrixFile back = current;
  ASSERT_EQ(DecodeMatrixFile(good, mkReal, back), kOk);
  EXPECT_EQ(back.settings.palette[1], 0x00010203u);

  // Each marker is spoilt by itself, which shows that one good marker is not enough. The file is
  // still accepted and its fonts are taken; only its colours are passed over.
  for (size_t marker : {68u, 72u}) {
    std::string bytes = good;
    PutInt32(bytes, marker, 1945);
    back = current;
    ASSERT_EQ(DecodeMatrixFile(bytes, mkReal, back), kOk);
    EXPECT_EQ(back.settings.palette, current.settings.palette) << marker;
    EXPECT_EQ(back.settings.fonts, f.settings.fonts);
  }
}

TEST(MatrixFilePalette, LengthSizesTheSection) {
  // A palette of 30 colours: all are read, the first 28 kept.
  MatrixFile f = SampleFile(RealMatrix(1, 1));
  std::string bytes = Encoded(f);
  PutInt32(bytes, 32, 30);
  // Two more colours, 8 bytes, go in where the palette ends, and the matrix header moves on by as
  // much. The entries can only match if the decoder steps over all 30 colours.
  bytes.insert(kMatrixHeaderAt, std::string("\x11\0\0\0\x22\0\0\0", 8));
  MatrixFile back;
  ASSERT_EQ(DecodeMatrixFile(bytes, mkReal, back), kOk);
  EXPECT_EQ(back.settings.palette, f.settings.palette);
  EXPECT_EQ(back.matrix.entries, f.matrix.entries);

  // A palette of 2 colours replaces only the first two.
  bytes = Encoded(f);
  PutInt32(bytes, 32, 2);
  PutInt32(bytes, kPaletteAt + 4, 0x00abcdef);
  // Removes the other 26 colours, 104 bytes, so the matrix header follows the second colour
  // directly, as the length of 2 says.
  bytes.erase(kPaletteAt + 8, 26 * 4);
  MatrixFile partial;
  // Marks every colour beforehand; those past the stored length must still hold 5.
  partial.settings.palette.fill(5);
  ASSERT_EQ(DecodeMatrixFile(bytes, mkReal, partial), kOk);
  EXPECT_EQ(partial.settings.palette[0], 0u);
  EXPECT_EQ(partial.settings.palette[1], 0x00abcdefu);
  EXPECT_EQ(partial.settings.palette[2], 5u);
}

TEST(MatrixFileReading, PrintValueFourDefaultsWhenStoredAsZero) {
  std::string bytes = Encoded(SampleFile(RealMatrix(1, 1)));
  PutInt32(bytes, 36, 0);
  PutInt32(bytes, 40, 0);
  MatrixFile back;
  ASSERT_EQ(DecodeMatrixFile(bytes, mkReal, back), kOk);
  EXPECT_EQ(back.header.print.values[3], kDefaultPrintValue4);
  // Only value 4 treats zero as not set; a zero in value 1 is a real zero.
  EXPECT_EQ(back.header.print.values[0], 0);
}

TEST(MatrixFileReading, NotesAreLeftAloneWhenTheFileHasNone) {
  std::string bytes = Encoded(SampleFile(RealMatrix(1, 1)));
  // Clears the notes flag, and the next line cuts the three bytes that it announced.
  PutInt32(bytes, kMatrixHeaderAt + 13 * 4, 0);
  bytes.resize(bytes.size() - 3);
  MatrixFile back;
  back.notes = "kept";
  ASSERT_EQ(DecodeMatrixFile(bytes, mkReal, back), kOk);
  EXPECT_EQ(back.notes, "kept");
}

TEST(MatrixFileReading, VersionOneIsAccepted) {
  std::string bytes = Encoded(SampleFile(RealMatrix(1, 1)));
  PutInt32(bytes, 4, 1);
  MatrixFile back;
  EXPECT_EQ(DecodeMatrixFile(bytes, mkReal, back), kOk);
}

// A stored format is brought into what the format dialog could set: decimals 0 to 15, a
// field width from decimals + 2 to 60 (a width of -1 blanked every entry, 32767 overflowed
// every text).
TEST(MatrixFileReading, StoredFormatsAreClampedToTheDialogsBounds) {
  // The decimals are bounded first, because the lowest width depends on them: width 7 with 99
  // decimals gives 15 decimals, then a width of 15 + 2 = 17. Width 3 with 5 decimals is likewise
  // raised to 7.
  const struct {
    int32_t width, decimals;
    int16_t readWidth, readDecimals;
  } cases[] = {
      {7, 5, 7, 5},     {-1, 5, 7, 5},        {32767, 5, 60, 5}, {61, 0, 60, 0},
      {60, 15, 60, 15}, {9, -3, 9, 0},        {7, 99, 17, 15},   {3, 5, 7, 5},
      {0, 0, 2, 0},     {65536 + 8, 2, 8, 2},  // the low 16 bits
  };
  for (const auto& c : cases) {
    std::string bytes = Encoded(SampleFile(RealMatrix(1, 1)));
    PutInt32(bytes, kMatrixHeaderAt + 4 * 4, c.width);
    PutInt32(bytes, kMatrixHeaderAt + 5 * 4, c.decimals);
    MatrixFile back;
    ASSERT_EQ(DecodeMatrixFile(bytes, mkReal, back), kOk);
    EXPECT_EQ(back.fieldWidth, c.readWidth) << c.width << " " << c.decimals;
    EXPECT_EQ(back.decimals, c.readDecimals) << c.width << " " << c.decimals;
  }
}

TEST(MatrixFileReading, LeadingZeroCellsAreDropped) {
  const char* nums[] = {"5"};
  std::string bytes = Encoded(SampleFile(IntegerMatrix(nums, 1, 1, "1")));
  // Numerator 5 stored as three cells 5, 0, 0.
  bytes.replace(kEntriesAt, 7, std::string("\x02\0\0\0\0\x05\0\0\0\0\0", 11));
  MatrixFile back;
  ASSERT_EQ(DecodeMatrixFile(bytes, mkInteger, back), kOk);
  // The top index is checked as well as the text, since the zero cells must be gone from the
  // number itself.
  EXPECT_EQ(back.matrix.integers[0].top(), 0);
  EXPECT_EQ(BigToString(back.matrix.integers[0]), "5");
}

// One way to damage a file: spoil changes the bytes of a valid file in place. The decoder is then
// asked for the same kind, except in the one case where the mismatch is itself the damage.
struct Rejection {
  const char* name;
  MatKind kind;  // of the valid file that is spoilt
  std::function<void(std::string&)> spoil;
};

// Each integer here is below 10000 and so takes one 7-byte record, which the offsets below rely
// on. The notes "n" have count 2 and end the file, so a count of 3 already runs one byte past the
// end.
std::string ValidFile(MatKind kind) {
  if (kind == mkInteger) {
    const char* nums[] = {"1", "-22", "333", "4444"};
    MatrixFile f = SampleFile(IntegerMatrix(nums, 2, 2, "5"));
    f.notes = "n";
    return Encoded(f);
  }
  TMatData m;
  MakeMatrix(m, kind, 2, 2);
  MatrixFile f = SampleFile(std::move(m));
  f.notes = "n";
  return Encoded(f);
}

// Offsets in the integer file: records of 7 bytes, the denominator last.
constexpr size_t kFirstRecord = kEntriesAt;
// Behind this point lie 11 bytes: the record's own 7 and 4 of notes. A top index of 3 would need 4
// + 1 + 4 * 2 = 13, just too many.
constexpr size_t kDenominatorRecord = kEntriesAt + 4 * 7;
constexpr size_t kIntegerNotesAt = kEntriesAt + 5 * 7;
constexpr size_t kRealNotesAt = kEntriesAt + 4 * 10;

TEST(MatrixFileReading, RefusesEachDamagedFile) {
  const Rejection cases[] = {
      {"file kind", mkReal, [](std::string& b) { PutInt32(b, 0, 440); }},
      {"version 0", mkReal, [](std::string& b) { PutInt32(b, 4, 0); }},
      {"version 3", mkReal, [](std::string& b) { PutInt32(b, 4, 3); }},
      {"negative palette length", mkReal, [](std::string& b) { PutInt32(b, 32, -1); }},
      {"palette beyond the file", mkReal, [](std::string& b) { PutInt32(b, 32, 1 << 30); }},
      {"number kind 1", mkReal, [](std::string& b) { PutInt32(b, kMatrixHeaderAt + 8, 1); }},
      {"complex file as real", mkComplex, [](std::string&) {}},
      {"real file as integer", mkReal,
       [](std::string& b) { PutInt32(b, kMatrixHeaderAt + 8, mkInteger); }},
      {"no rows", mkReal, [](std::string& b) { PutInt32(b, kMatrixHeaderAt, 0); }},
      {"negative columns", mkReal, [](std::string& b) { PutInt32(b, kMatrixHeaderAt + 4, -2); }},
      {"more than a million entries", mkReal,
       [](std::string& b) {
         // 1001 * 1000 is 1001000 entries.
         PutInt32(b, kMatrixHeaderAt, 1001);
         PutInt32(b, kMatrixHeaderAt + 4, 1000);
       }},
      {"entries beyond the file", mkReal,
       [](std::string& b) { PutInt32(b, kMatrixHeaderAt, 1000); }},
      {"unnormal entry", mkReal, [](std::string& b) { b[kEntriesAt + 9] = 0x3f; }},
      {"pseudo-infinity entry", mkComplex,
       [](std::string& b) {
         // Complex entries take 20 bytes, so 28 and 29 are the sign and exponent bytes of the
         // second entry's real part. They become 0x7fff over a zero significand, an infinity
         // without its integer bit.
         b[kEntriesAt + 28] = char(0xff);
         b[kEntriesAt + 29] = 0x7f;
       }},
      {"negative top", mkInteger, [](std::string& b) { PutInt32(b, kFirstRecord, -1); }},
      {"top beyond the file", mkInteger,
       [](std::string& b) { PutInt32(b, kFirstRecord, 0x7fffffff); }},
      {"top just beyond the file", mkInteger,
       [](std::string& b) { PutInt32(b, kDenominatorRecord, 3); }},
      {"sign byte 2", mkInteger, [](std::string& b) { b[kFirstRecord + 4] = 2; }},
      {"cell 10000", mkInteger, [](std::string& b) { PutInt16(b, kFirstRecord + 5, 10000); }},
      {"negative cell", mkInteger, [](std::string& b) { PutInt16(b, kFirstRecord + 5, -1); }},
      {"zero denominator", mkInteger,
       [](std::string& b) { PutInt16(b, kDenominatorRecord + 5, 0); }},
      {"records beyond the file", mkInteger,
       [](std::string& b) { PutInt32(b, kMatrixHeaderAt, 200); }},
      {"notes length 0", mkReal, [](std::string& b) { PutInt16(b, kRealNotesAt, 0); }},
      {"negative notes length", mkInteger,
       [](std::string& b) { PutInt16(b, kIntegerNotesAt, -3); }},
      {"notes beyond the file", mkReal, [](std::string& b) { PutInt16(b, kRealNotesAt, 3); }},
  };
  for (const Rejection& c : cases) {
    std::string bytes = ValidFile(c.kind);
    c.spoil(bytes);
    // This file is sound; it is refused only because another kind is asked for.
    const MatKind expected = std::string(c.name) == "complex file as real" ? mkReal : c.kind;
    MatrixFile out;
    out.notes = "old";
    EXPECT_EQ(DecodeMatrixFile(bytes, expected, out), kCannotOpen) << c.name;
    // The old notes and the empty matrix show that nothing is stored until the whole file has been
    // accepted.
    EXPECT_EQ(out.notes, "old") << c.name;
    EXPECT_TRUE(out.matrix.entries.empty() && out.matrix.integers.empty()) << c.name;
  }
}

TEST(MatrixFileReading, RefusesEveryTruncation) {
  for (MatKind kind : {mkReal, mkComplex, mkInteger}) {
    const std::string bytes = ValidFile(kind);
    MatrixFile out;
    // The full file must be accepted first, so that each refusal below comes from the missing
    // bytes alone.
    ASSERT_EQ(DecodeMatrixFile(bytes, kind, out), kOk);
    // Covers the empty file and also the loss of just the last byte, the closing zero of the
    // notes.
    for (size_t n = 0; n < bytes.size(); ++n)
      ASSERT_EQ(DecodeMatrixFile(std::string_view(bytes).substr(0, n), kind, out), kCannotOpen)
          << kind << " cut at " << n;
  }
}

TEST(MatrixFileWriting, RefusesMalformedMatrices) {
  MatrixFile f = SampleFile(RealMatrix(2, 2));
  // Leaves three entries in a matrix that still claims 2 * 2.
  f.matrix.entries.pop_back();
  std::string bytes = "old";
  EXPECT_EQ(EncodeMatrixFile(f, bytes), kInconsistent);
  EXPECT_EQ(bytes, "old");
  // A matrix that was never made has nothing to write and is refused too.
  f.matrix = TMatData{};
  EXPECT_EQ(EncodeMatrixFile(f, bytes), kInconsistent);
}

}  // namespace
}  // namespace tabulo
