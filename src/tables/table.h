#pragma once
// A table page as a value: which table it shows, its columns, and the few
// hooks a table really has of its own. The workbook walks one list of
// these; the operations in table_engine.h do all the work.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "container/save_tables.h"
#include "container/string_pool.h"
#include "container/table_directory.h"
#include "tables/column.h"
#include "tables/field_codec.h"
#include "views/cell_check.h"
#include "views/grid.h"

namespace tables {

class RowCells;
struct Table;

// Bits of a record word that no column shows and that a save keeps as loaded.
struct KeptPart {
  std::size_t word = 0;
  std::uint32_t mask = 0;
};

// Which bits of a record a save keeps from the file.
enum class KeptBits : std::uint8_t {
  None,       // bits no column covers are written as 0
  Uncovered,  // bits no column covers are kept
  Listed,     // the table's `keptParts` are kept
};

struct Hooks {
  // After the columns are written into a record (computed words).
  void (*completeRecord)(const RowCells& cells, std::span<std::uint8_t> record) = nullptr;
  // Replaces the string pool's write rule for the text columns.
  std::int32_t (*writeText)(container::StringPool& pool, std::size_t position, const std::string& text,
                            const container::TextSlot& slot) = nullptr;
  // A rule beyond the column's bounds, run when the column's check did not
  // put the text back; returns the final outcome (it may put it back to
  // `before`, the text before the edit).
  views::CheckOutcome (*ownCheck)(const views::Grid& grid, int row, int column, const std::string& before,
                                  views::CheckOutcome accepted) = nullptr;
  // The columns whose texts ownCheck can put back or change (it passes the
  // others through), so that checking a whole save asks it only of these;
  // empty: any column.
  std::span<const int> ownCheckColumns{};
  // After the records are loaded into the grid: values kept outside the records.
  void (*afterLoad)(const container::SaveTables& tables, container::TableId id, views::Grid& grid) = nullptr;
  // Before the records are stored: data kept outside the records.
  void (*beforeStore)(container::SaveTables& tables, container::TableId id, const views::Grid& grid) = nullptr;
  // Names the columns of a record byte for messages, in place of the titles.
  std::string (*describeByte)(const Table& table, std::size_t offsetInRecord) = nullptr;
};

// How a click on a title orders the rows of a column that shows text (a
// text or a colour): names ignore letter case; tables that record what was
// typed (records, awards) compare exactly.
enum class TextOrder : std::uint8_t { IgnoringCase, ExactCase };

// A named run of grid columns that one filter check box above the grid
// shows or hides. A table shown without decoding has boxes for the frame
// only: they name no columns (count 0).
struct ColumnGroup {
  std::string_view caption;  // the check box's text, in Chinese
  int firstColumn = 0;
  int count = 0;
};

struct Table {
  container::TableId id{};
  std::span<const Column> columns{};
  Hooks hooks{};
  KeptBits kept = KeptBits::None;
  std::span<const KeptPart> keptParts{};
  // Width of the columns that set none; 0 keeps the grid's default.
  int columnWidth = 0;
  // A table shown without decoding: this many untitled columns (row
  // numbers included) and no edits; its bytes pass through a save untouched.
  int untitledColumns = 0;
  TextOrder textOrder = TextOrder::IgnoringCase;
  // The filter check boxes above the grid, left to right; none: no box.
  std::span<const ColumnGroup> columnGroups{};

  bool decoded() const { return !columns.empty(); }
};

// The cells of one row, from a grid or from a list (column 1 first).
class RowCells {
 public:
  RowCells(const views::Grid& grid, int row) : grid_(&grid), row_(row) {}
  explicit RowCells(std::span<const std::string> cells) : cells_(cells) {}
  std::string text(int column) const;
  // The cell's integer by the one rule of views/cell_number.h (from the
  // number a grid cell holds, when it holds one).
  std::int64_t integer(int column) const;
  // The grid the cells come from; null for cells given as texts.
  const views::Grid* grid() const { return grid_; }
  // The grid's slots of the row (Grid::heldRow); empty for cells given as texts.
  std::span<const std::uint32_t> heldSlots() const {
    return grid_ ? grid_->heldRow(row_) : std::span<const std::uint32_t>();
  }

 private:
  const views::Grid* grid_ = nullptr;
  int row_ = 0;
  std::span<const std::string> cells_;
};

}  // namespace tables
