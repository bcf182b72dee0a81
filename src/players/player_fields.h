#pragma once
// Decoding one player column into its cell text and encoding a cell text
// back into the column's share of its record word, by the column's kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "container/codec.h"
#include "container/save_tables.h"
#include "players/player_columns.h"

namespace players {

// Where the tables that player columns refer to lie in the image.
struct ReferencedTables {
  struct Table {
    std::size_t start = 0;
    std::size_t recordSize = 1;
  };
  Table teams, colleges, headShapes;
  std::size_t statCount = 0;  // records of the player statistics table

  static ReferencedTables of(const container::SaveTables& tables);
  const Table& forKind(FieldKind kind) const;
};

// Rounds half away from zero to `decimals` places.
double roundHalfAwayFromZero(double value, int decimals);

// The text a column shows for a record (not for texts or the free-agent
// flag, which need the string pool and the pointer list).
std::string decodePlayerField(const PlayerColumn& column, container::ByteSpan record, std::size_t recordPosition,
                              const ReferencedTables& referenced);

// The column's contribution to its record word for a cell text, to be
// added to the word's other contributions modulo 2^32 (not for texts or the
// free-agent flag).
std::uint32_t encodePlayerField(const PlayerColumn& column, std::string_view cell, std::size_t recordPosition,
                                const ReferencedTables& referenced);

}  // namespace players
