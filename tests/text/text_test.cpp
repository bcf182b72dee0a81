#include <gtest/gtest.h>

#include "text/gbk.h"
#include "text/unicode.h"

namespace text {
namespace {

using Units = std::vector<std::uint8_t>;

TEST(Unicode, Utf16RoundTripKeepsPairsAndBrokenSurrogates) {
  const std::vector<Units> cases{
      {0x41, 0x00, 0x0D, 0x54},              // "A名"
      {0x3D, 0xD8, 0x00, 0xDE},              // U+1F600 as a surrogate pair
      {0x00, 0xD8, 0x41, 0x00},              // a lone high surrogate before "A"
      {0x00, 0xDC},                          // a lone low surrogate
      {0x00, 0xD8, 0x00, 0xD8, 0x00, 0xDC},  // lone high, then a pair
      {0xAC, 0x20, 0xFF, 0xFF},              // the euro sign and U+FFFF
  };
  for (const Units& units : cases) {
    EXPECT_EQ(utf8ToUtf16le(utf16leToUtf8(units)), units);
  }
  EXPECT_EQ(utf16leToUtf8(Units{0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80");
  EXPECT_EQ(utf16leToUtf8(Units{0x41, 0x00, 0x42}), "A");  // odd last byte ignored
}

TEST(Unicode, MalformedUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(utf8ToUtf16le("\xC3"), (Units{0xFD, 0xFF}));                  // cut sequence
  EXPECT_EQ(utf8ToUtf16le("\xC0\x80"), (Units{0xFD, 0xFF, 0xFD, 0xFF}));  // overlong NUL
  EXPECT_EQ(utf8ToUtf16le("a\xFF"
                          "b"),
            (Units{0x61, 0x00, 0xFD, 0xFF, 0x62, 0x00}));
}

TEST(Gbk, LengthCountsGbkBytes) {
  EXPECT_EQ(gbkLength(""), 0u);
  EXPECT_EQ(gbkLength("Kai"), 3u);
  EXPECT_EQ(gbkLength("林晨"), 4u);
  EXPECT_EQ(gbkLength("A林"), 3u);
  EXPECT_EQ(gbkLength("€"), 1u);  // one byte (0x80) in code page 936
  EXPECT_EQ(gbkLength("😀"), 2u);  // outside GBK: counted as two
  // Length and the GBK bytes agree wherever GBK has the character.
  for (const char* t : {"Kai", "林晨", "A林€b", "欧阳"}) EXPECT_EQ(toGbk(t).size(), gbkLength(t)) << t;
}

TEST(Gbk, CutDropsACharacterTheLimitSplits) {
  EXPECT_EQ(cutToGbkBytes("林晨远", 4), "林晨");
  EXPECT_EQ(cutToGbkBytes("林晨远", 5), "林晨");
  EXPECT_EQ(cutToGbkBytes("A林B", 2), "A");
  EXPECT_EQ(cutToGbkBytes("A林B", 3), "A林");
  EXPECT_EQ(cutToGbkBytes("Kai", 0), "");
  EXPECT_EQ(cutToGbkBytes("Kai", 10), "Kai");
}

TEST(Gbk, BytesOrderAsTheGameOrdersThem) {
  EXPECT_EQ(toGbk("啊"), "\xB0\xA1");
  EXPECT_EQ(toGbk("林"), "\xC1\xD6");
  EXPECT_LT(toGbk("Zed"), toGbk("啊"));  // Latin before Chinese
  EXPECT_LT(toGbk("啊"), toGbk("林"));   // pinyin order of GB2312
  EXPECT_LT(toGbk("林"), toGbk("😀"));    // outside GBK: after everything
  EXPECT_EQ(toGbk("😀"), "\xFF\xFF");
}

}  // namespace
}  // namespace text
