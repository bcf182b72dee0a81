/*
 * Maps a grid's tag to a table id and that id to a fixed column count; a table not listed gives
 * nullopt, and its grid is left as it was.
 */
#include "league/located_tables.h"

#include <array>
#include <utility>

#include "league/league_table.h"

namespace league {

using container::TableId;

std::optional<int> locatedColumnCount(TableId table) {
  // Keep these counts equal to those of `kLocated` in league_tables.cpp.
  static constexpr std::array<std::pair<TableId, int>, 7> kCounts{{
      {TableId::Arenas, 17},
      {TableId::Teams, 128},
      {TableId::Staff, 40},
      {TableId::Plays, 53},
      {TableId::TeamStats, 128},
      {TableId::Jerseys, 38},
      {TableId::HeadShapes, 102},
  }};
  for (const auto& [id, count] : kCounts) {
    if (id == table) return count;
  }
  return std::nullopt;
}

void setupLocatedTableColumns(views::Grid& grid) {
  if (const auto count = locatedColumnCount(container::tableOfPage(grid.tag()))) setupLocatedColumns(grid, *count);
}

}  // namespace league
