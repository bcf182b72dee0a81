/*
 * Ties each table id to its header slots, record size, capacity and names in one constant array,
 * and answers lookups over it. infoOf goes from an id to its row, and findTable from command-line
 * text to an id. The data is fixed at compile time, so returned spans and references stay valid
 * for the whole run. For the 29 shown tables the page number and the TableId are the same integer,
 * which findTable relies on.
 */
#include "container/table_directory.h"

#include <array>
#include <charconv>

namespace container {

namespace {

// The text areas have no records: their record size is 0 as well, so a count taken as bytes
// divided by record size must leave them out.
constexpr std::size_t kNoCapacity = 0;

// Rows ascend by slot, and a row usually ends where the next one starts: Players runs from slot
// 0x01C to 0x028, the slot of Players0. Ids do not follow the rows, since PointerList is id 30 but
// the seventh row, so a row cannot be indexed by its id.
constexpr std::array<TableInfo, 32> kTables{{
    {TableId::Players, 0x01C, 0x028, 464, 5000, "球员", "Players", "players", true},
    {TableId::Players0, 0x028, 0x034, 464, 5000, "球员0", "Players 0", "players0", true},
    {TableId::Players1, 0x034, 0x040, 464, 5000, "球员1", "Players 1", "players1", true},
    {TableId::CustomTemplates, 0x040, 0x04C, 464, 5000, "自建模板", "Custom templates", "custom-templates", true},
    {TableId::MpTemplates, 0x04C, 0x058, 464, 5000, "MP模板", "MP templates", "mp-templates", true},
    {TableId::Legends, 0x058, 0x064, 464, 5000, "传奇球员", "Legends", "legends", true},
    {TableId::PointerList, 0x064, 0x070, 4, 2000, "", "", "pointer-list", true},
    {TableId::Arenas, 0x070, 0x07C, 52, 300, "球馆", "Arenas", "arenas", false},
    {TableId::Teams, 0x07C, 0x088, 764, 500, "球队", "Teams", "teams", false},
    {TableId::Colleges, 0x088, 0x094, 20, 2000, "大学", "Colleges", "colleges", true},
    {TableId::Schedule82, 0x094, 0x0A0, 16, 3000, "赛程_82场", "Schedule 82", "schedule-82", true},
    {TableId::Schedule58, 0x0A0, 0x0AC, 16, 3000, "赛程_58场", "Schedule 58", "schedule-58", true},
    {TableId::Schedule29, 0x0AC, 0x0B8, 16, 3000, "赛程_29场", "Schedule 29", "schedule-29", true},
    {TableId::Schedule14, 0x0B8, 0x0C4, 16, 3000, "赛程_14场", "Schedule 14", "schedule-14", true},
    {TableId::SchedulePreseason, 0x0C4, 0x0D0, 16, 3000, "赛程_季前赛", "Preseason", "schedule-preseason", true},
    {TableId::Staff, 0x0D0, 0x0DC, 136, 2000, "员工", "Staff", "staff", false},
    {TableId::Plays, 0x0E8, 0x0F4, 220, 200, "战术", "Plays", "plays", false},
    {TableId::PlayerStats, 0x0F4, 0x100, 40, 10000, "球员数据", "Player stats", "player-stats", true},
    {TableId::TeamStats, 0x100, 0x10C, 40, 1000, "球队数据", "Team stats", "team-stats", false},
    {TableId::FirstNames, 0x10C, 0x118, 16, 3000, "名", "First names", "first-names", true},
    {TableId::LastNames, 0x118, 0x124, 16, 3000, "姓", "Last names", "last-names", true},
    {TableId::Jerseys, 0x124, 0x130, 68, 2000, "球衣", "Jerseys", "jerseys", false},
    {TableId::HeadShapes, 0x130, 0x13C, 104, 3000, "头型", "Head shapes", "head-shapes", false},
    {TableId::Lineups, 0x13C, 0x148, 56, 500, "强制阵容", "Lineups", "lineups", true},
    {TableId::Records, 0x184, 0x190, 16, 2000, "纪录", "Records", "records", true},
    {TableId::Awards, 0x190, 0x19C, 36, 10000, "奖项", "Awards", "awards", true},
    {TableId::DraftPlan, 0x19C, 0x1A8, 12, 100, "选秀计划", "Draft plan", "draft-plan", true},
    {TableId::TeamRecords, 0x1C0, 0x1CC, 12, 2000, "队间战绩", "Head to head", "team-records", true},
    {TableId::HallOfFame, 0x1CC, 0x1D8, 40, 500, "名人堂", "Hall of Fame", "hall-of-fame", true},
    {TableId::Matchups, 0x1D8, 0x1E4, 12, 100, "对战", "Matchups", "matchups", true},
    {TableId::SpillArea, 0x1E4, 0x1E8, 0, kNoCapacity, "", "", "spill-area", true},
    {TableId::MainTextArea, 0x1E8, 0x1EC, 0, kNoCapacity, "", "", "main-text-area", false},
}};

// These slots end a row but start none: Staff ends at 0x0DC, while the next row, Plays, starts at
// 0x0E8.
constexpr std::array<std::uint32_t, 4> kEndOnly{0x0DC, 0x148, 0x1A8, 0x1EC};

}  // namespace

std::span<const TableInfo> allTables() { return kTables; }

// An id without a row yields the Players row, so compare the returned id when the argument came
// from an unchecked cast such as tableOfPage.
const TableInfo& infoOf(TableId id) {
  for (const auto& t : kTables) {
    if (t.id == id) return t;
  }
  return kTables.front();
}

// Depends on Players to Legends keeping the numbers 1 to 6; an enumerator inserted among them
// shifts the range.
bool isPlayerCategory(TableId id) {
  const int n = static_cast<int>(id);
  return n >= 1 && n <= 6;
}

std::span<const std::uint32_t> endOnlySlots() { return kEndOnly; }

std::optional<TableId> findTable(std::string_view name) {
  int page = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), page);
  // Only text that is a number to its last character counts as a page: "8" gives Teams, "30" gives
  // nothing although PointerList has that id, and "8x" goes on to the names.
  if (error == std::errc() && end == name.data() + name.size()) {
    if (page >= 1 && page <= kPageCount) return tableOfPage(page);
    return std::nullopt;
  }
  for (const auto& t : kTables) {
    // Page-less rows have empty tab texts, so skipping them keeps an empty name from matching and
    // their slugs from being found.
    if (t.tab.empty()) continue;
    if (t.tab == name || t.tabEn == name || t.slug == name) return t.id;
  }
  return std::nullopt;
}

}  // namespace container
