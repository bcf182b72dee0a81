#include "container/save_tables.h"

#include <algorithm>
#include <map>
#include <string>

namespace container {

namespace {

std::string tableName(const TableInfo& info) {
  if (!info.tab.empty()) return "\"" + std::string(info.tab) + "\" (" + std::string(info.slug) + ")";
  switch (info.id) {
    case TableId::PointerList:
      return "the free-agent pointer list";
    case TableId::SpillArea:
      return "the spill text area";
    case TableId::MainTextArea:
      return "the main text area";
    default:
      return std::string(info.slug);
  }
}

std::string hex(std::size_t v) { return "0x" + hexTextFormat(static_cast<std::uint32_t>(v)); }

}  // namespace

Status locateTables(ByteSpan image, SaveKind kind, SaveTables& out) {
  const auto base = baseOffset(kind);
  if (!base) return Status::failure("This kind of save holds no tables.");
  if (image.size() < static_cast<std::size_t>(*base) + kHeaderLength) {
    return Status::failure("The file is " + std::to_string(image.size()) +
                           " bytes long, shorter than the table header of a " + std::string(kindExtension(kind)) +
                           " save (which ends at byte " + std::to_string(*base + kHeaderLength) +
                           "). It is not a save of this kind.");
  }

  // Every start the directory names, by slot.
  std::map<std::uint32_t, std::size_t> starts;
  auto resolve = [&](std::uint32_t slot, const std::string& what) -> Status {
    const std::size_t position = *base + slot;
    const std::int64_t target = resolvePointer(image, position);
    if (target < 0 || target > static_cast<std::int64_t>(image.size())) {
      return Status::failure("The header slot " + hex(slot) + " (start of " + what + ") points at byte " +
                             std::to_string(target) + ", outside the file of " + std::to_string(image.size()) +
                             " bytes. The file is damaged or not a save of this kind.");
    }
    starts[slot] = static_cast<std::size_t>(target);
    return {};
  };
  for (const TableInfo& info : allTables()) {
    if (Status s = resolve(info.slot, tableName(info)); !s) return s;
  }
  for (std::uint32_t slot : endOnlySlots()) {
    if (Status s = resolve(slot, "the table after slot " + hex(slot - 12)); !s) return s;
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
      return Status::failure("The table at header slot " + hex(slot) + " starts at byte " +
                             std::to_string(starts.at(slot)) + " but the next table, " + tableName(*next) +
                             ", starts before it, at byte " + std::to_string(starts.at(next->slot)) +
                             " (a negative size). The file is damaged.");
    }
  }

  SaveTables located;
  for (const TableInfo& info : allTables()) {
    const std::size_t start = starts.at(info.slot);
    const std::size_t end = starts.at(info.endSlot);
    if (end < start) {
      return Status::failure(tableName(info) + " starts at byte " + std::to_string(start) +
                             " but the next table starts before it, at byte " + std::to_string(end) +
                             " (a negative size). The file is damaged.");
    }
    TableRegion region{info.id, info.slot, start, end - start, info.recordSize, 0, info.capacity};
    if (info.recordSize > 0) region.count = region.size / info.recordSize;
    if (info.id == TableId::PointerList) {
      if (region.size < 8) {
        return Status::failure(tableName(info) + " is " + std::to_string(region.size) +
                               " bytes long; it needs at least its 8 trailing bytes. The file is damaged.");
      }
      region.count = (region.size - 8) / 4;
    }
    if (info.capacity > 0 && region.count > info.capacity) {
      return Status::failure(tableName(info) + " holds " + std::to_string(region.count) + " records, more than the " +
                             std::to_string(info.capacity) +
                             " this editor supports. The file is damaged or not a save of this kind.");
    }
    located.regions_[static_cast<std::size_t>(info.id) - 1] = region;
    if (static_cast<int>(info.id) <= kPageCount) {
      TableData& data = located.tables_[SaveTables::index(info.id)];
      data.region = region;
      Bytes tableBytes(image.begin() + static_cast<std::ptrdiff_t>(start),
                       image.begin() + static_cast<std::ptrdiff_t>(end));
      data.records = RecordArray(std::move(tableBytes), info.recordSize, region.count);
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

}  // namespace container
