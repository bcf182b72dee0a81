#include "container/string_pool.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace container {
namespace {

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
Bytes Text(std::string_view text) { return EncodeText(text); }
Bytes Zeros(std::size_t n) { return Bytes(n, 0); }

// An image of 64 record bytes, the spill area, the main text area and a
// few trailing bytes. Pointer fields live in the record bytes.
struct PoolImage {
  static constexpr std::size_t kSpillStart = 64;
  Bytes image;
  std::size_t mainStart = 0, mainEnd = 0;

  PoolImage(const Bytes& spill, const Bytes& mainText) {
    image.assign(kSpillStart, 0x5A);
    image.insert(image.end(), spill.begin(), spill.end());
    mainStart = image.size();
    image.insert(image.end(), mainText.begin(), mainText.end());
    mainEnd = image.size();
    image.insert(image.end(), {0x11, 0x22, 0x33, 0x44});
  }
  StringPool pool() const { return StringPool(image, kSpillStart, mainStart, mainEnd); }
  // The value a field at P stores to point at image offset target.
  static std::int32_t To(std::size_t position, std::size_t target) {
    return EncodePointer(position, static_cast<std::int64_t>(target));
  }
};

constexpr std::size_t kField = 8;    // a text field inside the record bytes
constexpr std::size_t kField2 = 24;  // another one

TEST(StringPool, ReadTextFollowsThePointerAndKeepsIt) {
  const PoolImage p(Cat({Text("Ka"), Zeros(64)}), Cat({Text("Lin"), Text(""), Text("Kai")}));
  const StringPool pool = p.pool();
  EXPECT_EQ(pool.EmptyStringPos(), 8u);  // the NUL of "Lin" and the empty text: four zeros at offset 6

  const ReadTextResult lin = pool.ReadText(kField, PoolImage::To(kField, p.mainStart));
  EXPECT_EQ(lin.text, "Lin");
  EXPECT_EQ(lin.slot.keptPointer, PoolImage::To(kField, p.mainStart));
  EXPECT_EQ(lin.slot.loadEncoding, Text("Lin"));
  EXPECT_EQ(pool.ReadText(kField, PoolImage::To(kField, PoolImage::kSpillStart)).text, "Ka");

  // A null pointer: no text, written back as 0.
  const ReadTextResult null = pool.ReadText(kField, 0);
  EXPECT_EQ(null.text, "");
  EXPECT_EQ(null.slot.keptPointer, 0);
  EXPECT_EQ(null.slot.loadEncoding, Text(""));
  // Any other pointer before the pool: no text, pointed at the empty string.
  const ReadTextResult before = pool.ReadText(kField, PoolImage::To(kField, 40));
  EXPECT_EQ(before.text, "");
  EXPECT_EQ(before.slot.keptPointer, PoolImage::To(kField, p.mainStart + 8));
}

TEST(StringPool, APointerPastTheEndOfTheFileReadsEmptyAndKeepsItsValue) {
  PoolImage p(Cat({Text("Ka"), Zeros(64)}), Cat({Text("Lin"), Text("")}));
  StringPool pool = p.pool();
  for (std::size_t target : {p.image.size(), p.image.size() + 1, p.image.size() + 100000}) {
    const std::int32_t v = PoolImage::To(kField, target);
    const ReadTextResult r = pool.ReadText(kField, v);
    EXPECT_EQ(r.text, "");
    EXPECT_EQ(r.slot.keptPointer, v);
    pool.BeginSave();
    EXPECT_EQ(pool.WriteText(kField, "", r.slot), v);
    Bytes spill;
    ASSERT_TRUE(pool.EndSave(spill));
  }
  // A text running into the end of the file is read up to it.
  const std::int32_t last = PoolImage::To(kField, p.image.size() - 2);
  EXPECT_EQ(pool.ReadText(kField, last).text, "\xE4\x90\xB3");  // the unit 33 44
}

TEST(StringPool, ATextWithoutNulWithinHundredBytesShowsFiftyCharacters) {
  Bytes longText;
  for (int i = 0; i < 60; ++i) longText.insert(longText.end(), {static_cast<std::uint8_t>('a' + i % 26), 0x00});
  const PoolImage p(Cat({Zeros(64)}), Cat({longText, Text("")}));
  const ReadTextResult r = p.pool().ReadText(kField, PoolImage::To(kField, p.mainStart));
  EXPECT_EQ(r.text.size(), 50u);
  EXPECT_EQ(r.text.substr(0, 3), "abc");
}

TEST(StringPool, WriteTextReusesSharesAndAppendsOnce) {
  const PoolImage p(Cat({Text("Ka"), Zeros(100)}), Cat({Text("Lin"), Text("Kai")}));
  StringPool pool = p.pool();
  const TextSlot lin = pool.ReadText(kField, PoolImage::To(kField, p.mainStart)).slot;
  const TextSlot lin2 = pool.ReadText(kField2, PoolImage::To(kField2, p.mainStart)).slot;
  pool.BeginSave();
  // Unchanged: the kept pointer, whatever it is.
  EXPECT_EQ(pool.WriteText(kField, "Lin", lin), lin.keptPointer);
  // A text another field already uses: shared, nothing appended.
  EXPECT_EQ(pool.WriteText(kField, "Kai", lin), PoolImage::To(kField, p.mainStart + 8));
  EXPECT_EQ(pool.WriteText(kField, "Ka", lin), PoolImage::To(kField, PoolImage::kSpillStart));
  EXPECT_EQ(pool.appendedBytes(), 0u);
  // Clearing points at the first two zero bytes of the main text area:
  // here the high byte of "n" and the low byte of its NUL unit.
  EXPECT_EQ(pool.WriteText(kField, "", lin), PoolImage::To(kField, p.mainStart + 5));
  // A new text: appended once, found again by the next field.
  const std::int32_t first = pool.WriteText(kField, "新名字", lin);
  const std::int32_t second = pool.WriteText(kField2, "新名字", lin2);
  EXPECT_EQ(first, PoolImage::To(kField, PoolImage::kSpillStart + 6));
  EXPECT_EQ(PointerTarget(kField2, second), PointerTarget(kField, first));
  EXPECT_EQ(pool.appendedBytes(), Text("新名字").size());

  Bytes spill;
  ASSERT_TRUE(pool.EndSave(spill));
  EXPECT_EQ(spill, Cat({Text("Ka"), Text("新名字"), Zeros(100 - 8)}));

  // The next save trims after the appended text and finds it again.
  pool.BeginSave();
  EXPECT_EQ(pool.WriteText(kField, "新名字", lin), first);
  EXPECT_EQ(pool.appendedBytes(), 0u);
  ASSERT_TRUE(pool.EndSave(spill));
}

TEST(StringPool, ASaveThatChangesNoTextLeavesTheSpillAreaIdentical) {
  const std::vector<Bytes> spills{
      Cat({Text("Ka"), Text("Lo"), Zeros(64)}),
      Cat({Text("Ka"), Zeros(65)}),                 // odd: the run starts in the high byte of "a"
      Zeros(80),                                      // all free
      Cat({Text("Ka"), Text("Lo")}),                  // no free space at all
      Cat({Text("Ka"), Zeros(64), Text("Lo"), Zeros(70)}),  // strings after a long gap
  };
  for (const Bytes& spill : spills) {
    const PoolImage p(spill, Cat({Text("Lin"), Text("")}));
    StringPool pool = p.pool();
    pool.BeginSave();
    Bytes out;
    ASSERT_TRUE(pool.EndSave(out));
    EXPECT_EQ(out, spill);
  }
}

TEST(StringPool, StringsAfterAGapOfZerosSurviveASaveThatAppends) {
  const Bytes spill = Cat({Text("Ka"), Zeros(64), Text("Lo"), Zeros(70)});
  const PoolImage p(spill, Cat({Text("Lin"), Text("")}));
  StringPool pool = p.pool();
  const std::size_t lo = PoolImage::kSpillStart + 6 + 64;
  const TextSlot slot = pool.ReadText(kField, PoolImage::To(kField, lo)).slot;
  pool.BeginSave();
  EXPECT_EQ(pool.WriteText(kField, "Lo", slot), PoolImage::To(kField, lo));
  EXPECT_EQ(pool.WriteText(kField2, "Amy", slot), PoolImage::To(kField2, lo + 6));
  Bytes out;
  ASSERT_TRUE(pool.EndSave(out));
  EXPECT_EQ(out, Cat({Text("Ka"), Zeros(64), Text("Lo"), Text("Amy"), Zeros(62)}));
}

// The free space begins inside the last string's NUL unit or its last
// character; the cut keeps that NUL so the string does not run on into the
// next text appended after it.
TEST(StringPool, BeginSaveKeepsTheNulOfTheLastString) {
  for (const char* last : {"Zed", "林一", "Ka\xC4\x80"}) {  // Latin; "一" is 00 4E; "Ā" is 00 01
    const Bytes before = Cat({Text("Lo"), Text(last)});
    const PoolImage p(Cat({before, Zeros(70)}), Cat({Text("Lin"), Text("")}));
    StringPool pool = p.pool();
    const std::int32_t lastPointer = PoolImage::To(kField, PoolImage::kSpillStart + 6);
    const TextSlot slot = pool.ReadText(kField, lastPointer).slot;
    ASSERT_EQ(pool.ReadText(kField, lastPointer).text, last);
    pool.BeginSave();
    EXPECT_EQ(pool.spillBytes(), before) << last;
    EXPECT_EQ(pool.WriteText(kField2, "Amy", slot), PoolImage::To(kField2, PoolImage::kSpillStart + before.size())) << last;
    Bytes spill;
    ASSERT_TRUE(pool.EndSave(spill));
    Bytes image = p.image;
    std::copy(spill.begin(), spill.end(), image.begin() + PoolImage::kSpillStart);
    const StringPool after(image, PoolImage::kSpillStart, p.mainStart, p.mainEnd);
    EXPECT_EQ(after.ReadText(kField, lastPointer).text, last);
  }
}

TEST(StringPool, NewTextsThatDoNotFitAreRefusedAndThePoolIsKept) {
  const Bytes spill = Cat({Text("Ka"), Zeros(64)});
  const PoolImage p(spill, Cat({Text("Lin"), Text("")}));
  StringPool pool = p.pool();
  const TextSlot slot = pool.ReadText(kField, PoolImage::To(kField, p.mainStart)).slot;
  pool.BeginSave();
  pool.WriteText(kField, "Abcdefghijklmnopqrstuvwxyz", slot);  // 54 bytes: fits in 64
  pool.WriteText(kField2, "Zyxwvu", slot);                      // 14 more: does not
  Bytes out{1, 2, 3};
  const Status status = pool.EndSave(out);
  ASSERT_FALSE(status);
  EXPECT_NE(status.message().find("68 bytes"), std::string::npos) << status.message();
  EXPECT_NE(status.message().find("64 bytes free"), std::string::npos) << status.message();
  EXPECT_EQ(out, (Bytes{1, 2, 3}));
  EXPECT_EQ(pool.spillBytes(), spill);
  // The pool still works for the next try.
  pool.BeginSave();
  pool.WriteText(kField, "Abc", slot);
  ASSERT_TRUE(pool.EndSave(out));
  EXPECT_EQ(out, Cat({Text("Ka"), Text("Abc"), Zeros(56)}));
}

TEST(StringPool, NoEmptyStringPositionWithoutFourZerosAtAnEvenOffset) {
  // "A" NUL is 41 00 00 00: four zeros, but only from the odd offset 1.
  const PoolImage p(Zeros(64), Cat({Bytes{0x41, 0x00, 0x00, 0x00, 0x00}}));
  const StringPool pool = p.pool();
  EXPECT_FALSE(pool.EmptyStringPos());
  EXPECT_EQ(pool.ReadText(kField, PoolImage::To(kField, 40)).slot.keptPointer, 0);
}

}  // namespace
}  // namespace container
