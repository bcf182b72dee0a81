/*
 * Builds small save images in memory with the layout fixture, runs locateTables on them and checks
 * the regions, record copies, pointer list and text pool it fills in. The fixture notes the start
 * it gave to each header slot, and those starts are what the located regions are compared with.
 * Damaged images come from repointing slots, cutting or zeroing bytes, or choosing a bad table
 * size before the build. Two further steps work from tables already located: rebuildImage writes
 * records back into an image, and confirmSameTables checks that an image still opens to the same
 * tables.
 */
#include <gtest/gtest.h>

#include "container/rebuild.h"
#include "container/save_tables.h"
#include "layout_fixture.h"

namespace container {
namespace {

// The tests below rely on these exact sizes. Each is a record count times a record size, except
// the pointer list (four 4-byte entries plus 8 trailing bytes) and Matchups: 37 bytes are three
// 12-byte records and one byte over. Tables not named here are built empty.
fixture::Layout smallLayout() {
  fixture::Layout layout;
  layout.sizes = {{TableId::Players, 3 * 464}, {TableId::PointerList, 4 * 4 + 8},
                  {TableId::Colleges, 5 * 20}, {TableId::SchedulePreseason, 2 * 16},
                  {TableId::Staff, 136},       {TableId::Matchups, 37}};
  layout.spill = Bytes(128, 0);
  layout.mainText = Bytes{0x41, 0x00, 0x00, 0x00, 0x00, 0x00};
  return layout;
}

TEST(locateTables, SizesAreTheDistanceToTheNextTableAndCountsTruncate) {
  const fixture::Built built = fixture::buildLayout(smallLayout());
  SaveTables tables;
  ASSERT_TRUE(locateTables(built.image, SaveKind::Roster, tables));

  const TableRegion& matchups = tables.region(TableId::Matchups);
  EXPECT_EQ(matchups.size, 37u);
  EXPECT_EQ(matchups.count, 3u);  // the 37th byte belongs to no record
  // The copied records stop at the last whole one: 37 / 12 gives 3, and 3 * 12 is 36 bytes, while
  // the region above keeps its full size of 37.
  EXPECT_EQ(tables.table(TableId::Matchups).records.records().size(), 36u);

  // Size 0: two equal starts.
  EXPECT_EQ(tables.region(TableId::Arenas).size, 0u);
  EXPECT_EQ(tables.region(TableId::Arenas).count, 0u);

  // The 5th schedule ends where "员工" begins, not at the slot after it.
  EXPECT_EQ(tables.region(TableId::SchedulePreseason).start + 32, tables.region(TableId::Staff).start);
  EXPECT_EQ(tables.region(TableId::SchedulePreseason).count, 2u);
  // "员工" ends at the unnamed table of slot 0x0DC.
  EXPECT_EQ(tables.region(TableId::Staff).count, 1u);

  EXPECT_EQ(tables.region(TableId::Players).count, 3u);
  EXPECT_EQ(tables.region(TableId::Colleges).start, built.start(TableId::Colleges));
  EXPECT_EQ(tables.pool().spillStart(), built.start(TableId::SpillArea));
  EXPECT_EQ(tables.pool().mainStart(), built.start(TableId::MainTextArea));
  // The run of four zeros begins at the even offset 2, but its first pair is the NUL that ends
  // "A". The empty string is therefore the next pair, at offset 4 of the main text area.
  EXPECT_EQ(tables.pool().emptyStringPos(), 4u);  // 41 00 | 00 00 00 00
}

TEST(locateTables, ATableOfPartRecordsKeepsItsLastBytesAtSave) {
  fixture::Built built = fixture::buildLayout(smallLayout());
  SaveTables tables;
  ASSERT_TRUE(locateTables(built.image, SaveKind::Roster, tables));
  // A writer that rewrites every matchup record whole.
  const auto zeroMatchups = [](TableId id, SaveTables& t) {
    if (id != TableId::Matchups) return;
    for (std::size_t k = 0; k < t.table(id).records.count(); ++k) {
      // The record is a view into the copy held by the tables, so filling it changes what
      // rebuildImage writes back.
      auto record = t.table(id).records.record(k);
      std::fill(record.begin(), record.end(), std::uint8_t{0});
    }
  };
  Bytes image = built.image;
  ASSERT_TRUE(rebuildImage(image, tables, zeroMatchups));
  const std::size_t start = built.start(TableId::Matchups);
  // The fixture fills tables with bytes from 1 to 251, never 0, so a zero here can only have come
  // from the writer.
  for (std::size_t i = 0; i < 36; ++i) EXPECT_EQ(image[start + i], 0) << i;
  EXPECT_EQ(image[start + 36], built.image[start + 36]);
  // Nothing outside the three records moved.
  Bytes expected = built.image;
  // Comparing the whole image also covers the header slots, the unnamed tables and both text
  // areas: none of them may change when only matchup records are rewritten.
  std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(start), 36, std::uint8_t{0});
  EXPECT_EQ(image, expected);
}

TEST(locateTables, PointerListOfEightBytesHasNoEntries) {
  fixture::Layout layout = smallLayout();
  // Eight bytes are just the trailing part, which leaves (8 - 8) / 4 = 0 entries. The fixture
  // zeroes the list, hence the live count of 0.
  layout.sizes[TableId::PointerList] = 8;
  const fixture::Built built = fixture::buildLayout(layout);
  SaveTables tables;
  ASSERT_TRUE(locateTables(built.image, SaveKind::Roster, tables));
  EXPECT_EQ(tables.pointerList().positions, 0u);
  EXPECT_EQ(tables.pointerList().storedLiveCount, 0u);
  EXPECT_TRUE(tables.pointerList().playerIndexes.empty());
  EXPECT_EQ(tables.pointerList().bytes.size(), 8u);
}

TEST(locateTables, PointerListKeepsOnlyEntriesAimedAtACategoryOneRecord) {
  const fixture::Built built = fixture::buildLayout(smallLayout());
  Bytes image = built.image;
  const std::size_t list = built.start(TableId::PointerList);
  const std::size_t players = built.start(TableId::Players);
  // A stored pointer is relative to the place that holds it, so the entry's own offset goes into
  // the encoding. The same target has a different value in each entry.
  const auto aim = [&](std::size_t entry, std::int64_t target) {
    writeLeUint(image, list + 4 * entry, 4, static_cast<std::uint32_t>(encodePointer(list + 4 * entry, target)));
  };
  aim(0, static_cast<std::int64_t>(players + 2 * 464));  // player 2
  aim(1, static_cast<std::int64_t>(players + 100));      // inside a record: ignored
  aim(2, static_cast<std::int64_t>(players + 3 * 464));  // past the last player: ignored
  aim(3, static_cast<std::int64_t>(players));            // player 0
  // A live count beyond the four positions: only the positions are read,
  // never the trailing count bytes or the next table.
  writeLeUint(image, list + 16, 4, 9);
  SaveTables tables;
  ASSERT_TRUE(locateTables(image, SaveKind::Roster, tables));
  EXPECT_EQ(tables.pointerList().positions, 4u);
  EXPECT_EQ(tables.pointerList().storedLiveCount, 9u);
  // Indexes come out in list order, not sorted. Entry 0 lies 2 * 464 bytes into the players and
  // gives 2; entry 3 lies at their start and gives 0.
  EXPECT_EQ(tables.pointerList().playerIndexes, (std::vector<int>{2, 0}));

  // The target is exactly one record before the table, so a check for whole multiples of 464 alone
  // would let it through as index -1. Entry 3 still aims at player 0, and the live count of 1 is
  // what keeps it out: the empty result below needs both rules.
  aim(0, static_cast<std::int64_t>(players) - 464);  // before category 1: ignored
  writeLeUint(image, list + 16, 4, 1);               // only the first entry is live
  ASSERT_TRUE(locateTables(image, SaveKind::Roster, tables));
  EXPECT_TRUE(tables.pointerList().playerIndexes.empty());
}

TEST(locateTables, EveryKindFindsTheSameLayoutAtItsOwnBase) {
  for (SaveKind kind :
       {SaveKind::Association, SaveKind::MyPlayer, SaveKind::Legend, SaveKind::RegularSeason, SaveKind::Playoffs}) {
    fixture::Layout layout = smallLayout();
    // The kind only decides the base at which the fixture puts the header; the tables follow it in
    // the same order and sizes. Roster is left out because smallLayout uses it by default.
    layout.kind = kind;
    const fixture::Built built = fixture::buildLayout(layout);
    SaveTables tables;
    ASSERT_TRUE(locateTables(built.image, kind, tables)) << static_cast<int>(kind);
    EXPECT_EQ(tables.region(TableId::Matchups).count, 3u);
    EXPECT_EQ(tables.region(TableId::Colleges).start, built.start(TableId::Colleges));
    // Read with the roster's base, the same bytes are no save.
    SaveTables wrong;
    EXPECT_FALSE(locateTables(built.image, SaveKind::Roster, wrong));
  }
}

// One refused image. `shape`, when set, alters the layout before the image is built, for damage
// that needs other table sizes; `damage` alters the finished image and is called for each case, so
// it must not be null. Both are plain function pointers, so their lambdas cannot capture. All of
// `messageParts` must occur in the error message.
struct BadCase {
  const char* what;
  void (*damage)(fixture::Built& built);
  std::vector<std::string> messageParts;
  void (*shape)(fixture::Layout& layout) = nullptr;
};

// Changes only the header slot. The table's bytes stay where they are and `b.starts` keeps the
// original start, so cases can still compute targets from it. The target is signed so that it can
// lie before the file.
void pointAt(fixture::Built& b, TableId id, std::int64_t target) {
  fixture::setSlot(b.image, b.base, infoOf(id).slot, target);
}

TEST(locateTables, RefusesDamagedFilesNamingTheTableAndTheReason) {
  const std::vector<BadCase> cases{
      {"shorter than the header",
       [](fixture::Built& b) { b.image.resize(b.base + 0x1EC + 3); },
       {"shorter than the table header"}},
      {"start past the end",
       [](fixture::Built& b) { pointAt(b, TableId::Colleges, static_cast<std::int64_t>(b.image.size()) + 1); },
       {"大学", "outside the file"}},
      {"start before the file",
       [](fixture::Built& b) { pointAt(b, TableId::Matchups, -5); },
       {"对战", "outside the file"}},
      {"negative size",
       [](fixture::Built& b) {
         // Colleges now starts 16 bytes after a later table does. A table's size is the next start
         // minus its own, so the result falls below zero.
         pointAt(b, TableId::Colleges, static_cast<std::int64_t>(b.start(TableId::Schedule82)) + 16);
       },
       {"大学", "negative size"}},
      {"count above capacity",
       [](fixture::Built&) {},
       {"对战", "101 records", "100"},
       [](fixture::Layout& l) { l.sizes[TableId::Matchups] = 101 * 12 + 5; }},
      {"unnamed table overlapping the next",
       [](fixture::Built& b) {
         // Unnamed tables have no region to look up, yet their slots bound their neighbours. This
         // one starts 4 bytes after the table that should follow it, giving a size of -4, and the
         // message has to name it by its slot.
         fixture::setSlot(b.image, b.base, 0x148, static_cast<std::int64_t>(b.start(TableId::Records)) + 4);
       },
       {"0x148", "纪录", "negative size"}},
      {"first table starting inside the header",
       [](fixture::Built& b) { pointAt(b, TableId::Players, static_cast<std::int64_t>(b.base) + 0x20); },
       {"球员", "inside the table header", "ends at byte 508"}},
      {"every table inside the header (a header of zeros)",
       [](fixture::Built& b) {
         // A stored 0 does not mean "no table" here: it decodes relative to its own slot, so the
         // starts rise with the slot offsets. Players gets bytes 39 to 51, a positive size of 12
         // inside the file, which is why the header bound has to be checked separately.
         std::fill_n(b.image.begin() + static_cast<std::ptrdiff_t>(b.base), kHeaderLength, std::uint8_t{0});
       },
       {"球员", "bytes 39 to 51", "inside the table header"}},
      {"pointer list without its trailing bytes",
       [](fixture::Built& b) {
         // The list ends where Arenas begins, so this cuts it to 4 bytes, too few for the 8 that
         // must close it.
         pointAt(b, TableId::Arenas, static_cast<std::int64_t>(b.start(TableId::PointerList)) + 4);
       },
       {"pointer list", "8 trailing bytes"}},
  };
  for (const BadCase& c : cases) {
    fixture::Layout layout = smallLayout();
    if (c.shape) c.shape(layout);
    fixture::Built built = fixture::buildLayout(layout);
    c.damage(built);
    SaveTables tables;
    // The same `tables` object first takes a good file and then the damaged one, so the check at
    // the end of the loop can tell whether a refusal changed it. In the capacity case, for
    // example, a leaked region would show 101 * 12 + 5 = 1217 bytes instead of 37.
    const fixture::Built good = fixture::buildLayout(smallLayout());
    ASSERT_TRUE(locateTables(good.image, SaveKind::Roster, tables));
    const Status status = locateTables(built.image, SaveKind::Roster, tables);
    ASSERT_FALSE(status) << c.what;
    for (const std::string& part : c.messageParts) {
      EXPECT_NE(status.message().find(part), std::string::npos) << c.what << ": " << status.message();
    }
    // A refused file leaves the tables located before as they were.
    EXPECT_EQ(tables.region(TableId::Matchups).size, 37u) << c.what;
  }
}

TEST(locateTables, EmptyTablesMayPointIntoTheHeader) {
  // A table of no bytes holds nothing a save writes, wherever it starts.
  fixture::Built built = fixture::buildLayout(smallLayout());
  for (const TableId id : {TableId::Players0, TableId::Players1})
    pointAt(built, id, static_cast<std::int64_t>(built.start(TableId::Players)) + 3 * 464);
  SaveTables tables;
  EXPECT_TRUE(locateTables(built.image, SaveKind::Roster, tables));
}

TEST(confirmSameTables, ARebuiltImageMustOpenToTheTablesItWasBuiltFrom) {
  const fixture::Built built = fixture::buildLayout(smallLayout());
  SaveTables tables;
  ASSERT_TRUE(locateTables(built.image, SaveKind::Roster, tables));
  EXPECT_TRUE(confirmSameTables(built.image, SaveKind::Roster, tables));

  struct Moved {
    const char* what;
    void (*damage)(fixture::Built& built);
    const char* table;
  };
  const std::vector<Moved> cases{
      {"a start moved",
       [](fixture::Built& b) {
         // One record late, the start is still within the file and leaves 928 bytes, two whole
         // records. The fault is that it differs from the start held in `tables`.
         pointAt(b, TableId::Players, static_cast<std::int64_t>(b.start(TableId::Players)) + 464);
       },
       "\"球员\" (players)"},
      {"a start outside the file",
       [](fixture::Built& b) { pointAt(b, TableId::Matchups, static_cast<std::int64_t>(b.image.size()) + 9); },
       "\"对战\" (matchups)"},
  };
  for (const Moved& c : cases) {
    // Works on a copy, so the damage of one case does not carry over into the next.
    fixture::Built rebuilt = built;
    c.damage(rebuilt);
    const Status status = confirmSameTables(rebuilt.image, SaveKind::Roster, tables);
    ASSERT_FALSE(status) << c.what;
    // Both cases must report this kind, including the start outside the file, which locateTables
    // refuses for a reason of its own.
    EXPECT_EQ(status.error().kind, ErrorKind::RebuiltTablesMoved) << c.what;
    EXPECT_NE(status.message().find(c.table), std::string::npos) << c.what << ": " << status.message();
    EXPECT_NE(status.message().find("Nothing was written"), std::string::npos) << status.message();
  }
}

TEST(locateTables, SecondFileReplacesEveryRegion) {
  fixture::Layout other = smallLayout();
  // Replaces the whole size map, so Players, Colleges and the others of the first file are empty
  // in the second. Their old counts must drop to 0 rather than linger, and the pointer list
  // shrinks to its default 8 bytes with no entries.
  other.sizes = {{TableId::Matchups, 24}, {TableId::Awards, 72}};
  const fixture::Built first = fixture::buildLayout(smallLayout());
  const fixture::Built second = fixture::buildLayout(other);
  SaveTables tables;
  ASSERT_TRUE(locateTables(first.image, SaveKind::Roster, tables));
  ASSERT_TRUE(locateTables(second.image, SaveKind::Roster, tables));
  EXPECT_EQ(tables.region(TableId::Players).count, 0u);
  EXPECT_EQ(tables.table(TableId::Players).records.count(), 0u);
  EXPECT_EQ(tables.region(TableId::Matchups).count, 2u);
  EXPECT_EQ(tables.region(TableId::Awards).count, 2u);
  EXPECT_EQ(tables.pointerList().positions, 0u);
}

TEST(locateTables, RecordsLeftInTheImageAreCopiedLaterAsTheyWouldHaveBeen) {
  const fixture::Built built = fixture::buildLayout(smallLayout());
  SaveTables all;
  SaveTables firstOnly;
  ASSERT_TRUE(locateTables(built.image, SaveKind::Roster, all));
  // With FirstTableOnly the players are copied at once, while the other tables checked here get
  // regions but no records until copyRecords is called. That call must be given the same image,
  // since the regions are offsets into it.
  ASSERT_TRUE(locateTables(built.image, SaveKind::Roster, firstOnly, RecordCopies::FirstTableOnly));
  // Copies the records into Bytes so that the two sets of tables are compared by content.
  const auto bytesOf = [](const SaveTables& tables, TableId id) {
    const auto records = tables.table(id).records.records();
    return Bytes(records.begin(), records.end());
  };
  EXPECT_EQ(bytesOf(firstOnly, TableId::Players), bytesOf(all, TableId::Players));
  EXPECT_EQ(firstOnly.table(TableId::Colleges).records.count(), 0u);
  for (const TableId id : {TableId::Colleges, TableId::SchedulePreseason, TableId::Matchups}) {
    copyRecords(built.image, firstOnly.table(id));
    copyRecords(built.image, firstOnly.table(id));  // a second copy changes nothing
    EXPECT_EQ(firstOnly.table(id).records.count(), all.table(id).records.count());
    EXPECT_EQ(bytesOf(firstOnly, id), bytesOf(all, id));
  }
}

}  // namespace
}  // namespace container
