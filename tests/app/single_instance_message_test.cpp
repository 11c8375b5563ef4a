/*
 * Drives HandOverReader with messages built by EncodeHandOver: a four-byte length, low byte first,
 * and then the text. The reader gathers bytes over successive Feed calls and answers kNeedMore
 * until it can decide. Its decision then stands, so each message needs a new reader.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/single_instance_message.h"

namespace tabulo {
namespace {

using Verdict = HandOverReader::Verdict;

// Feeds `bytes` in pieces of `piece` bytes and returns the last verdict.
Verdict FeedInPieces(HandOverReader& reader, const std::string& bytes, size_t piece) {
  Verdict v = reader.verdict();
  // piece must not be 0, or the loop would not advance. The last piece may be shorter: 16 bytes in
  // pieces of 5 arrive as 5, 5, 5 and 1.
  for (size_t at = 0; at < bytes.size(); at += piece)
    v = reader.Feed(bytes.data() + at, std::min(piece, bytes.size() - at));
  return v;
}

struct Case {
  const char* name;
  std::string text;
  Verdict verdict;
};

TEST(HandOverReader, TheVerdictDoesNotDependOnHowTheBytesArrive) {
  const Case cases[] = {
      {"path with blanks", "/tmp/a b.fma", HandOverReader::kMessage},
      {"empty: a start without arguments", "", HandOverReader::kMessage},
      {"longest", std::string(256, 'y'), HandOverReader::kMessage},
      {"CP1252 bytes", "/tmp/ma\xe7\xe3.fma", HandOverReader::kMessage},
      {"not UTF-8", "/tmp/\xff\xfe.ima", HandOverReader::kMessage},
      {"UTF-8", "/tmp/ma\xc3\xa7\xc3\xa3.cma", HandOverReader::kMessage},
      {"zero byte", std::string("a\0b", 3), HandOverReader::kNotAPath},
      {"line feed", "/tmp/a\n.fma", HandOverReader::kNotAPath},
      {"tab", "\t/tmp/a.fma", HandOverReader::kNotAPath},
      {"escape", "/tmp/\x1b[2J", HandOverReader::kNotAPath},
      {"delete", "/tmp/a.fma\x7f", HandOverReader::kNotAPath},
      {"one too long", std::string(257, 'x'), HandOverReader::kTooLong},
  };
  for (const Case& c : cases) {
    const std::string bytes = EncodeHandOver(c.text);
    // Pieces of 1, 2 and 3 bytes cut the length field itself; 5 brings it together with the first
    // byte of text.
    for (size_t piece : {size_t(1), size_t(2), size_t(3), size_t(5), bytes.size()}) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
      HandOverReader reader;
      EXPECT_EQ(FeedInPieces(reader, bytes, piece), c.verdict);
      // A text refused for its bytes can still be read back whole, but one refused for its length
      // is not kept.
      if (c.verdict != HandOverReader::kTooLong) {
        EXPECT_EQ(reader.text(), c.text);
      }
    }
  }
}

TEST(HandOverReader, AnIncompleteMessageWaitsAndAnOversizedOneIsRefusedAtItsLength) {
  const std::string bytes = EncodeHandOver("/tmp/m.ima");
  HandOverReader reader;
  EXPECT_EQ(reader.Feed(nullptr, 0), HandOverReader::kNeedMore);
  EXPECT_EQ(reader.Feed(bytes.data(), bytes.size() - 1), HandOverReader::kNeedMore);
  EXPECT_EQ(reader.text(), "/tmp/m.im");

  // The length field alone decides: nothing of the text is waited for or kept.
  for (const char* length : {"\x01\x01\x00\x00", "\xff\xff\xff\xff", "\x00\x00\x00\x01"}) {
    HandOverReader big;
    // The size is passed because the literals contain zero bytes. The first length is 257, one
    // above the longest accepted; the last is 16777216, whose three low bytes are all zero.
    EXPECT_EQ(big.Feed(length, 4), HandOverReader::kTooLong);
    EXPECT_TRUE(big.text().empty());
  }
}

TEST(HandOverReader, BytesAfterAVerdictChangeNothing) {
  HandOverReader reader;
  // Two messages of 14 bytes in one Feed: the second is ignored, not queued.
  const std::string bytes = EncodeHandOver("/tmp/a.fma") + EncodeHandOver("/tmp/b.fma");
  EXPECT_EQ(reader.Feed(bytes.data(), bytes.size()), HandOverReader::kMessage);
  EXPECT_EQ(reader.text(), "/tmp/a.fma");
  EXPECT_EQ(reader.Feed("\x01", 1), HandOverReader::kMessage);
  EXPECT_EQ(reader.text(), "/tmp/a.fma");

  HandOverReader refused;
  const std::string spoilt = EncodeHandOver("a\nb");
  EXPECT_EQ(refused.Feed(spoilt.data(), spoilt.size()), HandOverReader::kNotAPath);
  const std::string good = EncodeHandOver("/tmp/a.fma");
  EXPECT_EQ(refused.Feed(good.data(), good.size()), HandOverReader::kNotAPath);
}

TEST(HandOverReader, TheLengthIsLittleEndian) {
  // The size 6 is needed since a string made from the pointer alone would end at the first zero.
  // The literal is split because a and b are hex digits and would join the escape before them.
  EXPECT_EQ(EncodeHandOver("ab"), std::string("\x02\x00\x00\x00"
                                              "ab",
                                              6));
  EXPECT_EQ(EncodeHandOver(std::string(256, 'z')).substr(0, 4), std::string("\x00\x01\x00\x00", 4));
}

}  // namespace
}  // namespace tabulo
