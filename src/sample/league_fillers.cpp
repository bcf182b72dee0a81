// Sample records of the league tables: each table's own description picks
// values that load and store back unchanged, and the settings below, which
// only samples use, pick the kind of name a text gets and widen the values
// a sample carries beyond what an edit takes.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "league/league_tables.h"
#include "league/schedules.h"
#include "sample/sample_save.h"
#include "tables/table_engine.h"
#include "views/cell_number.h"

namespace sample {

namespace {

using container::NameKind;
using container::SyntheticSave;
using container::TableId;

// What a sample value of one column takes beyond the column's description.
struct SampleSetting {
  TableId table;
  std::string_view title;
  NameKind name = NameKind::Other;  // the kind of name a text column gets
  std::int64_t maximum = 0;         // the largest value (0 = the column's maximum)
};

// The two unnamed whole words of the hall of fame accept only 0 when
// edited, yet hold any value in a file; samples carry any value so that
// round trips show they survive.
constexpr SampleSetting kSettings[] = {
    {.table = TableId::Awards, .title = "球员名", .name = NameKind::First},
    {.table = TableId::Awards, .title = "球员姓", .name = NameKind::Last},
    {.table = TableId::Records, .title = "姓", .name = NameKind::Last},
    {.table = TableId::Records, .title = "名", .name = NameKind::First},
    {.table = TableId::HallOfFame, .title = "姓", .name = NameKind::Last},
    {.table = TableId::HallOfFame, .title = "名", .name = NameKind::First},
    {.table = TableId::HallOfFame, .title = "未知8", .maximum = 0xFFFFFFFF},
    {.table = TableId::HallOfFame, .title = "未知9", .maximum = 0xFFFFFFFF},
};

SampleSetting settingOf(TableId table, std::string_view title) {
  for (const SampleSetting& s : kSettings) {
    if (s.table == table && s.title == title) return s;
  }
  return {table, title};
}

bool isSchedule(TableId table) {
  return table == TableId::Schedule82 || table == TableId::Schedule58 || table == TableId::Schedule29 ||
         table == TableId::Schedule14 || table == TableId::SchedulePreseason;
}

// A start time past the latest one would carry into the date.
void keepTimeInField(std::span<std::string> cells) {
  constexpr int kHour = 4, kMinute = 5;
  const long long hours = views::cellInteger(cells[kHour - 1]);
  const long long minutes = views::cellInteger(cells[kMinute - 1]);
  if (hours * 60 + minutes > league::kLatestStartMinutes)
    cells[kHour - 1] = std::to_string(league::kLatestStartMinutes / 60 - 1);
}

// Fills a record with values that load and store back unchanged; the bits
// the table keeps stay as given, the others become 0. Text columns without
// a name kind of their own get `names`.
void fillLeagueRecord(const tables::Table& table, SyntheticSave& save, std::size_t recordPosition,
                      std::span<std::uint8_t> record, NameKind names) {
  const auto teamCount = static_cast<std::int64_t>(save.region(TableId::Teams).count);
  const auto playerCount = static_cast<std::int64_t>(save.region(TableId::Players).count);
  const auto pick = [&save](std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    const std::uint32_t bound = span > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(span);
    return low + static_cast<std::int64_t>(save.random(bound));
  };

  std::vector<std::string> cells(table.columns.size());
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const tables::Column& c = table.columns[i];
    const SampleSetting setting = settingOf(table.id, c.title);
    switch (c.kind) {
      case tables::FieldKind::Text:
        cells[i] = save.fictionalName(setting.name != NameKind::Other ? setting.name : names);
        break;
      case tables::FieldKind::Reference: {
        const std::int64_t count = c.target == TableId::Teams ? teamCount : playerCount;
        const bool zeroIsNone = c.none == tables::NoneRule::ZeroIsNone;
        const bool none = count == 0 || (zeroIsNone && save.random(8) == 0);
        // A column whose check always asks for a record gets the first one
        // instead of none.
        const bool takesNone = zeroIsNone && c.minimum < 0;
        cells[i] = none && zeroIsNone ? (takesNone ? "-1" : "0")
                                      : std::to_string(pick(0, std::max<std::int64_t>(count - 1, 0)));
        break;
      }
      case tables::FieldKind::Real: {
        // Quarters have an exact binary form and at most six digits here.
        const float value = static_cast<float>(save.random(40000)) / 4.0f;
        cells[i] =
            c.truncated ? std::to_string(static_cast<std::int64_t>(std::trunc(value))) : views::formatSingle(value);
        break;
      }
      default:
        cells[i] = std::to_string(pick(c.minimum, setting.maximum != 0 ? setting.maximum : c.maximum));
        break;
    }
  }
  if (isSchedule(table.id)) keepTimeInField(cells);

  const std::size_t words = record.size() / 4;
  std::vector<std::uint32_t> kept;
  if (table.kept != tables::KeptBits::None) {
    kept = tables::keptMasks(table, words);
    for (std::size_t w = 0; w < words; ++w) kept[w] &= container::readWord(record, 4 * w);
  }
  tables::encodeRecord(
      table, tables::RowCells(cells), record, recordPosition, tables::References::of(save), kept,
      [&save](int, std::size_t position, const std::string& text) { return save.textPointer(position, text); });
}

// A hall-of-fame name is looked up in the pool at every save and then
// points at the first copy there, which may end another, longer text. Latin
// names never end another name (only their first letter is a capital), so
// they keep the copy they were placed at. One name in twenty is empty,
// which the table stores as 0.
void putHallOfFameName(SyntheticSave& save, std::span<std::uint8_t> record, std::size_t recordPosition,
                       std::size_t offset, NameKind kind) {
  std::int32_t pointer = 0;
  if (save.random(20) != 0) {
    std::string name = save.fictionalName(kind);
    while (name.empty() || name[0] < 'A' || name[0] > 'Z') name = save.fictionalName(kind);
    pointer = save.textPointer(recordPosition + offset, name);
  }
  container::writeLeUint(record, offset, 4, static_cast<std::uint32_t>(pointer));
}

void fillRecord(SyntheticSave& save, TableId table, std::size_t, std::size_t recordPosition,
                std::span<std::uint8_t> record) {
  const tables::Table* described = league::leagueTable(table);
  if (!described) return;
  const NameKind names = table == TableId::FirstNames  ? NameKind::First
                         : table == TableId::LastNames ? NameKind::Last
                                                       : NameKind::Other;
  fillLeagueRecord(*described, save, recordPosition, record, names);
  if (table == TableId::HallOfFame) {
    putHallOfFameName(save, record, recordPosition, 0, NameKind::First);
    putHallOfFameName(save, record, recordPosition, 4, NameKind::Last);
  }
}

}  // namespace

container::RecordFiller leagueFiller(TableId table) {
  const tables::Table* described = league::leagueTable(table);
  return described && described->decoded() ? fillRecord : nullptr;
}

}  // namespace sample
