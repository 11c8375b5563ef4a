/*
 * Checks the conversion between CP1252 and UTF-8 in both directions, and that message and error
 * texts come back as expected, accented letters as CP1252 bytes.
 */
#include <gtest/gtest.h>

#include "app/cp1252.h"
#include "app/message_table.h"

namespace tabulo {
namespace {

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  // Zero is left out. The range includes bytes to which CP1252 assigns no character, such as 0x81,
  // and they must survive too.
  for (int b = 1; b < 256; ++b) all += char(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ProgramGlyphsAndUnmappable) {
  EXPECT_EQ(Cp1252ToUtf8("tra\xe7o"), "traço");
  EXPECT_EQ(Cp1252ToUtf8("\x96\x92\xfd\xb5"), "–’ý\u00b5");
  // One unmappable character gives one '?', though π takes two bytes in UTF-8.
  EXPECT_EQ(Utf8ToCp1252("€ π x"), "\x80 ? x");
  EXPECT_EQ(Utf8ToCp1252("a\xc3"), "a?");  // cut sequence
  EXPECT_EQ(Utf8ToCp1252("\xff"
                         "b"),
            "?b");
}

TEST(MessageTable, EntriesAsTheProgramShowsThem) {
  struct Case {
    int entry;
    const char* text;
  } cases[] = {
      {2, "cuidado!"},
      {13, "sobreescrever o arquivo existente?"},
      {209, "polin\xf4mio caracter\xedstico "},
      {417, "fora dos limites "},
      {403, "mem\xf3ria lenta...problema!"},
      {508, "matriz n\xe3o encontrada"},
      {999, "MATICON"},
      {511, ""},  // message 111 has no text
      {62, ""},   // the empty title of error boxes
      {32, "Arquivos matriz (*.FMA)|*.fma"},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageTable(c.entry), c.text) << c.entry;
  EXPECT_EQ(ErrorText(kDivisionByZero), "valor positivo ?");
}

}  // namespace
}  // namespace tabulo
