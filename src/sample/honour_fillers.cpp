// Sample records for the forced lineups, records, awards, draft plan,
// team-versus-team records, hall of fame and playoff matchups: each table's
// own description picks values that load and store back unchanged.
#include "league/awards.h"
#include "league/draft_plan.h"
#include "league/hall_of_fame.h"
#include "league/lineups.h"
#include "league/matchups.h"
#include "league/records.h"
#include "league/team_pairs.h"
#include "sample/sample_save.h"

namespace sample {

namespace {

using container::NameKind;
using container::SyntheticSave;
using container::TableId;

template <const league::LeagueTable& (*Table)()>
void fillRecord(SyntheticSave& save, TableId, std::size_t, std::size_t recordPosition, std::span<std::uint8_t> record) {
  league::fillLeagueRecord(Table(), save, recordPosition, record);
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

void fillHallOfFame(SyntheticSave& save, TableId, std::size_t, std::size_t recordPosition,
                    std::span<std::uint8_t> record) {
  league::fillLeagueRecord(league::hallOfFameTable(), save, recordPosition, record);
  putHallOfFameName(save, record, recordPosition, 0, NameKind::First);
  putHallOfFameName(save, record, recordPosition, 4, NameKind::Last);
}

}  // namespace

container::RecordFiller honourFiller(TableId table) {
  switch (table) {
    case TableId::Lineups:
      return fillRecord<league::lineupTable>;
    case TableId::Records:
      return fillRecord<league::recordTable>;
    case TableId::Awards:
      return fillRecord<league::awardTable>;
    case TableId::DraftPlan:
      return fillRecord<league::draftPlanTable>;
    case TableId::TeamRecords:
      return fillRecord<league::teamPairTable>;
    case TableId::HallOfFame:
      return fillHallOfFame;
    case TableId::Matchups:
      return fillRecord<league::matchupTable>;
    default:
      return nullptr;
  }
}

}  // namespace sample
