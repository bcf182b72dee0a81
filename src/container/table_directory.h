#pragma once
// The table directory: every table the header points at, in header-slot
// order, which is also the order of the 29 tab pages.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace container {

// The 29 shown tables by page number, then the three tables without a page.
enum class TableId : int {
  Players = 1,
  Players0,
  Players1,
  CustomTemplates,
  MpTemplates,
  Legends,
  Arenas,
  Teams,
  Colleges,
  Schedule82,
  Schedule58,
  Schedule29,
  Schedule14,
  SchedulePreseason,
  Staff,
  Plays,
  PlayerStats,
  TeamStats,
  FirstNames,
  LastNames,
  Jerseys,
  HeadShapes,
  Lineups,
  Records,
  Awards,
  DraftPlan,
  TeamRecords,
  HallOfFame,
  Matchups,
  PointerList = 30,
  SpillArea = 31,
  MainTextArea = 32,
};

inline constexpr int kPageCount = 29;
inline constexpr std::uint32_t kHeaderLength = 0x1F0;  // the header ends after the word at 0x1EC
inline constexpr std::size_t kPlayerRecordSize = 464;

struct TableInfo {
  TableId id;
  std::uint32_t slot;      // header slot of its start
  std::uint32_t endSlot;   // header slot whose start ends it
  std::size_t recordSize;  // 0 for the text areas
  std::size_t capacity;    // largest count held (entries for the pointer list)
  std::string_view tab;    // tab page text, empty for page-less tables
  std::string_view tabEn;  // the same in English
  std::string_view slug;   // command-line name
  bool decoded;            // loaded into its grid and written back
};

// All 32 tables in slot order.
std::span<const TableInfo> allTables();
const TableInfo& infoOf(TableId id);
inline int pageOf(TableId id) { return static_cast<int>(id); }
inline TableId tableOfPage(int page) { return static_cast<TableId>(page); }
bool isPlayerCategory(TableId id);
// Category number 1..6 of a player table.
inline int playerCategoryOf(TableId id) { return static_cast<int>(id); }
// Header slots that are read only as the end of another table.
std::span<const std::uint32_t> endOnlySlots();

// "--table" lookup: page number, tab text (Chinese or English) or slug.
std::optional<TableId> findTable(std::string_view nameOrNumber);

}  // namespace container
