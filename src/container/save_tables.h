#pragma once
// Every table of an open save: where it lies, its records, the free-agent
// pointer list and the string pool. Built by locateTables at Open; the
// starts and sizes found then are used by every later save of the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "container/codec.h"
#include "container/load_snapshot.h"
#include "container/save_kind.h"
#include "container/status.h"
#include "container/string_pool.h"
#include "container/table_directory.h"

namespace container {

struct TableRegion {
  TableId id = TableId::Players;
  std::uint32_t slot = 0;
  std::size_t start = 0;
  std::size_t size = 0;
  std::size_t recordSize = 0;
  std::size_t count = 0;
  std::size_t capacity = 0;
};

// The records of one table, held as one copy of the table's bytes. Bytes
// after the last whole record belong to no record and are never written.
class RecordArray {
 public:
  RecordArray() = default;
  RecordArray(Bytes tableBytes, std::size_t recordSize, std::size_t count)
      : bytes_(std::move(tableBytes)), recordSize_(recordSize), count_(count) {}
  std::size_t count() const { return count_; }
  std::size_t recordSize() const { return recordSize_; }
  std::span<const std::uint8_t> record(std::size_t k) const {
    return std::span<const std::uint8_t>(bytes_).subspan(k * recordSize_, recordSize_);
  }
  std::span<std::uint8_t> record(std::size_t k) {
    return std::span<std::uint8_t>(bytes_).subspan(k * recordSize_, recordSize_);
  }
  // The concatenation of the records in index order.
  std::span<const std::uint8_t> records() const {
    return std::span<const std::uint8_t>(bytes_).first(count_ * recordSize_);
  }
  const Bytes& tableBytes() const { return bytes_; }

 private:
  Bytes bytes_;
  std::size_t recordSize_ = 0;
  std::size_t count_ = 0;
};

struct TableData {
  TableRegion region;
  RecordArray records;
  LoadSnapshots snapshots;  // filled by the table's loader
  // Image offset of record k.
  std::size_t recordOffset(std::size_t k) const { return region.start + k * region.recordSize; }
};

// The free-agent list at slot 0x064: pointers into player category 1, then
// eight trailing bytes whose first word is the number of live entries.
struct PlayerPointerList {
  std::size_t start = 0;
  std::size_t size = 0;
  std::size_t positions = 0;  // (size - 8) / 4
  std::uint32_t storedLiveCount = 0;
  std::vector<int> playerIndexes;  // category-1 record of each meaningful live entry
  Bytes bytes;                     // the whole table, rewritten by the player writer
};

// Which tables' records locateTables copies out of the image.
enum class RecordCopies {
  All,
  // Category 1's alone: each other table's are copied (copyRecords) before
  // they are first read, out of the same image.
  FirstTableOnly,
  // None: the layout alone, to see where a rebuilt image puts its tables.
  None,
};

class SaveTables {
 public:
  TableData& table(TableId id) { return tables_[index(id)]; }
  const TableData& table(TableId id) const { return tables_[index(id)]; }
  PlayerPointerList& pointerList() { return pointerList_; }
  const PlayerPointerList& pointerList() const { return pointerList_; }
  StringPool& pool() { return pool_; }
  const StringPool& pool() const { return pool_; }
  // Region of any table, the two text areas and the pointer list included.
  const TableRegion& region(TableId id) const { return regions_[static_cast<std::size_t>(id) - 1]; }
  std::size_t mainTextEnd() const { return mainTextEnd_; }

 private:
  friend Status locateTables(ByteSpan image, SaveKind kind, SaveTables& out, RecordCopies copies);
  static std::size_t index(TableId id) { return static_cast<std::size_t>(id) - 1; }
  std::array<TableData, kPageCount> tables_{};
  std::array<TableRegion, 32> regions_{};
  PlayerPointerList pointerList_;
  StringPool pool_;
  std::size_t mainTextEnd_ = 0;
};

// Locates every table of a save of a kind with tables. Refuses (and leaves
// `out` untouched) a file shorter than its header, a table starting outside
// the file, a table whose next table starts before it, a table with bytes
// inside the header, or a count above a table's capacity; the message
// names the table and the reason.
Status locateTables(ByteSpan image, SaveKind kind, SaveTables& out, RecordCopies copies = RecordCopies::All);

// Whether a rebuilt image opens again to the tables it was rebuilt from:
// every start, size and count as before. A save writes nothing unless it does.
Status confirmSameTables(ByteSpan rebuilt, SaveKind kind, const SaveTables& tables);

// Copies a located table's records out of the image it was located in,
// unless it holds them already.
void copyRecords(ByteSpan image, TableData& data);

}  // namespace container
