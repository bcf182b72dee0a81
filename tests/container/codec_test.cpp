#include "container/codec.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace container {
namespace {

// The value sits at offset 100 and ends the image, so passing fewer than four bytes makes a
// pointer that is cut off. The filler is not zero, so a read from the wrong place changes the
// result.
Bytes at100(std::initializer_list<std::uint8_t> value) {
  Bytes image(100, 0xAA);
  for (std::uint8_t b : value) image.push_back(b);
  return image;
}

// The target is the pointer's own position plus the signed value minus 1: 5 at 100 gives 104, and
// FF FF FF FF, which is -1, gives 98. The last case is summed in 64 bits, as it would not fit in
// 32.
TEST(resolvePointer, IsSelfRelativeMinusOne) {
  EXPECT_EQ(resolvePointer(at100({0x01, 0x00, 0x00, 0x00}), 100), 100);
  EXPECT_EQ(resolvePointer(at100({0x05, 0x00, 0x00, 0x00}), 100), 104);
  EXPECT_EQ(resolvePointer(at100({0xFF, 0xFF, 0xFF, 0xFF}), 100), 98);
  EXPECT_EQ(resolvePointer(at100({0x00, 0x00, 0x00, 0x80}), 100), 100LL + INT32_MIN - 1);
}

TEST(resolvePointer, NearTheEndTakesTheBytesThatExistAsLowOrder) {
  // Two bytes left: 0x0201 as v, the missing high bytes read as zero.
  EXPECT_EQ(resolvePointer(at100({0x01, 0x02}), 100), 100 + 0x0201 - 1);
  // With no bytes left the value is 0, and 100 + 0 - 1 is 99.
  EXPECT_EQ(resolvePointer(Bytes(100, 0xAA), 100), 99);
}

// Targets may lie outside the image, even before byte 0: -4096 at position 4 resolves to -4093.
// Encoding must still give back the same 32 bits, so targets have to be carried wider than the
// stored value.
TEST(encodePointer, InvertsResolvePointerForEveryKindOfValue) {
  for (std::int32_t v : {0, 1, 5, -1, -4096, INT32_MAX, INT32_MIN, 0x12345678}) {
    Bytes image(8, 0);
    writeLeUint(image, 4, 4, static_cast<std::uint32_t>(v));
    EXPECT_EQ(encodePointer(4, resolvePointer(image, 4)), v) << v;
  }
}

// One byte reads as unsigned, two and four bytes as signed. unsignedShort turns the -1 of a
// two-byte FF FF back into 65535.
TEST(readLeInt, SignDependsOnWidth) {
  const Bytes ff{0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(readLeInt(ff, 0, 1), 255);
  EXPECT_EQ(readLeInt(ff, 0, 2), -1);
  EXPECT_EQ(readLeInt(ff, 0, 4), -1);
  EXPECT_EQ(unsignedShort(readLeInt(ff, 0, 2)), 65535);
  EXPECT_EQ(readLeInt(Bytes{0x34, 0x12, 0x00, 0x80}, 0, 4), static_cast<std::int32_t>(0x80001234u));
  // Past the end: zeros, never a read outside the buffer.
  EXPECT_EQ(readLeInt(Bytes{0x34}, 0, 4), 0x34);
}

// A clamp of 0 means no limit, and another clamp is an upper bound: the top four bits of FFFFFFFF
// give 15, or 10 under a clamp of 10. A field of the full 32 bits comes out signed, so FFFFFFFF
// gives -1.
TEST(extractBits, TakesTheUnsignedFieldThenClamps) {
  struct Case {
    std::uint32_t word;
    int shift, width;
    std::int64_t clamp, expected;
  };
  const std::vector<Case> cases{
      {0xFFFFFFFFu, 28, 4, 0, 15},
      {0xFFFFFFFFu, 28, 4, 10, 10},
      {0x80000000u, 0, 32, 5, static_cast<std::int32_t>(0x80000000u)},  // negative: never clamped
      {0x00000F00u, 8, 4, 0, 15},
      {0xFFFFFFFFu, 0, 32, 0, -1},
      {0x7FFFFFFFu, 0, 32, 100, 100},
      {0xFFFFFFFFu, 31, 1, 0, 1},
      {0x12345678u, 32, 4, 0, 0},  // a field past the word holds nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(extractBits(c.word, c.shift, c.width, c.clamp), c.expected) << std::hex << c.word << " " << c.shift;
  }
}

TEST(composeWord, SumsKeptBitsAndShiftedValuesModulo2To32) {
  const std::vector<std::pair<std::int64_t, int>> fields{{0x3, 0}, {0x5, 4}, {0xAB, 24}};
  EXPECT_EQ(composeWord(0x00F00000u, fields), 0xABF00053u);
  // A byte piece at position k weighs 256^k, the same as a shift of 8k.
  const std::vector<std::pair<std::int64_t, int>> bytes{{0x11, 0}, {0x22, 8}, {0x33, 16}, {0x44, 24}};
  EXPECT_EQ(composeWord(0, bytes), 0x44332211u);
  // Overflow wraps instead of carrying past bit 31.
  const std::vector<std::pair<std::int64_t, int>> big{{0x1FF, 24}};
  // 0x1FF shifted by 24 keeps only FF000000 in 32 bits, and adding 01000000 wraps that to 0.
  EXPECT_EQ(composeWord(0x01000000u, big), 0u);
}

// Words go out little-endian, as writeLeUint writes each in turn: a word
// reaching past the end keeps the bytes that fit, and one past it none.
TEST(writeLeWords, WritesEachWordAsWriteLeUintWould) {
  const std::vector<std::uint32_t> words{0x44332211u, 0x88776655u, 0xCCBBAA99u};
  for (std::size_t size : {12U, 10U, 5U, 3U, 0U}) {
    for (std::size_t offset : {0U, 1U, 2U, 11U}) {
      Bytes expected(size, 0xEE);
      for (std::size_t i = 0; i < words.size(); ++i) writeLeUint(expected, offset + 4 * i, 4, words[i]);
      Bytes written(size, 0xEE);
      writeLeWords(written, offset, words);
      EXPECT_EQ(written, expected) << "size " << size << ", offset " << offset;
    }
  }
  Bytes record(8, 0);
  writeLeWords(record, 0, std::vector<std::uint32_t>{0x04030201u, 0x08070605u});
  EXPECT_EQ(record, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Encoding appends a zero unit, so even empty text takes two bytes. Decoding stops at the first
// zero unit, which is why the 42 00 behind it is dropped, and it also accepts text with no
// terminator.
TEST(Text, EncodeAndDecodeUtf16le) {
  EXPECT_EQ(encodeText(""), (Bytes{0x00, 0x00}));
  EXPECT_EQ(encodeText("A名"), (Bytes{0x41, 0x00, 0x0D, 0x54, 0x00, 0x00}));
  EXPECT_EQ(decodeText(Bytes{0x41, 0x00, 0x00, 0x00, 0x42, 0x00}), "A");
  EXPECT_EQ(decodeText(Bytes{0x41, 0x00, 0x42}), "A");         // an odd last byte is no unit
  EXPECT_EQ(decodeText(Bytes{0x00, 0x4E, 0x00, 0x00}), "一");  // a zero low byte is not a NUL unit
  EXPECT_EQ(decodeText(Bytes{}), "");
}

// The step of 7 shares no factor with 32 or 512, so the samples run through the day and month
// parts in varying combinations. Some fit no calendar, such as 385 = 12 * 32 + 1, a month step
// past December, and must survive unchanged.
TEST(PackedDate, DecodeThenEncodeGivesBackEveryValue) {
  for (std::int64_t v = 0; v < 512 * 40; v += 7) {
    const Date d = packedDateDecode(v, 1990, 1, 1);
    EXPECT_EQ(packedDateEncode(d, 1990, 1, 1), v);
  }
  // Year, month and day are steps above the given bases: 1990 + 22, 1 + 2 and 1 + 4.
  const Date d = packedDateDecode(512 * 22 + 32 * 2 + 4, 1990, 1, 1);
  EXPECT_EQ(d.year, 2012);
  EXPECT_EQ(d.month, 3);
  EXPECT_EQ(d.day, 5);
}

TEST(MinutesSeconds, SplitsAndJoins) {
  const MinutesAndSeconds ms = minutesSecondsDecode(125);
  EXPECT_EQ(ms.minutes, 2);
  EXPECT_EQ(ms.seconds, 5);
  EXPECT_EQ(minutesSecondsEncode(2, 5), 125);
}

// One bad character makes the whole text 0; the digits before it are not kept. A result of 0
// therefore does not tell "0" from unreadable text, and a "0x" prefix counts as unreadable.
TEST(HexText, ParsesHexadecimalOrGivesZero) {
  EXPECT_EQ(hexTextParse("1a"), 0x1Au);
  EXPECT_EQ(hexTextParse("FFFFFFFF"), 0xFFFFFFFFu);
  EXPECT_EQ(hexTextParse(""), 0u);
  EXPECT_EQ(hexTextParse("12G4"), 0u);
  EXPECT_EQ(hexTextParse("0x10"), 0u);
  EXPECT_EQ(hexTextFormat(0xAB, 8), "000000AB");
  EXPECT_EQ(hexTextFormat(0xABCDEF12u), "ABCDEF12");
}

}  // namespace
}  // namespace container
