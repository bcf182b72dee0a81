#include <algorithm>
#include <array>

#include "players/player_columns.h"
#include "players/player_fields.h"
#include "players/player_table.h"

namespace players {

namespace {

constexpr int kShownWidth = 80;
constexpr int kFreeThrowColumn = 289;

// Free-throw animations the game cannot play.
constexpr std::array<long long, 11> kRefusedFreeThrows{3, 15, 17, 29, 53, 56, 60, 111, 133, 134, 143};

}  // namespace

void setupPlayerColumns(views::Grid& grid) {
  grid.setColumnCount(kPlayerGridColumns);
  views::setupRowNumberColumn(grid);
  for (const PlayerColumn& column : playerColumns()) {
    grid.setCell(0, column.number, std::string(column.title));
    grid.setColumnWidth(column.number, kShownWidth);
  }
}

void applyPlayerFilter(views::Grid& grid, int group, bool shown) {
  for (const ColumnGroup& g : playerColumnGroups()) {
    if (g.number != group) continue;
    for (int column = g.firstColumn; column < g.firstColumn + g.count; ++column) {
      grid.setColumnWidth(column, shown ? kShownWidth : 0);
    }
  }
}

views::CheckOutcome checkPlayerCell(views::Grid& grid, int row, int column, const std::string& text) {
  using views::CellKind;
  if (column == 0) {
    // The record index: rows are written back through it, so it never changes.
    grid.setCell(row, column, grid.textBeforeEdit);
    return {grid.textBeforeEdit, views::CheckResult::PutBack};
  }
  if (column < 1 || column > kPlayerColumnCount) return views::keepCellText(grid, row, column, text);
  const PlayerColumn& c = playerColumn(column);
  switch (c.kind) {
    case FieldKind::Text:
      return views::keepCellText(grid, row, column, text);
    case FieldKind::Float:
      return views::checkCellValue(grid, row, column, CellKind::PositiveReal, text, c.maximum, c.minimum);
    case FieldKind::HexColour:
      return views::checkCellValue(grid, row, column, CellKind::Colour, text, c.maximum, c.minimum);
    case FieldKind::Rating:
      return views::checkCellValue(grid, row, column, CellKind::BoundedReal, text, c.maximum, c.minimum);
    default:
      break;
  }
  views::CheckOutcome outcome = views::checkCellValue(grid, row, column, CellKind::Integer, text, c.maximum, c.minimum);
  if (column == kFreeThrowColumn && std::find(kRefusedFreeThrows.begin(), kRefusedFreeThrows.end(),
                                              cellInteger(outcome.text)) != kRefusedFreeThrows.end()) {
    outcome = {grid.textBeforeEdit, views::CheckResult::PutBack};
    grid.setCell(row, column, outcome.text);
  }
  return outcome;
}

}  // namespace players
