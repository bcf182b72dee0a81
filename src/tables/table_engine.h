#pragma once
// The operations every table page shares, walking its column list: column
// setup, loading the records into the grid, storing the grid back into the
// records, the edit check and naming the columns of a record byte.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "container/save_tables.h"
#include "tables/field_codec.h"
#include "tables/record_writer.h"
#include "tables/table.h"
#include "views/cell_check.h"
#include "views/grid.h"
#include "views/sort.h"

namespace tables {

// Puts the row-number column, the titles and the widths (or, for a table
// shown without decoding, its untitled columns).
void setupColumns(const Table& table, views::Grid& grid);

// Fills rows 1..count (row k + 1 = record k) and keeps each record's
// LoadSnapshot: its text slots and the bits the table keeps.
void loadTable(const Table& table, container::SaveTables& tables, views::Grid& grid);

// Rebuilds every record whose number column 0 of a row names, whatever the
// rows' order, from the row's cells and the record's snapshot. A row whose
// number is missing or outside the table belongs to no record and is
// skipped. Fields are written in record order, texts through the pool.
void storeTable(const Table& table, container::SaveTables& tables, const views::Grid& grid);

// Writes one row of cells into a record: the bits of each word the table
// keeps start as `kept` (one entry a word, or none), every column adds its
// share, then the table completes the record. `writeText(textIndex,
// position, text)` stores a text column's cell and returns its pointer.
void encodeRecord(const Table& table, const RowCells& cells, std::span<std::uint8_t> record, std::size_t recordPosition,
                  const References& references, std::span<const std::uint32_t> kept, const TextWriter& writeText);

// The edit check of a cell holding `before` into which `text` was typed:
// the column's cell kind and bounds, then the table's own rule. The row
// numbers are never edited.
views::CheckOutcome checkCell(const Table& table, const views::CheckContext& context, const views::Grid& grid, int row,
                              int column, const std::string& before, const std::string& text);

// Whether checkCell would keep a cell's own text as it stands (neither put
// back nor changed), told from the number the cell holds where its
// column's kind and bounds decide, so that a whole save can be checked
// without making the text of every cell.
bool checkKeepsCell(const Table& table, const views::CheckContext& context, const views::Grid& grid, int row,
                    int column);

// Bounds of column 1.. as the check applies them in the open file; never
// above the largest value the column shows.
struct ColumnBounds {
  std::int64_t minimum = 0, maximum = 0;
};
ColumnBounds boundsOf(const Table& table, int column, const views::CheckContext& context);

// Names the columns stored in a record byte for messages such as verify's
// (titles joined by "/", "" for bits no column shows), or the table's own
// description.
std::string describeByte(const Table& table, std::size_t offsetInRecord);
// The titles alone, for a table's own description to build on.
std::string columnTitlesOfByte(const Table& table, std::size_t offsetInRecord);

// How a title click sorts grid column `column` (0: the row numbers): the
// columns that show text (texts and colours) as text in the table's
// `textOrder`, every other column, and every column of a table shown
// without decoding, by number.
views::SortKey sortKeyOf(const Table& table, int column);

// The mask of the bits of each record word the table keeps from the file.
std::vector<std::uint32_t> keptMasks(const Table& table, std::size_t words);
// The bits of each record word some column shows.
std::vector<std::uint32_t> coveredBits(const Table& table, std::size_t words);

}  // namespace tables
