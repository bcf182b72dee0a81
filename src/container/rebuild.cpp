#include "container/rebuild.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

namespace container {

void splice(Bytes& image, std::size_t offset, std::size_t length, std::span<const std::uint8_t> bytes) {
  assert(bytes.size() == length && offset + length <= image.size());
  // Never write outside the span or the image, whatever a caller passes.
  if (offset > image.size()) return;
  const std::size_t count = std::min({length, bytes.size(), image.size() - offset});
  std::copy_n(bytes.begin(), count, image.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::span<const TableId> saveOrder() {
  static constexpr std::array<TableId, 22> kOrder{
      TableId::Players,     TableId::Players0,   TableId::Players1,   TableId::CustomTemplates,
      TableId::MpTemplates, TableId::Legends,    TableId::Colleges,   TableId::Schedule82,
      TableId::Schedule58,  TableId::Schedule29, TableId::Schedule14, TableId::SchedulePreseason,
      TableId::PlayerStats, TableId::FirstNames, TableId::LastNames,  TableId::Lineups,
      TableId::Records,     TableId::Awards,     TableId::DraftPlan,  TableId::TeamRecords,
      TableId::HallOfFame,  TableId::Matchups};
  return kOrder;
}

Status rebuildImage(Bytes& image, SaveTables& tables, const TableWriter& writeTable) {
  StringPool& pool = tables.pool();
  pool.beginSave();
  for (TableId id : saveOrder()) writeTable(id, tables);

  // The pointer list is the one table a writer replaces whole; a list of
  // another length would shift the tables after it.
  const PlayerPointerList& list = tables.pointerList();
  if (list.bytes.size() != list.size) {
    pool.abandonSave();
    return Status::failure(Error{.kind = ErrorKind::PointerListResized, .size = list.bytes.size(), .limit = list.size});
  }
  Bytes spill;
  if (Status s = pool.endSave(spill); !s) return s;

  // Everything fits: nothing can fail from here on, so the image takes the
  // new bytes in place, without a second copy of a large file.
  for (TableId id : saveOrder()) {
    const TableData& data = tables.table(id);
    const auto records = data.records.records();
    splice(image, data.region.start, records.size(), records);
    if (id == TableId::Legends) {
      splice(image, list.start, list.size, list.bytes);
    }
  }
  splice(image, pool.spillStart(), pool.spillSize(), spill);
  return {};
}

}  // namespace container
