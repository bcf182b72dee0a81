#pragma once
// The one decode/encode pair of every column: a record's bits to the text
// its cell shows, and a cell's text back to the column's share of its
// record word. Texts go through the string pool instead (table_engine.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "container/codec.h"
#include "container/table_directory.h"
#include "tables/column.h"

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

// The text a column shows for a record at `recordPosition` in the image
// (not for texts, which need the string pool).
std::string decodeField(const Column& column, container::ByteSpan record, std::size_t recordPosition,
                        const References& references);

// The column's share of its record word for a cell text, to be added to
// the word's other shares modulo 2^32 (not for texts).
std::uint32_t encodeField(const Column& column, std::string_view cell, std::size_t recordPosition,
                          const References& references);

}  // namespace tables
