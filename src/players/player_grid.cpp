/*
 * Gives the player grids their titles and column widths, hides or shows groups of columns, and
 * decides whether an edited cell keeps its new text. All three take titles, groups, kinds and
 * bounds from the shared column descriptions, whose numbers are also the grid's column numbers.
 * Filtering touches widths alone, so storing still reads hidden cells.
 */
#include <algorithm>
#include <array>

#include "players/player_columns.h"
#include "players/player_fields.h"
#include "players/player_table.h"
#include "views/cell_number.h"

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
    // The end is exclusive: a group with firstColumn 10 and count 3 changes columns 10, 11 and 12.
    for (int column = g.firstColumn; column < g.firstColumn + g.count; ++column) {
      grid.setColumnWidth(column, shown ? kShownWidth : 0);
    }
  }
}

views::CheckOutcome checkPlayerCell(const views::CheckContext&, const views::Grid& grid, int row, int column,
                                    const std::string& text) {
  using views::CellKind;
  (void)row;
  const std::string& before = grid.textBeforeEdit;
  // The record index: rows are written back through it, so it never changes.
  if (column == 0) return {before, views::CheckResult::PutBack};
  // This range test comes before playerColumn(column), so a number outside the described columns
  // is never looked up.
  if (column < 1 || column > kPlayerColumnCount) return views::keepCellText(text);
  const PlayerColumn& c = playerColumn(column);
  switch (c.kind) {
    case FieldKind::Text:
      return views::keepCellText(text);
    case FieldKind::Float:
      return views::checkCellValue(before, CellKind::PositiveReal, text, c.maximum, c.minimum);
    case FieldKind::HexColour:
      return views::checkCellValue(before, CellKind::Colour, text, c.maximum, c.minimum);
    case FieldKind::Rating:
      return views::checkCellValue(before, CellKind::BoundedReal, text, c.maximum, c.minimum);
    default:
      break;
  }
  // Kinds without a case of their own, the free-agent flag among them, are checked as whole
  // numbers.
  const views::CheckOutcome outcome = views::checkCellValue(before, CellKind::Integer, text, c.maximum, c.minimum);
  // The test reads the text the bounds check settled on, not the typed one. An entry of 15 that
  // passes the bounds is still refused here, and the cell returns to its earlier text.
  if (column == kFreeThrowColumn && std::find(kRefusedFreeThrows.begin(), kRefusedFreeThrows.end(),
                                              views::cellInteger(outcome.text)) != kRefusedFreeThrows.end()) {
    return {before, views::CheckResult::PutBack};
  }
  return outcome;
}

}  // namespace players
