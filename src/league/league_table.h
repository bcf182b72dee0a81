#pragma once
// The league-table pattern: every league table is one `LeagueTable`
// description (a title, field layout, display transform and edit rule per
// column, plus the few hooks that are truly the table's own) and the four
// generic operations below walk it. A table's unit then only declares its
// columns and wraps the generic calls under its own names.
//
// How a column is read and written (`LeagueColumn`):
//  - `FieldKind::Integer`: `field.width` bytes read at `field.offset` (the
//    offset need not be aligned), then `field.bits` bits from `field.shift`.
//    It is written into the aligned 32-bit word holding `field.offset`, at
//    bit 8 × (offset mod 4) + shift. Shown = stored + `bias`; a 32-bit field
//    shows as a signed 32-bit value, as the field codec reads one. `isSigned`
//    makes the field two's complement: a negative value shows as −1 and −1
//    is written as the field's all-ones value. `noneCode` is a stored code
//    shown as −1 and written back for −1. `decode`/`encode` replace the
//    standard reading/writing of the raw bits when a table has its own rule.
//  - `FieldKind::Text`: a 32-bit self-relative pointer into the string pool;
//    the n-th text column keeps the n-th `TextSlot` of the LoadSnapshot.
//    `LeagueTable::writeText` may replace the pool's write rule.
//  - `FieldKind::TeamRef` / `PlayerRef`: a 32-bit pointer at a team (764
//    bytes, team table) or player record (464 bytes, from player category
//    1), shown as the 0-based record index. `zeroIsNone` shows a stored 0
//    as −1 and writes −1 back as 0.
//  - `FieldKind::Real`: an IEEE single at an aligned offset, shown as
//    views::formatSingle (or truncated to an integer with
//    `realShownTruncated`).
// Bits that no column covers are written as 0, or kept from load when the
// table sets `keepUncoveredBits`.
//
// Edit rule: `cell` (an `IntegerCell` by default) within [minimum,
// maximum]; `limit` ties the maximum to the team or player-category-1 count
// of the open file instead. When the table gives `ColumnLimits` texts they
// supply every integer column's bounds (line i = column i). `checked =
// false` leaves a column without a rule.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "container/codec.h"
#include "container/load_snapshot.h"
#include "container/save_tables.h"
#include "container/string_pool.h"
#include "container/synthetic.h"
#include "container/table_directory.h"
#include "views/cell_check.h"
#include "views/grid.h"

namespace league {

enum class FieldKind { Integer, Text, TeamRef, PlayerRef, Real };

// Where the maximum of a reference column comes from.
enum class RecordLimit { Fixed, Teams, Players };

inline constexpr std::int64_t kNoNoneCode = std::numeric_limits<std::int64_t>::min();

struct LeagueColumn {
  std::string_view title;
  FieldKind kind = FieldKind::Integer;
  container::FieldSpec field{};
  // Integer display transforms.
  bool isSigned = false;
  std::int64_t noneCode = kNoNoneCode;
  std::int64_t bias = 0;
  std::int64_t (*decode)(std::uint32_t raw) = nullptr;   // raw bits -> shown value
  std::int64_t (*encode)(std::int64_t shown) = nullptr;  // shown value -> bits before shifting
  // References.
  bool zeroIsNone = false;
  // Reals.
  bool realShownTruncated = false;
  // Edit rule.
  bool checked = true;
  views::CellKind cell = views::CellKind::Integer;
  std::int64_t minimum = 0;
  std::int64_t maximum = 0;
  RecordLimit limit = RecordLimit::Fixed;
  // Column width set at setup; 0 keeps the grid's default.
  int width = 0;
  // Sample values: the largest value a synthetic record gets (0 = maximum).
  std::int64_t sampleMaximum = 0;
  container::NameKind sampleName = container::NameKind::Other;
};

// The cells of one row, from a grid or from a list (column 1 first).
class RowCells {
 public:
  RowCells(const views::Grid& grid, int row) : grid_(&grid), row_(row) {}
  explicit RowCells(std::span<const std::string> cells) : cells_(cells) {}
  const std::string& text(int column) const;
  // The cell's leading decimal integer; empty or non-numeric text gives 0.
  std::int64_t integer(int column) const;

 private:
  const views::Grid* grid_ = nullptr;
  int row_ = 0;
  std::span<const std::string> cells_;
};

struct LeagueTable {
  std::span<const LeagueColumn> columns{};
  bool keepUncoveredBits = false;
  // Bounds as ColumnLimits texts; empty when the columns carry their own.
  std::string_view maximumLimits{};
  std::string_view minimumLimits{};
  // Runs after the columns are written into a record (computed words).
  void (*completeRecord)(const RowCells& cells, std::span<std::uint8_t> record) = nullptr;
  // Replaces the string pool's write rule for the text columns.
  std::int32_t (*writeText)(container::StringPool& pool, std::size_t position, const std::string& text,
                            const container::TextSlot& slot) = nullptr;
  // A rule beyond the column's bounds, run when the generic check accepted
  // the text; returns the final outcome (it may put the text back).
  // The cell still holds its text before the edit; `accepted.text` is the
  // text the generic check decided on.
  views::CheckOutcome (*ownCheck)(const views::Grid& grid, int row, int column, views::CheckOutcome accepted) = nullptr;
  // Adjusts the cell texts picked for a synthetic record (column 1 first).
  void (*adjustSample)(std::span<std::string> cells) = nullptr;
};

// Puts the row-number column, the titles and the widths.
void setupLeagueColumns(const LeagueTable& table, views::Grid& grid);
// Decodes every record of the table into rows 1..count and keeps the
// LoadSnapshots.
void loadLeagueTable(const LeagueTable& table, container::SaveTables& tables, container::TableId id, views::Grid& grid);
// Rebuilds every record from its row (row -> record through column 0).
void storeLeagueTable(const LeagueTable& table, container::SaveTables& tables, container::TableId id,
                      const views::Grid& grid);
// The edit check of a cell.
views::CheckOutcome checkLeagueCell(const LeagueTable& table, const views::CheckContext& context,
                                    const views::Grid& grid, int row, int column, const std::string& text);
// Titles of the columns stored in a record byte ("" for bits no column shows).
std::string describeLeagueByte(const LeagueTable& table, std::size_t offsetInRecord);
// Fills a synthetic record with values that load and store back unchanged;
// uncovered bits stay as given when the table keeps them, else become 0.
// Text columns without their own sample name kind get `names`.
void fillLeagueRecord(const LeagueTable& table, container::SyntheticSave& save, std::size_t recordPosition,
                      std::span<std::uint8_t> record, container::NameKind names = container::NameKind::Other);

// Bounds of an integer column as the check applies them in the open file.
struct ColumnBounds {
  std::int64_t minimum = 0, maximum = 0;
};
ColumnBounds boundsOf(const LeagueTable& table, int column, const views::CheckContext& context);

// Sets a fixed number of untitled columns for a table shown without decoding.
void setupLocatedColumns(views::Grid& grid, int columnCount);

}  // namespace league
