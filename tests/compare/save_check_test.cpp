/*
 * Checks that the save checker reports damage at the right cell and stays silent on undamaged
 * saves. The damage tests write a sample save, open it to learn where its tables and fields lie,
 * change the sample's bytes at such a place, then open the changed bytes as a second workbook and
 * check that. The first workbook must stay alive while the damage is planted, since the layout
 * helper refers to it. Separate tests feed hand-made findings to the English wording, and run the
 * checker over samples of several save kinds.
 */
#include <gtest/gtest.h>
#include <ostream>

#include <chrono>
#include <filesystem>
#include <functional>

#include "../support/printers.h"
#include "compare/save_check.h"
#include "container/file_io.h"
#include "container/string_pool.h"
#include "sample/sample_save.h"

namespace {

namespace fs = std::filesystem;
using compare::Problem;
using container::TableId;

// The clock count keeps files of separate calls apart in the shared temporary directory. The name
// comes last so that its extension ends the path.
fs::path scratchFile(const std::string& name) {
  return fs::temp_directory_path() /
         ("corvane-check-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "-" + name);
}

// Opens bytes as a save of their kind.
void openBytes(const container::Bytes& bytes, const fs::path& path, workbook::Workbook& book) {
  // The assertions need a function returning void, so the workbook comes back through a parameter.
  // A failure here leaves this function only; the calling test goes on.
  ASSERT_TRUE(container::writeFileAtomically(path.string(), bytes).ok());
  ASSERT_TRUE(book.open(path.string(), container::OpenAccess::ReadOnly).ok());
  // The workbook is read after its file is gone, and the damage tests use the same path again for
  // the second opening.
  fs::remove(path);
}

// Where things lie in an opened save, for planting faults into its bytes.
struct Layout {
  // A reference, not a copy: the workbook must outlive the layout.
  const workbook::Workbook& book;
  // Gives the file position of a record counted from zero: with a start of 1000 and records of 40
  // bytes, record 2 lies at 1080. The index is not compared with the table's count.
  std::size_t record(TableId id, std::size_t index) const {
    const container::TableRegion& r = book.tables().region(id);
    return r.start + index * r.recordSize;
  }
  // Finds the column by its grid title and adds its offset to the record's start. For a field
  // packed into bits this is the position of the word holding it; the caller does the shifting.
  std::size_t field(TableId id, std::size_t index, std::string_view title) const {
    for (const tables::Column& c : book.tableOf(container::pageOf(id))->columns) {
      if (c.title == title) return record(id, index) + c.field.offset;
    }
    // Marks the test as failed without stopping it, so the zero returned below is still used as a
    // position by the caller.
    ADD_FAILURE() << "no column " << title;
    return 0;
  }
  // A self-relative pointer at `position` aiming at `target`.
  static void aim(container::Bytes& bytes, std::size_t position, std::size_t target) {
    // The stored value is the distance plus one: a pointer at byte 100 aiming at byte 104 holds 5.
    // A target further back gives a negative value, which the cast keeps as its 32-bit pattern, so
    // 98 is stored as 0xFFFFFFFF.
    container::writeLeUint(
        bytes, position, 4,
        static_cast<std::uint32_t>(container::encodePointer(position, static_cast<std::int64_t>(target))));
  }
};

struct PlantedFault {
  const char* name;
  // Receives the layout of the undamaged workbook and the bytes to change. It should cause exactly
  // one finding, so neighbouring fields must keep their values.
  std::function<void(const Layout&, container::Bytes&)> plant;
  Problem problem;
  TableId table;  // nothing for a finding of the whole file (Legends never is)
  std::string record, title;
};

void PrintTo(const PlantedFault& c, std::ostream* out) { *out << c.name; }

class CheckFindsPlantedFault : public ::testing::TestWithParam<PlantedFault> {};

TEST_P(CheckFindsPlantedFault, AtItsCellAndNothingElse) {
  const PlantedFault& fault = GetParam();
  sample::SampleOptions options;
  options.scale = sample::Scale::Small;
  container::Bytes bytes = sample::writeSample(options);
  const fs::path path = scratchFile(std::string(fault.name) + ".ROS");
  workbook::Workbook clean;
  openBytes(bytes, path, clean);
  // The sample must start without findings, or the single finding expected later could not be put
  // down to the planted fault.
  ASSERT_TRUE(compare::checkSave(clean).clean());
  // Changes the byte buffer alone; the clean workbook was opened from the file written earlier, so
  // its positions still describe the sample.
  fault.plant(Layout{clean}, bytes);

  workbook::Workbook planted;
  openBytes(bytes, path, planted);
  const compare::CheckReport report = compare::checkSave(planted);
  // Collects the wording of all findings, so that a wrong count shows what was reported.
  std::string said;
  for (const compare::Finding& f : report.findings)
    said += f.record + " " + f.title + ": " + compare::describeInEnglish(f) + "\n";
  // Stops here on a wrong count, because front() on an empty list is undefined.
  ASSERT_EQ(report.findings.size(), 1u) << said;
  const compare::Finding& found = report.findings.front();
  EXPECT_EQ(found.problem, fault.problem) << compare::describeInEnglish(found);
  // A finding about the whole file has page 0 and no cell, so the cell comparisons below do not
  // apply.
  if (fault.table == TableId::Legends) {
    EXPECT_EQ(found.page, 0);
    return;
  }
  EXPECT_EQ(found.page, container::pageOf(fault.table));
  EXPECT_EQ(found.record, fault.record);
  EXPECT_EQ(found.title, fault.title);
  // The finding must carry the text its own row and column show in the grid; row 0 of that column
  // holds the title.
  EXPECT_EQ(planted.grid(found.page).cell(found.row, found.column), found.value);
  EXPECT_EQ(planted.grid(found.page).cell(0, found.column), fault.title);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckFindsPlantedFault,
    ::testing::Values(
        PlantedFault{"team_past_the_last_team",
                     [](const Layout& at, container::Bytes& b) {
                       // Start plus count times size is the first byte after the last team. It
                       // falls on a record boundary, so only the count can tell that it is
                       // outside.
                       const container::TableRegion& teams = at.book.tables().region(TableId::Teams);
                       Layout::aim(b, at.field(TableId::Lineups, 0, "球队"),
                                   teams.start + teams.count * teams.recordSize);
                     },
                     Problem::ReferenceOutside, TableId::Lineups, "0", "球队"},
        PlantedFault{"team_pointer_inside_a_record",
                     [](const Layout& at, container::Bytes& b) {
                       // Within the table's range but eight bytes into record 1, so a check of the
                       // range alone would let it through.
                       Layout::aim(b, at.field(TableId::Matchups, 1, "球队2"), at.record(TableId::Teams, 1) + 8);
                     },
                     Problem::ReferenceOutside, TableId::Matchups, "1", "球队2"},
        PlantedFault{"player_of_category_2",
                     [](const Layout& at, container::Bytes& b) {
                       Layout::aim(b, at.field(TableId::Lineups, 1, "首发PG"), at.record(TableId::Players0, 1));
                     },
                     Problem::LaterCategory, TableId::Lineups, "1", "首发PG"},
        PlantedFault{"statistics_team_null",
                     [](const Layout& at, container::Bytes& b) {
                       // Zero is reported as a null reference, although read as an ordinary
                       // pointer it would resolve to the byte just before the field.
                       container::writeLeUint(b, at.field(TableId::PlayerStats, 2, "球队1"), 4, 0);
                     },
                     Problem::ReferenceNull, TableId::PlayerStats, "2", "球队1"},
        // The cell shows -1 for an index past the statistics: only the stored value tells.
        PlantedFault{"statistics_index_past_the_table",
                     [](const Layout& at, container::Bytes& b) {
                       const std::size_t count = at.book.tables().region(TableId::PlayerStats).count;
                       container::writeLeUint(b, at.field(TableId::Players, 1, "赛季数据1"), 2, count + 3);
                     },
                     Problem::ReferenceOutside, TableId::Players, "1", "赛季数据1"},
        PlantedFault{"player_one_past_the_last_category",
                     [](const Layout& at, container::Bytes& b) {
                       // Past the end of this table no further player category follows, so the
                       // result is an outside reference and not a later category.
                       const container::TableRegion& legends = at.book.tables().region(TableId::Legends);
                       Layout::aim(b, at.field(TableId::Lineups, 1, "首发PG"),
                                   legends.start + legends.count * legends.recordSize);
                     },
                     Problem::ReferenceOutside, TableId::Lineups, "1", "首发PG"},
        PlantedFault{"text_pointer_at_the_end_of_the_text_area",
                     [](const Layout& at, container::Bytes& b) {
                       // The end position is exclusive: a pointer exactly there is already outside
                       // the text.
                       Layout::aim(b, at.field(TableId::Colleges, 1, "名称"), at.book.tables().mainTextEnd());
                     },
                     Problem::TextOutside, TableId::Colleges, "1", "名称"},
        PlantedFault{"text_pointer_into_a_table",
                     [](const Layout& at, container::Bytes& b) {
                       Layout::aim(b, at.field(TableId::Colleges, 1, "名称"), at.record(TableId::Teams, 0));
                     },
                     Problem::TextOutside, TableId::Colleges, "1", "名称"},
        PlantedFault{"unplayable_free_throw",
                     [](const Layout& at, container::Bytes& b) {
                       // Eight bits from bit 4 of the word at byte 212.
                       const std::size_t word = at.field(TableId::Players, 2, "姿.投篮.罚球");
                       // The field shares its word with other bits, so the word is read first and
                       // only bits 4 to 11 are replaced. A word of 0xFFFFFFFF would become
                       // 0xFFFFF38F.
                       const std::uint32_t old = container::readWord(b, word);
                       container::writeLeUint(b, word, 4, (old & ~(0xFFu << 4)) | (56u << 4));
                     },
                     Problem::Refused, TableId::Players, "2", "姿.投篮.罚球"},
        // A byte holds up to 255; the column takes no more than 127.
        PlantedFault{"injury_type_past_its_maximum",
                     [](const Layout& at, container::Bytes& b) { b[at.field(TableId::Players, 3, "伤病类型")] = 200; },
                     Problem::Refused, TableId::Players, "3", "伤病类型"},
        PlantedFault{"spill_area_without_free_space",
                     [](const Layout& at, container::Bytes& b) {
                       const container::StringPool& pool = at.book.tables().pool();
                       // The start of free space is an offset within the spill area, so the loop
                       // adds the area's own start to reach the file position. Filling from there
                       // to the end leaves the texts already stored untouched.
                       const auto free = container::freeSpaceStart(pool.spillBytes());
                       ASSERT_TRUE(free.has_value());
                       for (std::size_t i = *free; i < pool.spillSize(); ++i) b[pool.spillStart() + i] = 'x';
                     },
                     Problem::SpillFull, TableId::Legends, "", ""}),
    [](const auto& param) { return std::string(param.param.name); });

// A player reference past category 1 names the table and the record it
// lands on, not merely the category.
TEST(CheckFindsLaterCategory, NamesTheRecordItLandsOn) {
  struct Landing {
    TableId table;
    std::size_t record;
  };
  // Covers first and later records in three different tables, so neither a fixed table nor a fixed
  // record number could pass.
  for (const Landing landing : {Landing{TableId::Players0, 0}, Landing{TableId::Players0, 2},
                                Landing{TableId::Players1, 1}, Landing{TableId::Legends, 1}}) {
    sample::SampleOptions options;
    options.scale = sample::Scale::Small;
    container::Bytes bytes = sample::writeSample(options);
    const fs::path path = scratchFile("landing.ROS");
    workbook::Workbook clean;
    openBytes(bytes, path, clean);
    const Layout at{clean};
    Layout::aim(bytes, at.field(TableId::Lineups, 2, "首发C"), at.record(landing.table, landing.record));
    workbook::Workbook planted;
    openBytes(bytes, path, planted);
    const compare::CheckReport report = compare::checkSave(planted);
    ASSERT_EQ(report.findings.size(), 1u);
    const compare::Finding& found = report.findings.front();
    EXPECT_EQ(found.problem, Problem::LaterCategory) << compare::describeInEnglish(found);
    EXPECT_EQ(found.target, landing.table);
    EXPECT_EQ(found.landsOnRecord, static_cast<std::int64_t>(landing.record));
    // The count belongs to the table landed on, not to the table the column normally refers to.
    EXPECT_EQ(found.targetRecords, static_cast<std::int64_t>(clean.tables().region(landing.table).count));
  }
}

// The CLI's words for each finding, made from its facts.
struct Wording {
  const char* name;
  compare::Finding finding;
  std::string english;
};

void PrintTo(const Wording& c, std::ostream* out) { *out << c.name; }

// Starts from a default finding and lets the callback set just the facts a wording needs. Without
// a callback the function object is empty, and calling it would throw, hence the test before the
// call.
compare::Finding finding(Problem problem, const std::function<void(compare::Finding&)>& facts = {}) {
  compare::Finding f;
  f.problem = problem;
  if (facts) facts(f);
  return f;
}

class EnglishWording : public ::testing::TestWithParam<Wording> {};

TEST_P(EnglishWording, NamesTheFacts) { EXPECT_EQ(compare::describeInEnglish(GetParam().finding), GetParam().english); }

// One problem kind can have several sentences: an outside reference reads differently once
// bytesIntoRecord or storedIndex is set. Table titles in the expected text come from table ids,
// not from text in the finding.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnglishWording,
    ::testing::Values(Wording{"outside_the_records",
                              finding(Problem::ReferenceOutside,
                                      [](compare::Finding& f) {
                                        f.target = TableId::Colleges;
                                        f.targetRecords = 30;
                                      }),
                              "outside the 30 records of 大学"},
                      Wording{"inside_a_record",
                              finding(Problem::ReferenceOutside,
                                      [](compare::Finding& f) {
                                        f.target = TableId::Colleges;
                                        f.targetRecords = 30;
                                        f.bytesIntoRecord = 4;
                                      }),
                              "aims at byte 4 inside a record of 大学, not at its start"},
                      Wording{"stored_statistics_index",
                              finding(Problem::ReferenceOutside,
                                      [](compare::Finding& f) {
                                        f.target = TableId::PlayerStats;
                                        f.targetRecords = 12;
                                        f.storedIndex = -7;
                                      }),
                              "stored index -7 is outside the 12 records of 球员数据"},
                      Wording{"null", finding(Problem::ReferenceNull),
                              "names no record, but the column always names one"},
                      Wording{"later_category",
                              finding(Problem::LaterCategory,
                                      [](compare::Finding& f) {
                                        f.target = TableId::Legends;
                                        f.landsOnRecord = 3;
                                      }),
                              "lands on record 3 of 传奇球员, past the players of 球员"},
                      Wording{"text_outside",
                              finding(Problem::TextOutside,
                                      [](compare::Finding& f) {
                                        f.aimsAt = 99;
                                        f.textFirst = 1000;
                                        f.textLast = 1999;
                                      }),
                              "its pointer aims at byte 99, outside the text areas (bytes 1000 to 1999)"},
                      Wording{"refused", finding(Problem::Refused), "the column's check would refuse this value"},
                      Wording{"changed", finding(Problem::Refused, [](compare::Finding& f) { f.changedTo = "99"; }),
                              "the column's check would change it to \"99\""},
                      Wording{"spill_full", finding(Problem::SpillFull),
                              "the spill area has no free space: a save that adds a new text will be refused"}),
    [](const auto& param) { return std::string(param.param.name); });

class CheckOfSample : public ::testing::TestWithParam<container::SaveKind> {};

TEST_P(CheckOfSample, FindsNothingAndReportsTheFileState) {
  sample::SampleOptions options;
  options.kind = GetParam();
  // Asks for a checksum in the sample, which the test later expects to be recognised as
  // little-endian.
  options.checksum = true;
  const container::Bytes bytes = sample::writeSample(options);
  workbook::Workbook book;
  openBytes(bytes, scratchFile("sample" + std::string(container::kindExtension(GetParam()))), book);
  const compare::CheckReport report = compare::checkSave(book);
  // Reports each unexpected finding as its own failure, so one run shows them all.
  for (const compare::Finding& f : report.findings)
    ADD_FAILURE() << f.record << " " << f.title << ": " << compare::describeInEnglish(f);
  EXPECT_EQ(report.checksum, container::ChecksumOrder::Little);
  // An undamaged sample must have some free spill space, and never more than the whole area; the
  // planted spill fault is the opposite case.
  EXPECT_GT(report.spillFreeBytes, 0u);
  EXPECT_LE(report.spillFreeBytes, report.spillBytes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CheckOfSample,
                         ::testing::Values(container::SaveKind::Roster, container::SaveKind::Association,
                                           container::SaveKind::MyPlayer, container::SaveKind::Legend,
                                           container::SaveKind::RegularSeason, container::SaveKind::Playoffs),
                         [](const auto& param) { return std::string(container::kindName(param.param)); });

}  // namespace
