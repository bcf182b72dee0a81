#include "edits/page_columns.h"

#include "tables/titles.h"

namespace edits {

namespace {

// A column's values are numbers when its edit rule reads them as numbers;
// a column without a rule goes by what its field stores.
ValueKind kindOf(const tables::Column& column) {
  if (column.checked) {
    if (tables::isTextual(column.cell)) return ValueKind::Text;
    return column.cell == views::CellKind::Integer ? ValueKind::Integer : ValueKind::Real;
  }
  if (tables::isTextual(column.kind)) return ValueKind::Text;
  return column.kind == tables::FieldKind::Real || column.kind == tables::FieldKind::Rating ? ValueKind::Real
                                                                                            : ValueKind::Integer;
}

}  // namespace

const ColumnInfo* PageColumns::find(std::string_view title) const {
  if (columns.empty()) return nullptr;
  if (tables::isRowNumberTitle(title)) return &columns.front();
  const std::optional<int> column = table ? tables::columnTitled(*table, title) : std::nullopt;
  // A page shown without decoding lists its row numbers alone.
  if (!column || static_cast<std::size_t>(*column) >= columns.size()) return nullptr;
  return &at(*column);
}

PageColumns pageColumns(const workbook::Workbook& book, int page) {
  PageColumns result;
  result.page = page;
  const views::Grid& grid = book.grid(page);
  const tables::Table* table = book.tableOf(page);
  const bool decoded = table && table->decoded();
  if (decoded) result.table = table;
  const int count = decoded ? grid.columnCount() : std::min(grid.columnCount(), 1);
  for (int c = 0; c < count; ++c) {
    ColumnInfo info;
    info.column = c;
    // Pages shown without decoding have no title row of their own.
    info.title = c == 0 ? std::string(tables::kRowNumberTitle) : grid.cell(0, c);
    if (c == 0) {
      info.kind = ValueKind::Integer;
      info.titleEn = std::string(tables::rowNumberTitle(tables::TitleLanguage::English));
    } else if (static_cast<std::size_t>(c) <= table->columns.size()) {
      info.kind = kindOf(table->columns[static_cast<std::size_t>(c - 1)]);
      info.titleEn = std::string(table->columns[static_cast<std::size_t>(c - 1)].titleEn);
      info.editable = book.editable(page);
    }
    result.columns.push_back(std::move(info));
  }
  return result;
}

}  // namespace edits
