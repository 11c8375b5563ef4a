// Damaged matrix files: valid files from the writer, cut and spoilt in many ways. Each one is
// either read whole or refused with kCannotOpen, leaves the reader's output alone when refused,
// and never makes the reader allocate much beyond what the file itself could fill.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "core/documents/matrix_file.h"
#include "core/documents/window_settings_file.h"
#include "document_test_util.h"
#include "support/seed.h"

namespace {

// Every operator new of this program goes through here; while counting is on, the bytes in use
// and their peak are tracked. A header in front of each block keeps its size for delete.
std::atomic<bool> g_counting{false};
std::atomic<int64_t> g_inUse{0};
std::atomic<int64_t> g_peak{0};
constexpr size_t kHeader = alignof(std::max_align_t);

void* CountedNew(size_t n) {
  void* raw = std::malloc(n + kHeader);
  if (!raw) throw std::bad_alloc();
  *static_cast<size_t*>(raw) = n;
  if (g_counting) {
    const int64_t now = g_inUse += int64_t(n);
    int64_t peak = g_peak;
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
  }
  return static_cast<char*>(raw) + kHeader;
}

void CountedDelete(void* p) noexcept {
  if (!p) return;
  void* raw = static_cast<char*>(p) - kHeader;
  if (g_counting) g_inUse -= int64_t(*static_cast<size_t*>(raw));
  std::free(raw);
}

}  // namespace

void* operator new(size_t n) {
  return CountedNew(n);
}
void* operator new[](size_t n) {
  return CountedNew(n);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  try {
    return CountedNew(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
  try {
    return CountedNew(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept {
  CountedDelete(p);
}
void operator delete[](void* p) noexcept {
  CountedDelete(p);
}
void operator delete(void* p, size_t) noexcept {
  CountedDelete(p);
}
void operator delete[](void* p, size_t) noexcept {
  CountedDelete(p);
}

namespace tabulo {
namespace {

using test::PutInt16;
using test::PutInt32;

constexpr size_t kPaletteAt = 80 + 890 - 112;
constexpr size_t kMatrixHeaderAt = 80 + 890;
constexpr size_t kEntriesAt = kMatrixHeaderAt + 80;

// The bytes an entry takes in memory for each byte it takes in a file, at worst: a real entry
// is a TCplx (two extended reals) for 10 file bytes, an integer a TBigInt for 7 file bytes at
// least. The allowance is twice the file's size in that measure, plus a constant for the
// reader's own bookkeeping.
int64_t AllowedBytes(size_t fileSize, MatKind kind) {
  const double perByte = kind == mkInteger ? double(sizeof(TBigInt)) / 7
                         : kind == mkReal  ? double(sizeof(TCplx)) / 10
                                           : double(sizeof(TCplx)) / 20;
  return int64_t(2 * perByte * double(fileSize)) + 64 * 1024;
}

struct Outcome {
  Status status;
  int64_t peak;
};

Outcome Decode(std::string_view bytes, MatKind kind, MatrixFile& out) {
  g_inUse = 0;
  g_peak = 0;
  g_counting = true;
  const Status status = DecodeMatrixFile(bytes, kind, out);
  g_counting = false;
  return {status, g_peak};
}

MatrixFile ValidFile(MatKind kind, int32_t rows, int32_t cols, std::mt19937& rng) {
  MatrixFile f = test::SampleFile({});
  MakeMatrix(f.matrix, kind, rows, cols);
  std::uniform_int_distribution<int> digits(1, 40);
  for (int64_t i = 0; i < f.matrix.count(); ++i) {
    if (kind == mkInteger) {
      std::string text = i % 3 ? "-" : "";
      for (int d = digits(rng); d > 0; --d) text += char('0' + rng() % 10);
      BigFromText(text, f.matrix.integers[size_t(i)]);
    } else {
      f.matrix.entries[size_t(i)] = {Real(int(rng() % 2001) - 1000) / 7,
                                     kind == mkComplex ? Real(int(rng() % 100)) / 3 : 0};
    }
  }
  if (kind == mkInteger) BigFromInt(f.matrix.denom(), 7);
  f.notes = "origem: teste";
  return f;
}

std::string Encoded(const MatrixFile& f) {
  std::string bytes;
  EXPECT_EQ(EncodeMatrixFile(f, bytes), kOk);
  return bytes;
}

// Section boundaries of a file of kind and size: header, settings block, palette, matrix
// header, entries, notes length, notes text, end.
std::vector<size_t> Boundaries(const std::string& bytes, const MatrixFile& f) {
  size_t entryBytes = 0;
  if (f.matrix.kind == mkInteger) {
    for (const TBigInt& x : f.matrix.integers) entryBytes += 5 + 2 * size_t(x.cells());
  } else {
    entryBytes = size_t(f.matrix.count()) * (f.matrix.kind == mkComplex ? 20 : 10);
  }
  const size_t notesAt = kEntriesAt + entryBytes;
  return {0, 80, kPaletteAt, kMatrixHeaderAt, kEntriesAt, notesAt, notesAt + 2, bytes.size()};
}

// Checks one spoilt file: refused with the output untouched, or read into a well-formed matrix
// of the kind that the writer takes back unchanged; within the allocation allowance either way.
void ExpectReadOrRefused(std::string_view bytes, MatKind kind, const std::string& what) {
  MatrixFile out;
  out.notes = "antes";
  const Outcome r = Decode(bytes, kind, out);
  EXPECT_LE(r.peak, AllowedBytes(bytes.size(), kind)) << what;
  if (r.status != kOk) {
    EXPECT_EQ(r.status, kCannotOpen) << what;
    EXPECT_EQ(out.notes, "antes") << what;
    EXPECT_TRUE(out.matrix.entries.empty() && out.matrix.integers.empty()) << what;
    return;
  }
  const TMatData& m = out.matrix;
  ASSERT_TRUE(m.kind == kind && m.rows >= 1 && m.cols >= 1) << what;
  if (kind == mkInteger) {
    ASSERT_EQ(m.integers.size(), size_t(m.count()) + 1) << what;
    EXPECT_FALSE(BigIsZero(m.denom())) << what;
  } else {
    ASSERT_EQ(m.entries.size(), size_t(m.count())) << what;
  }
  std::string again;
  ASSERT_EQ(EncodeMatrixFile(out, again), kOk) << what;
  MatrixFile back;
  ASSERT_EQ(DecodeMatrixFile(again, kind, back), kOk) << what;
  EXPECT_EQ(again, Encoded(back)) << what;
}

class CorruptFiles : public testing::TestWithParam<MatKind> {
 protected:
  void SetUp() override {
    rng_.seed(test::TestSeed());
    file_ = ValidFile(GetParam(), 23, 17, rng_);
    bytes_ = Encoded(file_);
  }
  std::mt19937 rng_;
  MatrixFile file_;
  std::string bytes_;
};

TEST_P(CorruptFiles, TheValidFileReadsWithinTheAllowance) {
  MatrixFile out;
  const Outcome r = Decode(bytes_, GetParam(), out);
  ASSERT_EQ(r.status, kOk);
  EXPECT_LE(r.peak, AllowedBytes(bytes_.size(), GetParam()));
  // The count sees the matrix being made, so the bound above measures something.
  const size_t entry = GetParam() == mkInteger ? sizeof(TBigInt) : sizeof(TCplx);
  EXPECT_GE(r.peak, int64_t(entry * size_t(file_.matrix.count())));
  EXPECT_EQ(Encoded(out), bytes_);
}

TEST_P(CorruptFiles, CutAtEveryBoundaryAndAtSampledOffsets) {
  std::vector<size_t> cuts;
  for (size_t b : Boundaries(bytes_, file_)) {
    for (size_t d : {size_t(0), size_t(1), size_t(2)}) {
      if (b >= d) cuts.push_back(b - d);
      if (b + d < bytes_.size()) cuts.push_back(b + d);
    }
  }
  std::uniform_int_distribution<size_t> offset(0, bytes_.size() - 1);
  for (int i = 0; i < 200; ++i) cuts.push_back(offset(rng_));
  for (size_t n : cuts) {
    if (n >= bytes_.size()) continue;
    MatrixFile out;
    out.notes = "antes";
    const Outcome r = Decode(std::string_view(bytes_).substr(0, n), GetParam(), out);
    EXPECT_EQ(r.status, kCannotOpen) << "cut at " << n;
    EXPECT_EQ(out.notes, "antes") << "cut at " << n;
    EXPECT_LE(r.peak, AllowedBytes(n, GetParam())) << "cut at " << n;
  }
}

// Every byte of the window header, the palette markers' neighbourhood and the matrix header,
// each flipped in a few ways; and a sample of bytes in the entries and notes.
TEST_P(CorruptFiles, SingleByteFlips) {
  std::vector<size_t> offsets;
  for (size_t i = 0; i < 80; ++i) offsets.push_back(i);
  for (size_t i = kMatrixHeaderAt; i < kEntriesAt; ++i) offsets.push_back(i);
  std::uniform_int_distribution<size_t> later(kEntriesAt, bytes_.size() - 1);
  for (int i = 0; i < 100; ++i) offsets.push_back(later(rng_));
  for (size_t at : offsets) {
    for (uint8_t mask : {uint8_t(0x01), uint8_t(0x40), uint8_t(0x80), uint8_t(0xff)}) {
      std::string spoilt = bytes_;
      spoilt[at] = char(uint8_t(spoilt[at]) ^ mask);
      ExpectReadOrRefused(spoilt, GetParam(),
                          "byte " + std::to_string(at) + " ^ " + std::to_string(mask));
    }
  }
}

// The counts a damaged file may claim: each is refused before anything of its size is made.
TEST_P(CorruptFiles, HugeAndNegativeCounts) {
  const MatKind kind = GetParam();
  const std::pair<const char*, std::function<void(std::string&)>> cases[] = {
      {"a million entries",
       [](std::string& b) {
         PutInt32(b, kMatrixHeaderAt, 1000);
         PutInt32(b, kMatrixHeaderAt + 4, 1000);
       }},
      {"rows times columns past 2^31",
       [](std::string& b) {
         PutInt32(b, kMatrixHeaderAt, 65536);
         PutInt32(b, kMatrixHeaderAt + 4, 65536);
       }},
      {"negative rows", [](std::string& b) { PutInt32(b, kMatrixHeaderAt, -23); }},
      {"palette of 2^30 colours", [](std::string& b) { PutInt32(b, 32, 1 << 30); }},
      {"palette of 2^31 - 1 colours", [](std::string& b) { PutInt32(b, 32, 0x7fffffff); }},
      // The length field stands before "origem: teste" and its zero byte.
      {"longest notes", [](std::string& b) { PutInt16(b, b.size() - 16, 32767); }},
      {"first record's top 2^31 - 1",
       [kind](std::string& b) {
         if (kind == mkInteger) PutInt32(b, kEntriesAt, 0x7fffffff);
       }},
      {"first record's top 2^30",
       [kind](std::string& b) {
         if (kind == mkInteger) PutInt32(b, kEntriesAt, 1 << 30);
       }},
  };
  for (const auto& [name, spoil] : cases) {
    std::string spoilt = bytes_;
    spoil(spoilt);
    ExpectReadOrRefused(spoilt, kind, name);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CorruptFiles, testing::Values(mkReal, mkComplex, mkInteger),
                         [](const auto& info) { return std::string(KindExtension(info.param)); });

// A window settings file is ignored whole when damaged: every cut and every flip of its header
// either reads or leaves the output untouched, within twice its size plus a constant.
TEST(CorruptSettingsFile, CutsAndHeaderFlips) {
  WindowSettingsFile good;
  good.settings = test::SampleFile({}).settings;
  SetWindowValues(good.first, 3, kDefaultWindowValues);
  std::string bytes;
  ASSERT_EQ(EncodeWindowSettings(good, bytes), kOk);
  auto check = [](std::string_view b, const std::string& what) {
    WindowSettingsFile out;
    out.header.placement.left = -77;
    g_inUse = 0;
    g_peak = 0;
    g_counting = true;
    const bool read = DecodeWindowSettings(b, kMatrixFileKind, kWindowVersion, out);
    g_counting = false;
    EXPECT_LE(g_peak, int64_t(2 * b.size()) + 64 * 1024) << what;
    if (!read) {
      EXPECT_EQ(out.header.placement.left, -77) << what;
    }
  };
  for (size_t n = 0; n < bytes.size(); n += 7) {
    WindowSettingsFile out;
    EXPECT_FALSE(DecodeWindowSettings(std::string_view(bytes).substr(0, n), kMatrixFileKind,
                                      kWindowVersion, out))
        << "cut at " << n;
    check(std::string_view(bytes).substr(0, n), "cut at " + std::to_string(n));
  }
  for (size_t at = 0; at < 80; ++at) {
    for (uint8_t mask : {uint8_t(0x01), uint8_t(0x80), uint8_t(0xff)}) {
      std::string spoilt = bytes;
      spoilt[at] = char(uint8_t(spoilt[at]) ^ mask);
      check(spoilt, "byte " + std::to_string(at) + " ^ " + std::to_string(mask));
    }
  }
  std::string huge = bytes;
  PutInt32(huge, 32, 1 << 30);  // palette length
  check(huge, "palette of 2^30 colours");
}

}  // namespace
}  // namespace tabulo
