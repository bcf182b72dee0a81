#pragma once
// The one decode/encode pair of every column: a record's bits to the text
// its cell shows, and a cell's text back to the column's share of its
// record word. Texts go through the string pool instead (table_engine.h).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "container/codec.h"
#include "container/table_directory.h"
#include "tables/column.h"
#include "views/grid.h"

namespace tables {

// Where the tables that reference columns aim at lie in the image.
struct References {
  struct Target {
    std::int64_t start = 0;
    std::int64_t recordSize = 1;
  };
  Target teams, players, colleges, headShapes;
  std::int64_t statCount = 0;  // records of the player statistics table

  const Target& of(container::TableId id) const;

  // From anything that answers region(id) with a start and a count: the
  // located tables of an open file, or a sample being written.
  template <typename Regions>
  static References of(const Regions& regions) {
    const auto target = [&](container::TableId id) {
      return Target{static_cast<std::int64_t>(regions.region(id).start),
                    static_cast<std::int64_t>(container::infoOf(id).recordSize)};
    };
    References r;
    r.teams = target(container::TableId::Teams);
    r.players = target(container::TableId::Players);
    r.colleges = target(container::TableId::Colleges);
    r.headShapes = target(container::TableId::HeadShapes);
    r.statCount = static_cast<std::int64_t>(regions.region(container::TableId::PlayerStats).count);
    return r;
  }
};

// Rounds half away from zero to `decimals` places.
double roundHalfAwayFromZero(double value, int decimals);

// How a column's grid cells hold its values.
views::CellFormat cellFormatOf(const Column& column);

// The text a column shows for a record at `recordPosition` in the image
// (not for texts, which need the string pool).
std::string decodeField(const Column& column, container::ByteSpan record, std::size_t recordPosition,
                        const References& references);
// The same value stored straight into a grid cell, as a number where the
// column's format holds it (no text is made).
void decodeInto(const Column& column, container::ByteSpan record, std::size_t recordPosition,
                const References& references, views::Grid& grid, int row, int gridColumn);
// How loading decodes one column, worked out once for a table: a plain bit
// field and a rating take a short way, every other column decodeInto's.
struct DecodeStep {
  enum class Way : std::uint8_t { AsColumn, Bits, Rating };
  const Column* column = nullptr;
  int gridColumn = 0;
  Way way = Way::AsColumn;
  std::uint32_t offset = 0;  // of the field's word (Bits) or byte (Rating)
  std::uint32_t shift = 0;   // Bits: min((word >> shift) & mask, clamp) + bias
  std::uint32_t mask = 0;
  std::uint32_t clamp = 0;
  std::int32_t bias = 0;
};
// The steps of every column but the texts: columns[i] goes to grid column
// i + 1.
std::vector<DecodeStep> decodeSteps(std::span<const Column> columns);
// decodeInto for every step: one record into grid row `row`.
void decodeRecordInto(std::span<const DecodeStep> steps, container::ByteSpan record, std::size_t recordPosition,
                      const References& references, views::Grid& grid, int row);

// What the encoder reads of a cell: its integer (integer columns), its
// single (reals and ratings) or its word (colours).
struct FieldNumber {
  std::int64_t integer = 0;
  float single = 0;
  std::uint32_t word = 0;
};
FieldNumber readField(const Column& column, std::string_view cell);
// The same from a number a grid cell holds in `format` (its storedBits),
// so that an unchanged value is never formatted and read back.
FieldNumber heldNumber(views::CellFormat format, std::uint32_t bits);
// The byte a rating cell's single is stored as: the low 8 bits of
// (single - 25) x 3 rounded half away from zero.
std::uint8_t ratingByte(float single);

// The column's share of its record word for a cell, to be added to the
// word's other shares modulo 2^32 (not for texts).
std::uint32_t encodeNumber(const Column& column, const FieldNumber& number, std::size_t recordPosition,
                           const References& references);
std::uint32_t encodeField(const Column& column, std::string_view cell, std::size_t recordPosition,
                          const References& references);

}  // namespace tables
