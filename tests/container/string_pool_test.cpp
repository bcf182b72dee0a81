#include "container/string_pool.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace container {
namespace {

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
Bytes poolText(std::string_view text) { return encodeText(text); }
Bytes zeroBytes(std::size_t n) { return Bytes(n, 0); }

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
  static std::int32_t pointerTo(std::size_t position, std::size_t target) {
    return encodePointer(position, static_cast<std::int64_t>(target));
  }
};

constexpr std::size_t kField = 8;    // a text field inside the record bytes
constexpr std::size_t kField2 = 24;  // another one

TEST(StringPool, ReadTextFollowsThePointerAndKeepsIt) {
  const PoolImage p(concat({poolText("Ka"), zeroBytes(64)}), concat({poolText("Lin"), poolText(""), poolText("Kai")}));
  const StringPool pool = p.pool();
  EXPECT_EQ(pool.emptyStringPos(), 8u);  // the NUL of "Lin" and the empty text: four zeros at offset 6

  const ReadTextResult lin = pool.readText(kField, PoolImage::pointerTo(kField, p.mainStart));
  EXPECT_EQ(lin.text, "Lin");
  EXPECT_EQ(lin.slot.keptPointer, PoolImage::pointerTo(kField, p.mainStart));
  EXPECT_EQ(lin.slot.loadEncoding, poolText("Lin"));
  EXPECT_EQ(pool.readText(kField, PoolImage::pointerTo(kField, PoolImage::kSpillStart)).text, "Ka");

  // A null pointer: no text, written back as 0.
  const ReadTextResult null = pool.readText(kField, 0);
  EXPECT_EQ(null.text, "");
  EXPECT_EQ(null.slot.keptPointer, 0);
  EXPECT_EQ(null.slot.loadEncoding, poolText(""));
  // Any other pointer before the pool: no text, pointed at the empty string.
  const ReadTextResult before = pool.readText(kField, PoolImage::pointerTo(kField, 40));
  EXPECT_EQ(before.text, "");
  EXPECT_EQ(before.slot.keptPointer, PoolImage::pointerTo(kField, p.mainStart + 8));
}

// A loader keeps a field's kept pointer alone; a save reads the text shown
// at Open again from it, and must get the very slot the read gave, also
// after a save appended texts to the spill area.
TEST(StringPool, ALoadedSlotIsReadAgainFromItsKeptPointer) {
  Bytes longText;
  for (int i = 0; i < 60; ++i) longText.insert(longText.end(), {static_cast<std::uint8_t>('a' + i % 26), 0x00});
  const PoolImage withEmpty(concat({poolText("Ka"), zeroBytes(64)}),
                            concat({poolText("Lin"), poolText(""), poolText("Kai"), longText, poolText("")}));
  const PoolImage withoutEmpty(concat({poolText("Ka"), zeroBytes(64)}), concat({poolText("Lin"), poolText("Kai")}));
  for (const PoolImage* p : {&withEmpty, &withoutEmpty}) {
    StringPool pool = p->pool();
    const std::vector<std::size_t> targets{
        p->mainStart, PoolImage::kSpillStart, p->mainStart + 8,   p->mainStart + 16, 40,
        kField - 1,   p->image.size() - 2,    p->image.size() + 9};
    std::vector<ReadTextResult> read;
    for (const std::size_t target : targets)
      read.push_back(pool.readText(kField, PoolImage::pointerTo(kField, target)));
    read.push_back(pool.readText(kField, 0));
    pool.beginSave();
    pool.writeText(kField2, "新名字", TextSlot{});
    Bytes spill;
    ASSERT_TRUE(pool.endSave(spill));
    for (const ReadTextResult& r : read) {
      const TextSlot again = pool.loadedSlot(kField, r.slot.keptPointer);
      EXPECT_EQ(again.keptPointer, r.slot.keptPointer) << r.text;
      EXPECT_EQ(again.loadEncoding, r.slot.loadEncoding) << r.text;
    }
  }
}

// A save writes a field from its kept pointer alone; whatever the field
// aims at and whatever its cell now holds, that gives the pointer and the
// spill area that writing with the slot read again gives. "\xFF" is not
// the text shown for U+FFFD, yet it encodes as it does.
TEST(StringPool, WritingFromAKeptPointerGivesWhatWritingItsLoadedSlotGives) {
  const PoolImage p(concat({poolText("Ka"), zeroBytes(64)}),
                    concat({poolText("Lin"), poolText(""), poolText("Kai"), poolText("\xEF\xBF\xBD")}));
  const std::vector<std::size_t> targets{p.mainStart,      PoolImage::kSpillStart, p.mainStart + 8,
                                         p.mainStart + 10, p.mainStart + 18,       40,
                                         kField - 1,       p.image.size() + 9};
  for (const std::size_t target : targets) {
    for (const char* text : {"Lin", "Kai", "Ka", "", "\xFF", "\xEF\xBF\xBD", "新名字"}) {
      StringPool bySlot = p.pool();
      StringPool byPointer = p.pool();
      const std::int32_t kept = bySlot.readText(kField, PoolImage::pointerTo(kField, target)).slot.keptPointer;
      bySlot.beginSave();
      byPointer.beginSave();
      EXPECT_EQ(byPointer.writeLoadedText(kField, text, kept),
                bySlot.writeText(kField, text, bySlot.loadedSlot(kField, kept)))
          << "target " << target << ", text " << text;
      Bytes spillBySlot, spillByPointer;
      ASSERT_TRUE(bySlot.endSave(spillBySlot));
      ASSERT_TRUE(byPointer.endSave(spillByPointer));
      EXPECT_EQ(spillByPointer, spillBySlot) << "target " << target << ", text " << text;
    }
  }
}

TEST(StringPool, APointerPastTheEndOfTheFileReadsEmptyAndKeepsItsValue) {
  PoolImage p(concat({poolText("Ka"), zeroBytes(64)}), concat({poolText("Lin"), poolText("")}));
  StringPool pool = p.pool();
  for (std::size_t target : {p.image.size(), p.image.size() + 1, p.image.size() + 100000}) {
    const std::int32_t v = PoolImage::pointerTo(kField, target);
    const ReadTextResult r = pool.readText(kField, v);
    EXPECT_EQ(r.text, "");
    EXPECT_EQ(r.slot.keptPointer, v);
    pool.beginSave();
    EXPECT_EQ(pool.writeText(kField, "", r.slot), v);
    Bytes spill;
    ASSERT_TRUE(pool.endSave(spill));
  }
  // A text running into the end of the file is read up to it.
  const std::int32_t last = PoolImage::pointerTo(kField, p.image.size() - 2);
  EXPECT_EQ(pool.readText(kField, last).text, "\xE4\x90\xB3");  // the unit 33 44
}

TEST(StringPool, ATextWithoutNulWithinHundredBytesShowsFiftyCharacters) {
  Bytes longText;
  for (int i = 0; i < 60; ++i) longText.insert(longText.end(), {static_cast<std::uint8_t>('a' + i % 26), 0x00});
  const PoolImage p(concat({zeroBytes(64)}), concat({longText, poolText("")}));
  const ReadTextResult r = p.pool().readText(kField, PoolImage::pointerTo(kField, p.mainStart));
  EXPECT_EQ(r.text.size(), 50u);
  EXPECT_EQ(r.text.substr(0, 3), "abc");
}

TEST(StringPool, WriteTextReusesSharesAndAppendsOnce) {
  const PoolImage p(concat({poolText("Ka"), zeroBytes(100)}), concat({poolText("Lin"), poolText("Kai")}));
  StringPool pool = p.pool();
  const TextSlot lin = pool.readText(kField, PoolImage::pointerTo(kField, p.mainStart)).slot;
  const TextSlot lin2 = pool.readText(kField2, PoolImage::pointerTo(kField2, p.mainStart)).slot;
  pool.beginSave();
  // Unchanged: the kept pointer, whatever it is.
  EXPECT_EQ(pool.writeText(kField, "Lin", lin), lin.keptPointer);
  // A text another field already uses: shared, nothing appended.
  EXPECT_EQ(pool.writeText(kField, "Kai", lin), PoolImage::pointerTo(kField, p.mainStart + 8));
  EXPECT_EQ(pool.writeText(kField, "Ka", lin), PoolImage::pointerTo(kField, PoolImage::kSpillStart));
  EXPECT_EQ(pool.appendedBytes(), 0u);
  // Clearing points at the first two zero bytes of the main text area:
  // here the high byte of "n" and the low byte of its NUL unit.
  EXPECT_EQ(pool.writeText(kField, "", lin), PoolImage::pointerTo(kField, p.mainStart + 5));
  // A new text: appended once, found again by the next field.
  const std::int32_t first = pool.writeText(kField, "新名字", lin);
  const std::int32_t second = pool.writeText(kField2, "新名字", lin2);
  EXPECT_EQ(first, PoolImage::pointerTo(kField, PoolImage::kSpillStart + 6));
  EXPECT_EQ(pointerTarget(kField2, second), pointerTarget(kField, first));
  EXPECT_EQ(pool.appendedBytes(), poolText("新名字").size());

  Bytes spill;
  ASSERT_TRUE(pool.endSave(spill));
  EXPECT_EQ(spill, concat({poolText("Ka"), poolText("新名字"), zeroBytes(100 - 8)}));

  // The next save trims after the appended text and finds it again.
  pool.beginSave();
  EXPECT_EQ(pool.writeText(kField, "新名字", lin), first);
  EXPECT_EQ(pool.appendedBytes(), 0u);
  ASSERT_TRUE(pool.endSave(spill));
}

TEST(StringPool, ASaveThatChangesNoTextLeavesTheSpillAreaIdentical) {
  const std::vector<Bytes> spills{
      concat({poolText("Ka"), poolText("Lo"), zeroBytes(64)}),
      concat({poolText("Ka"), zeroBytes(65)}),   // odd: the run starts in the high byte of "a"
      zeroBytes(80),                             // all free
      concat({poolText("Ka"), poolText("Lo")}),  // no free space at all
      concat({poolText("Ka"), zeroBytes(64), poolText("Lo"), zeroBytes(70)}),  // strings after a long gap
  };
  for (const Bytes& spill : spills) {
    const PoolImage p(spill, concat({poolText("Lin"), poolText("")}));
    StringPool pool = p.pool();
    pool.beginSave();
    Bytes out;
    ASSERT_TRUE(pool.endSave(out));
    EXPECT_EQ(out, spill);
  }
}

TEST(StringPool, StringsAfterAGapOfZerosSurviveASaveThatAppends) {
  const Bytes spill = concat({poolText("Ka"), zeroBytes(64), poolText("Lo"), zeroBytes(70)});
  const PoolImage p(spill, concat({poolText("Lin"), poolText("")}));
  StringPool pool = p.pool();
  const std::size_t lo = PoolImage::kSpillStart + 6 + 64;
  const TextSlot slot = pool.readText(kField, PoolImage::pointerTo(kField, lo)).slot;
  pool.beginSave();
  EXPECT_EQ(pool.writeText(kField, "Lo", slot), PoolImage::pointerTo(kField, lo));
  EXPECT_EQ(pool.writeText(kField2, "Amy", slot), PoolImage::pointerTo(kField2, lo + 6));
  Bytes out;
  ASSERT_TRUE(pool.endSave(out));
  EXPECT_EQ(out, concat({poolText("Ka"), zeroBytes(64), poolText("Lo"), poolText("Amy"), zeroBytes(62)}));
}

// The free space begins inside the last string's NUL unit or its last
// character; the cut keeps that NUL so the string does not run on into the
// next text appended after it.
TEST(StringPool, BeginSaveKeepsTheNulOfTheLastString) {
  for (const char* last : {"Zed", "林一", "Ka\xC4\x80"}) {  // Latin; "一" is 00 4E; "Ā" is 00 01
    const Bytes before = concat({poolText("Lo"), poolText(last)});
    const PoolImage p(concat({before, zeroBytes(70)}), concat({poolText("Lin"), poolText("")}));
    StringPool pool = p.pool();
    const std::int32_t lastPointer = PoolImage::pointerTo(kField, PoolImage::kSpillStart + 6);
    const TextSlot slot = pool.readText(kField, lastPointer).slot;
    ASSERT_EQ(pool.readText(kField, lastPointer).text, last);
    pool.beginSave();
    EXPECT_EQ(pool.spillBytes(), before) << last;
    EXPECT_EQ(pool.writeText(kField2, "Amy", slot),
              PoolImage::pointerTo(kField2, PoolImage::kSpillStart + before.size()))
        << last;
    Bytes spill;
    ASSERT_TRUE(pool.endSave(spill));
    Bytes image = p.image;
    std::copy(spill.begin(), spill.end(), image.begin() + PoolImage::kSpillStart);
    const StringPool after(image, PoolImage::kSpillStart, p.mainStart, p.mainEnd);
    EXPECT_EQ(after.readText(kField, lastPointer).text, last);
  }
}

TEST(StringPool, NewTextsThatDoNotFitAreRefusedAndThePoolIsKept) {
  const Bytes spill = concat({poolText("Ka"), zeroBytes(64)});
  const PoolImage p(spill, concat({poolText("Lin"), poolText("")}));
  StringPool pool = p.pool();
  const TextSlot slot = pool.readText(kField, PoolImage::pointerTo(kField, p.mainStart)).slot;
  pool.beginSave();
  pool.writeText(kField, "Abcdefghijklmnopqrstuvwxyz", slot);  // 54 bytes: fits in 64
  pool.writeText(kField2, "Zyxwvu", slot);                     // 14 more: does not
  Bytes out{1, 2, 3};
  const Status status = pool.endSave(out);
  ASSERT_FALSE(status);
  EXPECT_NE(status.message().find("68 bytes"), std::string::npos) << status.message();
  EXPECT_NE(status.message().find("64 bytes free"), std::string::npos) << status.message();
  EXPECT_EQ(out, (Bytes{1, 2, 3}));
  EXPECT_EQ(pool.spillBytes(), spill);
  // The pool still works for the next try.
  pool.beginSave();
  pool.writeText(kField, "Abc", slot);
  ASSERT_TRUE(pool.endSave(out));
  EXPECT_EQ(out, concat({poolText("Ka"), poolText("Abc"), zeroBytes(56)}));
}

TEST(StringPool, NoEmptyStringPositionWithoutFourZerosAtAnEvenOffset) {
  // "A" NUL is 41 00 00 00: four zeros, but only from the odd offset 1.
  const PoolImage p(zeroBytes(64), concat({Bytes{0x41, 0x00, 0x00, 0x00, 0x00}}));
  const StringPool pool = p.pool();
  EXPECT_FALSE(pool.emptyStringPos());
  EXPECT_EQ(pool.readText(kField, PoolImage::pointerTo(kField, 40)).slot.keptPointer, 0);
}

// A spill area of nothing but zeros has no last string to keep: the first
// new text goes to its very start and reads back after the save.
TEST(StringPool, NewTextsFillAnEntirelyEmptySpillAreaFromItsStart) {
  const PoolImage p(zeroBytes(80), concat({poolText("Lin"), poolText("")}));
  StringPool pool = p.pool();
  pool.beginSave();
  EXPECT_EQ(pool.writeText(kField, "Amy", TextSlot{}), PoolImage::pointerTo(kField, PoolImage::kSpillStart));
  Bytes out;
  ASSERT_TRUE(pool.endSave(out));
  EXPECT_EQ(out, concat({poolText("Amy"), zeroBytes(72)}));
  Bytes image = p.image;
  std::copy(out.begin(), out.end(), image.begin() + PoolImage::kSpillStart);
  const StringPool after(image, PoolImage::kSpillStart, p.mainStart, p.mainEnd);
  EXPECT_EQ(after.readText(kField, PoolImage::pointerTo(kField, PoolImage::kSpillStart)).text, "Amy");
}

// Exactly 64 zero bytes at the end are free space; one fewer is not. The
// run starts inside the last string ("a" is 61 00, its NUL 00 00).
TEST(StringPool, ASpillAreaEndingInExactlySixtyFourZerosTakesNewTexts) {
  EXPECT_EQ(freeSpaceStart(concat({poolText("Ka"), zeroBytes(61)})), 3u);
  EXPECT_FALSE(freeSpaceStart(concat({poolText("Ka"), zeroBytes(60)})).has_value());
  const PoolImage p(concat({poolText("Ka"), zeroBytes(61)}), concat({poolText("Lin"), poolText("")}));
  StringPool pool = p.pool();
  pool.beginSave();
  EXPECT_EQ(pool.writeText(kField, "Amy", TextSlot{}), PoolImage::pointerTo(kField, PoolImage::kSpillStart + 6));
  Bytes out;
  ASSERT_TRUE(pool.endSave(out));
  EXPECT_EQ(out, concat({poolText("Ka"), poolText("Amy"), zeroBytes(53)}));
}

}  // namespace
}  // namespace container
