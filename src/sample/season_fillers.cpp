/*
 * Picks the routine that fills sample records for the college, schedule, player statistics and
 * name tables, and answers nullptr for other tables. The routine hands each record to
 * league::fillLeagueRecord together with its table's description.
 */
#include "league/colleges.h"
#include "league/names.h"
#include "league/player_stats.h"
#include "league/schedules.h"
#include "sample/sample_save.h"

namespace sample {

using container::TableId;

namespace {

// The table accessor is a template argument, so each instantiation is a plain function taking just
// the arguments a filler is called with.
template <const league::LeagueTable& (*Table)()>
void fillRecord(container::SyntheticSave& save, TableId table, std::size_t /*index*/, std::size_t recordPosition,
                std::span<std::uint8_t> record) {
  // Both name tables share league::nameTable, so the table id alone decides which kind of name a
  // record gets.
  const container::NameKind names = table == TableId::FirstNames  ? container::NameKind::First
                                    : table == TableId::LastNames ? container::NameKind::Last
                                                                  : container::NameKind::Other;
  league::fillLeagueRecord(Table(), save, recordPosition, record, names);
}

}  // namespace

container::RecordFiller seasonFiller(TableId table) {
  switch (table) {
    case TableId::Colleges:
      return fillRecord<league::collegeTable>;
    case TableId::Schedule82:
    case TableId::Schedule58:
    case TableId::Schedule29:
    case TableId::Schedule14:
    case TableId::SchedulePreseason:
      return fillRecord<league::scheduleTable>;
    case TableId::PlayerStats:
      return fillRecord<league::playerStatTable>;
    case TableId::FirstNames:
    case TableId::LastNames:
      return fillRecord<league::nameTable>;
    default:
      return nullptr;
  }
}

}  // namespace sample
