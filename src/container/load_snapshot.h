#pragma once
// What a loader keeps of the records of one table for its writer: the bits
// no column shows, and for every text field the pointer to reuse (an
// unchanged text keeps its pointer). The text a field showed at load is not
// kept: the string pool reads it again from the pointer when a save asks
// (StringPool::loadedSlot).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "container/codec.h"

namespace container {

struct TextSlot {
  std::int32_t keptPointer = 0;
  Bytes loadEncoding;  // encodeText of the text as shown at load
};

// Every record's share is the same size, so a table keeps them in two flat
// arrays instead of a pair of small heap blocks per record.
class LoadSnapshots {
 public:
  // The snapshot of one record: the kept bits of each record word the
  // table keeps bits of, in word order, and the kept pointer of each text
  // field in the table's own order. Both empty for a record never loaded.
  struct Record {
    std::span<const std::uint32_t> keptBits;
    std::span<const std::int32_t> texts;
  };

  // Room for `records` records, none of them loaded yet.
  void assign(std::size_t records, std::size_t keptWordsPerRecord, std::size_t textsPerRecord) {
    records_ = records;
    loaded_ = 0;
    keptWords_ = keptWordsPerRecord;
    texts_ = textsPerRecord;
    keptBits_.assign(records * keptWordsPerRecord, 0);
    keptPointers_.assign(records * textsPerRecord, 0);
  }
  // Records 0 .. count - 1 hold what their loader wrote.
  void setLoaded(std::size_t count) { loaded_ = count < records_ ? count : records_; }

  std::size_t size() const { return records_; }
  Record operator[](std::size_t k) const {
    if (k >= loaded_) return {};
    return {std::span<const std::uint32_t>(keptBits_).subspan(k * keptWords_, keptWords_),
            std::span<const std::int32_t>(keptPointers_).subspan(k * texts_, texts_)};
  }
  // Where the loader writes record k's share.
  std::span<std::uint32_t> keptBits(std::size_t k) {
    return std::span<std::uint32_t>(keptBits_).subspan(k * keptWords_, keptWords_);
  }
  std::span<std::int32_t> keptPointers(std::size_t k) {
    return std::span<std::int32_t>(keptPointers_).subspan(k * texts_, texts_);
  }

 private:
  std::size_t records_ = 0;
  std::size_t loaded_ = 0;
  std::size_t keptWords_ = 0;
  std::size_t texts_ = 0;
  std::vector<std::uint32_t> keptBits_;
  std::vector<std::int32_t> keptPointers_;
};

}  // namespace container
