// The grid commands through the workbook, on sample saves: the row paste
// is checked and marks the file modified, sorting never changes which record
// a row is saved into, and the sort direction alternates per page and column.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "container/table_directory.h"
#include "players/player_columns.h"
#include "sample/sample_save.h"
#include "support/grid_cells.h"
#include "support/small_sample.h"
#include "workbook/grid_backdoor.h"
#include "workbook/workbook.h"

namespace {

constexpr int kPlayers = 1;      // "球员"
constexpr int kBirthYear = 19;   // integer column 1..4095 on the player pages
constexpr int kDraftYear = 26;   // draft year, 1947..2155
constexpr int kDraftRound = 27;  // 0..15
constexpr int kArenas = 7;       // a page without a table check

using Rows = test_support::GridCells;

// The rows below the titles.
Rows dataRows(const views::Grid& grid) { return test_support::gridCells(grid, 1); }

// Cells split at TAB, the way the row copy writes them.
std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

std::string joined(const std::vector<std::string>& cells) {
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
  return out;
}

class EditingThroughWorkbook : public testing::Test {
 protected:
  void SetUp() override {
    roster_.emplace("editing_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    ASSERT_TRUE(roster_->written());
    path_ = roster_->path();
    ASSERT_TRUE(book_.open(path_).ok());
  }

  void saveAndReopen(workbook::Workbook& reopened) {
    workbook::SaveOptions options;
    options.backup = false;
    const workbook::SaveResult saved = book_.save(options);
    ASSERT_TRUE(saved.ok()) << saved.status.message();
    ASSERT_TRUE(reopened.open(path_).ok());
  }

  std::optional<test_support::SmallSampleRoster> roster_;
  std::string path_;
  workbook::Workbook book_;
};

TEST_F(EditingThroughWorkbook, RowPasteKeepsOldTextForRefusedValuesAndMarksTheFileModified) {
  const views::Grid& grid = book_.grid(kPlayers);
  ASSERT_GE(grid.rowCount(), 4);
  const Rows before = dataRows(grid);
  book_.setSelection(kPlayers, 2, 5, 2, 5);
  std::vector<std::string> copied = cellsOf(book_.copyRows(kPlayers).value());
  ASSERT_EQ(copied.size(), static_cast<std::size_t>(grid.columnCount() - 1));
  copied[kDraftYear - 1] = "0";        // would overflow the draft year's byte
  copied[kDraftRound - 1] = "second";  // a word in a number column
  ASSERT_FALSE(book_.modified());

  book_.setCursor(kPlayers, 3, 7);
  std::vector<workbook::CellChange> announced;
  book_.setChangeListener([&](const workbook::CellChange& change) { announced.push_back(change); });
  const auto change = book_.pasteRows(kPlayers, joined(copied));
  ASSERT_TRUE(change.has_value());
  EXPECT_TRUE(book_.modified());
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].firstRow, 3);
  EXPECT_EQ(announced[0].firstColumn, 1);

  // Each value lands as if it had been typed into its cell (an empty cell
  // travels as one space, which the row paste trims away).
  workbook::Workbook typed;
  ASSERT_TRUE(typed.open(path_).ok());
  for (int c = 1; c < grid.columnCount(); ++c) {
    const std::string& value = copied[static_cast<std::size_t>(c - 1)];
    typed.editCell(kPlayers, 3, c, value == " " ? std::string() : value);
  }
  EXPECT_EQ(dataRows(grid)[2], dataRows(typed.grid(kPlayers))[2]);
  EXPECT_EQ(grid.cell(3, kDraftYear), before[2][kDraftYear]);
  EXPECT_EQ(grid.cell(3, kDraftRound), before[2][kDraftRound]);
  EXPECT_EQ(grid.cell(3, 1), before[1][1]);
  EXPECT_EQ(grid.cell(3, kBirthYear), before[1][kBirthYear]);
  EXPECT_EQ(grid.cell(3, 0), before[2][0]);  // the row keeps its record

  workbook::Workbook reopened;
  saveAndReopen(reopened);
  EXPECT_EQ(dataRows(reopened.grid(kPlayers))[2], dataRows(grid)[2]);
}

TEST_F(EditingThroughWorkbook, EveryPageSavesItsRowsIntoTheirOwnRecordsAfterASort) {
  std::vector<int> sorted;
  std::vector<Rows> loadOrder(container::kPageCount + 1);
  for (int page = 1; page <= container::kPageCount; ++page) {
    if (!book_.editable(page) || book_.grid(page).rowCount() < 3 || book_.grid(page).columnCount() < 2) continue;
    loadOrder[static_cast<std::size_t>(page)] = dataRows(book_.grid(page));
    // Sort by the last column, then by column 1: the first sort is
    // descending, which reverses the rows whenever the keys differ.
    ASSERT_TRUE(book_.sortByColumn(page, book_.grid(page).columnCount() - 1));
    ASSERT_TRUE(book_.sortByColumn(page, 1));
    sorted.push_back(page);
  }
  EXPECT_EQ(sorted.size(), 22u);  // every page that takes edits
  // An edit after the sort lands in the record of its row.
  const views::Grid& players = book_.grid(kPlayers);
  const int editedRow = 2;
  const auto editedRecord = static_cast<std::size_t>(std::stoi(players.cell(editedRow, 0)));
  book_.editCell(kPlayers, editedRow, kBirthYear, "1984");
  loadOrder[kPlayers][editedRecord][kBirthYear] = "1984";

  workbook::Workbook reopened;
  saveAndReopen(reopened);
  for (int page : sorted) {
    EXPECT_EQ(dataRows(reopened.grid(page)), loadOrder[static_cast<std::size_t>(page)]) << "page " << page;
  }
}

// The row of a record wherever a sort put it (0 for none).
int rowOfRecord(const views::Grid& grid, int record) {
  for (int r = 1; r < grid.rowCount(); ++r)
    if (grid.cell(r, 0) == std::to_string(record)) return r;
  return 0;
}

// The same edits by record: a new text in the page's first text column for
// the first two records (new texts are appended to the string pool in the
// order they are written), and on the player pages the free-agent flag of
// the first three (the free-agent list holds them in the order written).
void editFirstRecords(workbook::Workbook& book, int page) {
  const tables::Table* table = book.tableOf(page);
  const auto text = std::find_if(table->columns.begin(), table->columns.end(),
                                 [](const tables::Column& c) { return c.kind == tables::FieldKind::Text; });
  const views::Grid& grid = book.grid(page);
  for (int record = 0; record < 3; ++record) {
    const int row = rowOfRecord(grid, record);
    if (row == 0) continue;  // a table of two records
    if (text != table->columns.end() && record < 2) {
      const int column = static_cast<int>(text - table->columns.begin()) + 1;
      book.editCell(page, row, column, "Qz" + std::to_string(page) + "r" + std::to_string(record));
    }
    if (page == kPlayers) book.editCell(page, row, players::kFreeAgentColumn, "1");
  }
}

// A sort moves rows on screen only: every writer (records, new texts, the
// free-agent list) works in record order, so the sorted page saves the same
// bytes as the unsorted one, and the saved file verifies identical.
TEST_F(EditingThroughWorkbook, EverySortedPageSavesTheBytesOfTheUnsortedOne) {
  int pages = 0;
  for (int page = 1; page <= container::kPageCount; ++page) {
    if (!book_.editable(page) || book_.grid(page).rowCount() < 3) continue;
    workbook::Workbook plain, sorted;
    ASSERT_TRUE(plain.open(path_).ok());
    ASSERT_TRUE(sorted.open(path_).ok());
    // Column 0 sorts descending first: the records stand in reverse.
    ASSERT_TRUE(sorted.sortByColumn(page, 0));
    ASSERT_EQ(sorted.grid(page).cell(1, 0), std::to_string(sorted.grid(page).rowCount() - 2)) << "page " << page;
    editFirstRecords(plain, page);
    editFirstRecords(sorted, page);
    container::Bytes plainImage, sortedImage;
    ASSERT_TRUE(plain.rebuildInMemory(plainImage).ok());
    ASSERT_TRUE(sorted.rebuildInMemory(sortedImage).ok());
    EXPECT_TRUE(plainImage == sortedImage)
        << "page " << page << " (" << container::infoOf(container::tableOfPage(page)).slug << ")";

    const std::string out = path_ + ".sorted" + std::to_string(page) + ".ROS";
    workbook::SaveOptions options;
    options.backup = false;
    ASSERT_TRUE(sorted.saveAs(out, options).ok());
    workbook::Workbook reread;
    ASSERT_TRUE(reread.open(out).ok());
    container::Bytes rebuilt;
    ASSERT_TRUE(reread.rebuildInMemory(rebuilt).ok());
    EXPECT_TRUE(rebuilt == reread.image().bytes) << "page " << page << ": the saved file does not verify identical";
    ++pages;
  }
  EXPECT_EQ(pages, 22);
}

// A row the window's filter hides takes no typed edit; shown again, it does.
TEST_F(EditingThroughWorkbook, AHiddenRowTakesNoTypedEdit) {
  const views::Grid& grid = book_.grid(kPlayers);
  const std::string before = grid.cell(2, kBirthYear);
  book_.setRowHidden(kPlayers, 2, true);
  const workbook::EditOutcome refused = book_.editCell(kPlayers, 2, kBirthYear, "1984");
  EXPECT_EQ(refused.result, views::CheckResult::PutBack);
  EXPECT_TRUE(refused.batch.cells.empty());
  EXPECT_EQ(grid.cell(2, kBirthYear), before);
  EXPECT_FALSE(book_.modified());
  book_.setRowHidden(kPlayers, 2, false);
  book_.editCell(kPlayers, 2, kBirthYear, "1984");
  EXPECT_EQ(grid.cell(2, kBirthYear), "1984");
}

TEST_F(EditingThroughWorkbook, FirstSortOfAColumnIsDescendingThenItAlternates) {
  const views::Grid& grid = book_.grid(kPlayers);
  for (int r = 1; r < grid.rowCount(); ++r)
    book_.editCell(kPlayers, r, kBirthYear, std::to_string(1970 + (r * 7) % 11));
  workbook::GridBackdoor::markSaved(book_);
  std::vector<int> years;
  for (int r = 1; r < grid.rowCount(); ++r) years.push_back(std::stoi(grid.cell(r, kBirthYear)));
  const int highest = *std::max_element(years.begin(), years.end());
  const int lowest = *std::min_element(years.begin(), years.end());

  ASSERT_TRUE(book_.sortByColumn(kPlayers, kBirthYear));
  EXPECT_EQ(std::stoi(grid.cell(1, kBirthYear)), highest);
  ASSERT_TRUE(book_.sortByColumn(kPlayers, kBirthYear));
  EXPECT_EQ(std::stoi(grid.cell(1, kBirthYear)), lowest);
  // Column 0 has its own direction: descending first, then back to load order.
  ASSERT_TRUE(book_.sortByColumn(kPlayers, 0));
  EXPECT_EQ(grid.cell(1, 0), std::to_string(grid.rowCount() - 2));
  ASSERT_TRUE(book_.sortByColumn(kPlayers, 0));
  EXPECT_EQ(grid.cell(1, 0), "0");
  // The direction outlives the file: after opening it again the birth
  // years sort descending, then ascending, as before.
  ASSERT_TRUE(book_.open(path_).ok());
  std::vector<int> loaded;
  for (int r = 1; r < grid.rowCount(); ++r) loaded.push_back(std::stoi(grid.cell(r, kBirthYear)));
  ASSERT_NE(*std::max_element(loaded.begin(), loaded.end()), *std::min_element(loaded.begin(), loaded.end()));
  ASSERT_TRUE(book_.sortByColumn(kPlayers, kBirthYear));
  EXPECT_EQ(std::stoi(grid.cell(1, kBirthYear)), *std::max_element(loaded.begin(), loaded.end()));
  ASSERT_TRUE(book_.sortByColumn(kPlayers, kBirthYear));
  EXPECT_EQ(std::stoi(grid.cell(1, kBirthYear)), *std::min_element(loaded.begin(), loaded.end()));
  // Another page starts descending too.
  const views::Grid& other = book_.grid(2);
  ASSERT_TRUE(book_.sortByColumn(2, 0));
  EXPECT_EQ(other.cell(1, 0), std::to_string(other.rowCount() - 2));
  EXPECT_FALSE(book_.modified());
}

TEST_F(EditingThroughWorkbook, NameSortOnPlayerPagesIgnoresCase) {
  const views::Grid& grid = book_.grid(kPlayers);
  ASSERT_GE(grid.rowCount(), 4);
  book_.editCell(kPlayers, 1, 1, "smith");
  book_.editCell(kPlayers, 2, 1, "Zed");
  book_.editCell(kPlayers, 3, 1, "Smith");
  for (int r = 4; r < grid.rowCount(); ++r) book_.editCell(kPlayers, r, 1, "adam");
  ASSERT_TRUE(book_.sortByColumn(kPlayers, 1));  // descending
  EXPECT_EQ(grid.cell(1, 1), "Zed");
  EXPECT_TRUE((grid.cell(2, 1) == "smith" && grid.cell(3, 1) == "Smith") ||
              (grid.cell(2, 1) == "Smith" && grid.cell(3, 1) == "smith"));
}

TEST_F(EditingThroughWorkbook, PagesWithoutATableCheckTakeNoPasteAndNoSort) {
  const views::Grid& grid = book_.grid(kArenas);
  ASSERT_GE(grid.rowCount(), 2);
  book_.setCursor(kArenas, 1, 1);
  const Rows before = dataRows(grid);
  EXPECT_FALSE(book_.pasteClipboard(kArenas, "5").has_value());
  EXPECT_FALSE(book_.pasteRows(kArenas, "5").has_value());
  EXPECT_FALSE(book_.deleteCells(kArenas).has_value());
  EXPECT_FALSE(book_.sortByColumn(kArenas, 0));
  EXPECT_EQ(dataRows(grid), before);
  EXPECT_FALSE(book_.modified());
}

// A page that is only shown takes no edit of any kind, and says nothing.
TEST_F(EditingThroughWorkbook, AReadOnlyPageTakesNoEditAndAnnouncesNothing) {
  int announced = 0;
  book_.setChangeListener([&](const workbook::CellChange&) { ++announced; });
  const views::Grid& grid = book_.grid(kArenas);
  ASSERT_FALSE(workbook::Workbook::editable(kArenas));
  book_.setCursor(kArenas, 1, 1);
  const Rows before = dataRows(grid);
  const std::string cell = grid.cell(1, 1);
  EXPECT_FALSE(book_.pasteGridText(kArenas, "5").has_value());
  EXPECT_FALSE(book_.editCells(kArenas, {{1, 1, "5"}, {2, 1, "6"}}).has_value());
  const workbook::EditOutcome typed = book_.editCell(kArenas, 1, 1, cell + "5");
  EXPECT_EQ(typed.result, views::CheckResult::PutBack);
  EXPECT_EQ(typed.text, cell);
  EXPECT_TRUE(typed.batch.cells.empty());
  EXPECT_EQ(dataRows(grid), before);
  EXPECT_FALSE(book_.modified());
  EXPECT_EQ(announced, 0);
}

// Row 0 holds the titles and column 0 the record numbers that map rows to
// records: no edit writes them, and an edit that wrote nothing says nothing.
TEST_F(EditingThroughWorkbook, TitleRowAndRecordNumbersAreNeverWritten) {
  int announced = 0;
  book_.setChangeListener([&](const workbook::CellChange&) { ++announced; });
  const views::Grid& grid = book_.grid(kPlayers);
  const Rows before = test_support::gridCells(grid, 0);
  const std::string title = grid.cell(0, kBirthYear);
  const workbook::EditOutcome typed = book_.editCell(kPlayers, 0, kBirthYear, "1990");
  EXPECT_EQ(typed.result, views::CheckResult::PutBack);
  EXPECT_EQ(typed.text, title);
  EXPECT_TRUE(typed.batch.cells.empty());
  EXPECT_TRUE(book_.editCell(kPlayers, 1, 0, "77").batch.cells.empty());
  EXPECT_FALSE(book_.editCells(kPlayers, {{0, kBirthYear, "1990"}, {1, 0, "77"}, {1, 9999, "1"}}).has_value());
  EXPECT_FALSE(book_.editCells(kPlayers, {}).has_value());
  book_.setCursor(kPlayers, 0, kBirthYear);
  book_.pasteClipboard(kPlayers, "1990");
  book_.pasteGridText(kPlayers, "1990");
  EXPECT_EQ(test_support::gridCells(grid, 0), before);
  EXPECT_FALSE(book_.modified());
  EXPECT_EQ(announced, 0);
}

TEST_F(EditingThroughWorkbook, CopyOfNoPageOrOutsideTheGridGivesNothing) {
  for (const int page : {0, -1, container::kPageCount + 1}) {
    EXPECT_FALSE(book_.copySelection(page).has_value()) << page;
    EXPECT_FALSE(book_.copyRows(page).has_value()) << page;
  }
  const views::Grid& grid = book_.grid(kPlayers);
  book_.setCursor(kPlayers, grid.rowCount() + 5, 1);
  EXPECT_FALSE(book_.copySelection(kPlayers).has_value());
  book_.setCursor(kPlayers, 1, grid.columnCount() + 5);
  EXPECT_FALSE(book_.copySelection(kPlayers).has_value());
  // Inside the grid the same call copies the cell.
  book_.setCursor(kPlayers, 1, kBirthYear);
  EXPECT_EQ(book_.copySelection(kPlayers), grid.cell(1, kBirthYear));
}

TEST_F(EditingThroughWorkbook, ClipboardPasteAndDeleteGoThroughTheChecksAndAnnounceTheBlock) {
  std::vector<workbook::CellChange> announced;
  book_.setChangeListener([&](const workbook::CellChange& change) { announced.push_back(change); });
  const views::Grid& grid = book_.grid(kPlayers);
  const std::string oldRound = grid.cell(2, kDraftRound);
  book_.setCursor(kPlayers, 1, kDraftYear);
  const auto change = book_.pasteClipboard(kPlayers, "1999\t3\n2001\t99\n");
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(grid.cell(1, kDraftYear), "1999");
  EXPECT_EQ(grid.cell(1, kDraftRound), "3");
  EXPECT_EQ(grid.cell(2, kDraftYear), "2001");
  EXPECT_EQ(grid.cell(2, kDraftRound), oldRound);  // 99 is beyond 15
  EXPECT_TRUE(book_.modified());
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].page, kPlayers);
  EXPECT_EQ(announced[0].firstRow, 1);
  EXPECT_EQ(announced[0].lastRow, 2);
  EXPECT_EQ(announced[0].firstColumn, kDraftYear);
  EXPECT_EQ(announced[0].lastColumn, kDraftRound);

  book_.setSelection(kPlayers, 1, kDraftYear, 1, kDraftRound);
  EXPECT_EQ(book_.copySelection(kPlayers), "1999\t3");
  workbook::GridBackdoor::markSaved(book_);
  ASSERT_TRUE(book_.deleteCells(kPlayers).has_value());
  EXPECT_EQ(grid.cell(1, kDraftYear), "1999");  // an emptied number keeps its value
  EXPECT_FALSE(book_.modified()) << "the checks kept every cell as it was";
}

}  // namespace
