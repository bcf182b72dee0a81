#pragma once
// What the sample-save writer offers the tables that fill its records.
// A filler receives a record of seeded random bytes and makes every field
// its columns show hold a value that loads and stores back unchanged; the
// bits no column shows stay random, so round trips prove they survive.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "container/save_tables.h"
#include "container/table_directory.h"

namespace container {

enum class NameKind { First, Last, Other };

class SyntheticSave {
 public:
  virtual ~SyntheticSave() = default;
  // Uniform in [0, bound); deterministic for a seed.
  virtual std::uint32_t random(std::uint32_t bound) = 0;
  // Places the text in the save's text areas (a text already placed is
  // shared) and returns the pointer value to store at fieldPosition.
  virtual std::int32_t textPointer(std::size_t fieldPosition, std::string_view text) = 0;
  // A fictional name, Chinese or Latin.
  virtual std::string fictionalName(NameKind kind) = 0;
  // Final layout of every table (start, size, count), text areas included.
  virtual const TableRegion& region(TableId id) const = 0;
  // Category-1 players listed as free agents.
  virtual bool isFreeAgent(std::size_t playerIndex) const = 0;
};

// Fills record `index` of `table`; recordPosition is its image offset.
using RecordFiller = void (*)(SyntheticSave& save, TableId table, std::size_t index, std::size_t recordPosition,
                              std::span<std::uint8_t> record);

}  // namespace container
