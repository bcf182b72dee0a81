#include "container/save_tables.h"

#include <algorithm>
#include <map>
#include <string>

#include "container/large_buffer.h"

namespace container {

// A nonzero record size marks a table as already copied, so a second call returns early and edits
// made to the records are kept.
void copyRecords(ByteSpan image, TableData& data) {
  // Every table of a page has records of some size once it holds them.
  if (data.records.recordSize() != 0) return;
  Bytes tableBytes;
  assignLarge(tableBytes, image.subspan(data.region.start, data.region.size));
  data.records = RecordArray(std::move(tableBytes), data.region.recordSize, data.region.count);
}

Status locateTables(ByteSpan image, SaveKind kind, SaveTables& out, RecordCopies copies) {
  const auto base = baseOffset(kind);
  if (!base) return Status::failure(Error{.kind = ErrorKind::NoTables, .extension = std::string(kindExtension(kind))});
  if (image.size() < static_cast<std::size_t>(*base) + kHeaderLength) {
    return Status::failure(Error{.kind = ErrorKind::TooShort,
                                 .extension = std::string(kindExtension(kind)),
                                 .size = image.size(),
                                 .limit = *base + kHeaderLength});
  }

  // Every start the directory names, by slot.
  std::map<std::uint32_t, std::size_t> starts;
  auto resolve = [&](std::uint32_t slot, std::optional<TableId> table) -> Status {
    const std::size_t position = *base + slot;
    const std::int64_t target = resolvePointer(image, position);
    if (target < 0 || target > static_cast<std::int64_t>(image.size())) {
      return Status::failure(Error{
          .kind = ErrorKind::SlotOutsideFile, .table = table, .slot = slot, .offset = target, .size = image.size()});
    }
    starts[slot] = static_cast<std::size_t>(target);
    return {};
  };
  for (const TableInfo& info : allTables()) {
    if (Status s = resolve(info.slot, info.id); !s) return s;
  }
  for (std::uint32_t slot : endOnlySlots()) {
    if (Status s = resolve(slot, std::nullopt); !s) return s;
  }

  // The tables no page shows still take their place in the chain: the one
  // at 0x148, say, ends where "纪录" begins. A start after that end would
  // let "强制阵容" and "纪录" overlap, and one save would overwrite the other.
  for (std::uint32_t slot : endOnlySlots()) {
    // The first table read after it (the entries in between are unused).
    const TableInfo* next = nullptr;
    for (const TableInfo& info : allTables()) {
      if (info.slot > slot && (!next || info.slot < next->slot)) next = &info;
    }
    if (!next) continue;
    if (starts.at(next->slot) < starts.at(slot)) {
      return Status::failure(Error{.kind = ErrorKind::TableBeforeSlotEnd,
                                   .table = next->id,
                                   .slot = slot,
                                   .offset = static_cast<std::int64_t>(starts.at(slot)),
                                   .otherOffset = static_cast<std::int64_t>(starts.at(next->slot))});
    }
  }

  SaveTables located;
  const std::size_t headerEnd = *base + kHeaderLength;
  for (const TableInfo& info : allTables()) {
    const std::size_t start = starts.at(info.slot);
    const std::size_t end = starts.at(info.endSlot);
    if (end < start) {
      return Status::failure(Error{.kind = ErrorKind::NegativeSize,
                                   .table = info.id,
                                   .offset = static_cast<std::int64_t>(start),
                                   .otherOffset = static_cast<std::int64_t>(end)});
    }
    // The chain above keeps the tables from overlapping one another; a table
    // with bytes in the header itself would have a save write its records
    // over the pointers that find them, and the file would not open again.
    // An empty table there holds nothing a save writes.
    if (end > start && start < headerEnd && end > *base) {
      return Status::failure(Error{.kind = ErrorKind::TableInHeader,
                                   .table = info.id,
                                   .offset = static_cast<std::int64_t>(start),
                                   .otherOffset = static_cast<std::int64_t>(end),
                                   .limit = headerEnd});
    }
    TableRegion region{info.id, info.slot, start, end - start, info.recordSize, 0, info.capacity};
    if (info.recordSize > 0) region.count = region.size / info.recordSize;
    if (info.id == TableId::PointerList) {
      if (region.size < 8) {
        return Status::failure(Error{.kind = ErrorKind::PointerListTooShort, .table = info.id, .size = region.size});
      }
      region.count = (region.size - 8) / 4;
    }
    if (info.capacity > 0 && region.count > info.capacity) {
      return Status::failure(
          Error{.kind = ErrorKind::OverCapacity, .table = info.id, .size = region.count, .limit = info.capacity});
    }
    located.regions_[static_cast<std::size_t>(info.id) - 1] = region;
    if (static_cast<int>(info.id) <= kPageCount) {
      TableData& data = located.tables_[SaveTables::index(info.id)];
      data.region = region;
      if (copies == RecordCopies::All || (copies == RecordCopies::FirstTableOnly && info.id == TableId::Players))
        copyRecords(image, data);
    }
  }

  // Free agents: live entries aimed exactly at a category-1 record; anything
  // else (a count past the positions, a stray target) is ignored.
  const TableRegion& list = located.region(TableId::PointerList);
  const TableRegion& players = located.region(TableId::Players);
  PlayerPointerList& pointers = located.pointerList_;
  pointers.start = list.start;
  pointers.size = list.size;
  pointers.positions = list.count;
  pointers.bytes.assign(image.begin() + static_cast<std::ptrdiff_t>(list.start),
                        image.begin() + static_cast<std::ptrdiff_t>(list.start + list.size));
  pointers.storedLiveCount = readWord(image, list.start + list.size - 8);
  const std::size_t live = std::min<std::size_t>(pointers.storedLiveCount, pointers.positions);
  for (std::size_t e = 0; e < live; ++e) {
    const std::int64_t target = resolvePointer(image, list.start + 4 * e);
    const std::int64_t relative = target - static_cast<std::int64_t>(players.start);
    if (relative < 0 || relative % static_cast<std::int64_t>(kPlayerRecordSize) != 0) continue;
    const std::int64_t index = relative / static_cast<std::int64_t>(kPlayerRecordSize);
    if (index >= static_cast<std::int64_t>(players.count)) continue;
    pointers.playerIndexes.push_back(static_cast<int>(index));
  }

  const TableRegion& spill = located.region(TableId::SpillArea);
  const TableRegion& mainText = located.region(TableId::MainTextArea);
  located.mainTextEnd_ = mainText.start + mainText.size;
  located.pool_ = StringPool(image, spill.start, mainText.start, located.mainTextEnd_);
  out = std::move(located);
  return {};
}

Status confirmSameTables(ByteSpan rebuilt, SaveKind kind, const SaveTables& tables) {
  SaveTables again;
  if (Status s = locateTables(rebuilt, kind, again, RecordCopies::None); !s) {
    return Status::failure(
        Error{.kind = ErrorKind::RebuiltTablesMoved, .table = s.error().table, .slot = s.error().slot});
  }
  for (const TableInfo& info : allTables()) {
    const TableRegion& before = tables.region(info.id);
    const TableRegion& after = again.region(info.id);
    if (before.start != after.start || before.size != after.size || before.count != after.count) {
      return Status::failure(Error{.kind = ErrorKind::RebuiltTablesMoved, .table = info.id, .slot = info.slot});
    }
  }
  return {};
}

}  // namespace container
