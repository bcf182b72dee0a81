#include "container/rebuild.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace container {

void Splice(Bytes& image, std::size_t offset, std::size_t length, std::span<const std::uint8_t> bytes) {
  assert(bytes.size() == length && offset + length <= image.size());
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(length, bytes.size())),
            image.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::span<const TableId> SaveOrder() {
  static constexpr std::array<TableId, 22> kOrder{
      TableId::Players,     TableId::Players0,   TableId::Players1,          TableId::CustomTemplates,
      TableId::MpTemplates, TableId::Legends,    TableId::Colleges,          TableId::Schedule82,
      TableId::Schedule58,  TableId::Schedule29, TableId::Schedule14,        TableId::SchedulePreseason,
      TableId::PlayerStats, TableId::FirstNames, TableId::LastNames,         TableId::Lineups,
      TableId::Records,     TableId::Awards,     TableId::DraftPlan,         TableId::TeamRecords,
      TableId::HallOfFame,  TableId::Matchups};
  return kOrder;
}

Status RebuildImage(Bytes& image, SaveTables& tables, const TableWriter& writeTable) {
  StringPool& pool = tables.pool();
  pool.BeginSave();
  for (TableId id : SaveOrder()) writeTable(id, tables);

  Bytes spill;
  if (Status s = pool.EndSave(spill); !s) return s;

  Bytes rebuilt = image;
  for (TableId id : SaveOrder()) {
    const TableData& data = tables.table(id);
    const auto records = data.records.records();
    Splice(rebuilt, data.region.start, records.size(), records);
    if (id == TableId::Legends) {
      const PlayerPointerList& list = tables.pointerList();
      Splice(rebuilt, list.start, list.size, list.bytes);
    }
  }
  Splice(rebuilt, pool.spillStart(), pool.spillSize(), spill);
  image = std::move(rebuilt);
  return {};
}

}  // namespace container
