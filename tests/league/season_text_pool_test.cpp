// How the season tables share texts in the string pool: first names are
// stored before last names, a new text is appended once and then shared,
// texts already in the main area are reused, and an unedited name keeps
// its pointer even when it is longer than the cell shows.
#include <algorithm>

#include "container/string_pool.h"
#include "season_fixture.h"

namespace season_test {
namespace {

constexpr int kNameColumn = 1;

// Image offset of the text a record's name field points at.
std::int64_t nameTarget(const Bytes& image, SeasonBook& save, TableId id, std::size_t record) {
  return targetOf(image, save.recordAt(id, record));
}

std::size_t occurrences(const Bytes& haystack, const Bytes& needle) {
  std::size_t found = 0;
  for (auto it = haystack.begin();
       (it = std::search(it, haystack.end(), needle.begin(), needle.end())) != haystack.end(); ++it) {
    ++found;
  }
  return found;
}

Bytes spillOf(const Bytes& image, SeasonBook& save) {
  const container::TableRegion& spill = save.region(TableId::SpillArea);
  return Bytes(image.begin() + static_cast<std::ptrdiff_t>(spill.start),
               image.begin() + static_cast<std::ptrdiff_t>(spill.start + spill.size));
}

TEST(SeasonTextPool, FirstNamesAreStoredBeforeLastNamesAndNewTextsAreAppendedOnce) {
  SeasonBook save(seasonSample());
  // Last names are loaded first, but the first names write first.
  save.edit(TableId::LastNames, 1, kNameColumn, "共享新名");
  save.edit(TableId::LastNames, 2, kNameColumn, "只在姓里");
  save.edit(TableId::FirstNames, 5, kNameColumn, "共享新名");
  save.edit(TableId::FirstNames, 3, kNameColumn, "只在名里");
  const Bytes rebuilt = save.rebuilt();
  const auto spill = static_cast<std::int64_t>(save.region(TableId::SpillArea).start);
  const auto main = static_cast<std::int64_t>(save.region(TableId::MainTextArea).start);

  const std::int64_t shared = nameTarget(rebuilt, save, TableId::FirstNames, 4);
  EXPECT_EQ(nameTarget(rebuilt, save, TableId::LastNames, 0), shared);
  EXPECT_GE(shared, spill);
  EXPECT_LT(shared, main);
  EXPECT_EQ(occurrences(spillOf(rebuilt, save), container::encodeText("共享新名")), 1u);

  const std::int64_t firstOnly = nameTarget(rebuilt, save, TableId::FirstNames, 2);
  const std::int64_t lastOnly = nameTarget(rebuilt, save, TableId::LastNames, 1);
  // Rows are written top to bottom, the first-name list before the last names.
  EXPECT_LT(firstOnly, shared);
  EXPECT_LT(shared, lastOnly) << "the first-name list is written before the last-name list";

  save.saveAndReopen();
  EXPECT_EQ(save.cell(TableId::LastNames, 1, kNameColumn), "共享新名");
  EXPECT_EQ(save.cell(TableId::FirstNames, 5, kNameColumn), "共享新名");
  EXPECT_EQ(save.cell(TableId::FirstNames, 3, kNameColumn), "只在名里");
}

TEST(SeasonTextPool, TextAlreadyInTheMainAreaIsReused) {
  SeasonBook save(seasonSample());
  const auto main = static_cast<std::int64_t>(save.region(TableId::MainTextArea).start);
  // Find a last name whose text lies in the main text area.
  std::size_t source = 0;
  for (; source < save.region(TableId::LastNames).count; ++source) {
    const std::int64_t target = nameTarget(save.bytes(), save, TableId::LastNames, source);
    if (target >= main && !save.cell(TableId::LastNames, static_cast<int>(source) + 1, kNameColumn).empty()) break;
  }
  ASSERT_LT(source, save.region(TableId::LastNames).count);
  const std::string text = save.cell(TableId::LastNames, static_cast<int>(source) + 1, kNameColumn);
  const std::string before = save.cell(TableId::FirstNames, 1, kNameColumn);
  ASSERT_NE(before, text);

  save.edit(TableId::FirstNames, 1, kNameColumn, text);
  save.edit(TableId::Colleges, 1, kNameColumn, text);
  const Bytes rebuilt = save.rebuilt();
  const std::int64_t reused = nameTarget(rebuilt, save, TableId::FirstNames, 0);
  EXPECT_GE(reused, main);
  EXPECT_EQ(nameTarget(rebuilt, save, TableId::Colleges, 0), reused);
  EXPECT_EQ(spillOf(rebuilt, save), spillOf(save.bytes(), save)) << "nothing new is appended";
}

TEST(SeasonTextPool, TwoCollegesGivenOneNewNameShareOneCopy) {
  SeasonBook save(seasonSample());
  save.edit(TableId::Colleges, 1, kNameColumn, "新建大学");
  save.edit(TableId::Colleges, 3, kNameColumn, "新建大学");
  const Bytes rebuilt = save.rebuilt();
  EXPECT_EQ(nameTarget(rebuilt, save, TableId::Colleges, 0), nameTarget(rebuilt, save, TableId::Colleges, 2));
  EXPECT_EQ(occurrences(spillOf(rebuilt, save), container::encodeText("新建大学")), 1u);
}

TEST(SeasonTextPool, UneditedNameLongerThanTheCellKeepsItsPointer) {
  Bytes crafted = seasonSample();
  const std::string longName(60, 'L');
  std::size_t field = 0;
  std::size_t at = 0;
  {
    SeasonBook locate(crafted);
    // Right after the spill area's strings, where a save keeps it.
    const container::TableRegion& spill = locate.region(TableId::SpillArea);
    const auto free = container::findZeroRun(container::ByteSpan(crafted).subspan(spill.start, spill.size), 64);
    ASSERT_TRUE(free.has_value());
    at = spill.start + *free + (*free % 2) + 2;
    const Bytes encoded = container::encodeText(longName);
    std::copy(encoded.begin(), encoded.end(), crafted.begin() + static_cast<std::ptrdiff_t>(at));
    field = locate.recordAt(TableId::Colleges, 1);
    container::writeLeUint(crafted, field, 4,
                           static_cast<std::uint32_t>(container::encodePointer(field, static_cast<std::int64_t>(at))));
  }
  SeasonBook save(crafted);
  EXPECT_EQ(save.cell(TableId::Colleges, 2, kNameColumn), std::string(50, 'L'));
  const Bytes rebuilt = save.rebuilt();
  EXPECT_EQ(targetOf(rebuilt, field), static_cast<std::int64_t>(at));
  EXPECT_EQ(spillOf(rebuilt, save), spillOf(crafted, save));
}

}  // namespace
}  // namespace season_test
