// Texts of the records, awards and hall of fame through the string pool:
// sharing, appending once, independent fields, the hall of fame's lookup at
// every save, and its long names that a save must not cut.
#include <algorithm>

#include "honour_fixture.h"

namespace honour_test {
namespace {

// Where a text field of the rebuilt image points.
std::int64_t targetOf(const Bytes& image, std::size_t position) { return container::resolvePointer(image, position); }

std::size_t occurrences(const Bytes& image, const container::TableRegion& area, const std::string& text) {
  const Bytes encoded = container::encodeText(text);
  std::size_t count = 0;
  auto from = image.begin() + static_cast<std::ptrdiff_t>(area.start);
  const auto end = from + static_cast<std::ptrdiff_t>(area.size);
  while ((from = std::search(from, end, encoded.begin(), encoded.end())) != end) {
    ++count;
    ++from;
  }
  return count;
}

bool sameBytes(const Bytes& a, const Bytes& b, const container::TableRegion& area) {
  return std::equal(a.begin() + static_cast<std::ptrdiff_t>(area.start),
                    a.begin() + static_cast<std::ptrdiff_t>(area.start + area.size),
                    b.begin() + static_cast<std::ptrdiff_t>(area.start));
}

TEST(HonourTexts, EditedLastNameSharesATextAlreadyInThePool) {
  SampleBook sample(sampleBytes());
  const std::size_t text = sample.placeSpillText("Zyxwvu");
  const std::size_t lastName0 = sample.recordAt(TableId::Records, 0) + 4;
  sample.putWord(lastName0,
                 static_cast<std::uint32_t>(container::encodePointer(lastName0, static_cast<std::int64_t>(text))));
  sample.reopen();
  ASSERT_EQ(sample.cell(TableId::Records, 1, 1), "Zyxwvu");

  const std::size_t record1 = sample.recordAt(TableId::Records, 1);
  sample.book().editCell(container::pageOf(TableId::Records), 2, 1, "Zyxwvu");
  const Bytes rebuilt = sample.rebuilt();
  EXPECT_EQ(targetOf(rebuilt, record1 + 4), static_cast<std::int64_t>(text));
  // The first name keeps its pointer, and nothing was appended.
  EXPECT_EQ(wordAt(rebuilt, record1), wordAt(sample.bytes(), record1));
  EXPECT_TRUE(sameBytes(rebuilt, sample.bytes(), sample.region(TableId::SpillArea)));
}

TEST(HonourTexts, NewTextGivenToTwoFieldsIsAppendedOnce) {
  SampleBook sample(sampleBytes());
  const int page = container::pageOf(TableId::Records);
  sample.book().editCell(page, 2, 1, "Qwertyuiop");
  sample.book().editCell(page, 3, 2, "Qwertyuiop");
  const Bytes rebuilt = sample.rebuilt();
  const std::int64_t lastName1 = targetOf(rebuilt, sample.recordAt(TableId::Records, 1) + 4);
  const std::int64_t firstName2 = targetOf(rebuilt, sample.recordAt(TableId::Records, 2) + 0);
  EXPECT_EQ(lastName1, firstName2);
  const container::TableRegion& spill = sample.region(TableId::SpillArea);
  EXPECT_GE(lastName1, static_cast<std::int64_t>(spill.start));
  EXPECT_EQ(occurrences(rebuilt, spill, "Qwertyuiop"), 1u);
}

TEST(HonourTexts, EditingOneAwardTextLeavesTheOtherFive) {
  SampleBook sample(sampleBytes());
  const std::size_t record1 = sample.recordAt(TableId::Awards, 1);
  sample.book().editCell(container::pageOf(TableId::Awards), 2, 2, "Lakeside");
  const Bytes rebuilt = sample.rebuilt();
  for (std::size_t offset : {0u, 8u, 12u, 16u, 20u}) {
    EXPECT_EQ(wordAt(rebuilt, record1 + offset), wordAt(sample.bytes(), record1 + offset)) << "offset " << offset;
  }
  const std::int64_t city = targetOf(rebuilt, record1 + 4);
  const Bytes encoded = container::encodeText("Lakeside");
  EXPECT_TRUE(std::equal(encoded.begin(), encoded.end(), rebuilt.begin() + city));
}

TEST(HonourTexts, AwardValueEditedWithAFractionShowsWholeAfterTheNextOpen) {
  SampleBook sample(sampleBytes());
  const std::size_t value1 = sample.recordAt(TableId::Awards, 1) + 28;
  EXPECT_EQ(sample.book().editCell(container::pageOf(TableId::Awards), 2, 12, "12.5").text, "12.5");
  sample.saveAndReopen();
  EXPECT_EQ(realAt(sample.bytes(), value1), 12.5f);
  EXPECT_EQ(sample.cell(TableId::Awards, 2, 12), "12");
  // The next save writes what is shown.
  EXPECT_EQ(realAt(sample.rebuilt(), value1), 12.0f);
}

// A name of more than the 50 units the pool shows keeps its pointer while
// its cell still holds what was shown, and the whole name stays in the file.
TEST(HonourTexts, LongHallOfFameNameIsNotCutBySaving) {
  SampleBook sample(sampleBytes());
  const std::string longName = "Aberforth" + std::string(51, 'x');  // 60 units
  const std::size_t text = sample.placeSpillText(longName);
  const std::size_t lastName1 = sample.recordAt(TableId::HallOfFame, 1) + 4;
  sample.putWord(lastName1,
                 static_cast<std::uint32_t>(container::encodePointer(lastName1, static_cast<std::int64_t>(text))));
  sample.reopen();
  ASSERT_EQ(sample.cell(TableId::HallOfFame, 2, 1), longName.substr(0, 50));

  Bytes rebuilt = sample.rebuilt();
  EXPECT_EQ(wordAt(rebuilt, lastName1), wordAt(sample.bytes(), lastName1));
  EXPECT_EQ(occurrences(rebuilt, sample.region(TableId::SpillArea), longName), 1u);

  // Typed over, it is a new name like any other.
  sample.book().editCell(container::pageOf(TableId::HallOfFame), 2, 1, "Brandnew");
  rebuilt = sample.rebuilt();
  const std::int64_t target = targetOf(rebuilt, lastName1);
  const Bytes encoded = container::encodeText("Brandnew");
  EXPECT_TRUE(std::equal(encoded.begin(), encoded.end(), rebuilt.begin() + target));
}

// Hall-of-fame names are looked up at every save, also when unchanged, and
// then point at the first copy of their text.
TEST(HonourTexts, HallOfFameNamePointsAtTheFirstCopyAfterASave) {
  SampleBook sample(sampleBytes());
  const std::size_t first = sample.placeSpillText("Twicename");
  const std::size_t second = sample.placeSpillText("Twicename");
  ASSERT_LT(first, second);
  const std::size_t firstName1 = sample.recordAt(TableId::HallOfFame, 1);
  sample.putWord(firstName1,
                 static_cast<std::uint32_t>(container::encodePointer(firstName1, static_cast<std::int64_t>(second))));
  sample.reopen();
  ASSERT_EQ(sample.cell(TableId::HallOfFame, 2, 2), "Twicename");
  EXPECT_EQ(targetOf(sample.rebuilt(), firstName1), static_cast<std::int64_t>(first));
}

TEST(HonourTexts, ClearedHallOfFameNameIsStoredAsZero) {
  SampleBook sample(sampleBytes());
  sample.book().editCell(container::pageOf(TableId::HallOfFame), 2, 2, "");
  EXPECT_EQ(wordAt(sample.rebuilt(), sample.recordAt(TableId::HallOfFame, 1)), 0u);
}

}  // namespace
}  // namespace honour_test
