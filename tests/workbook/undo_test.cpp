// Undo and redo over the batches the workbook returns: every kind of change
// is taken back to exactly the cells and saved bytes before it, and redone
// to exactly those after it, without running the checks again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "container/table_directory.h"
#include "sample/sample_save.h"
#include "support/grid_cells.h"
#include "support/small_sample.h"
#include "workbook/grid_backdoor.h"
#include "workbook/workbook.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlayers = 1;      // "球员"
constexpr int kColleges = 9;     // "大学"
constexpr int kLastName = 1;     // text column of the player pages
constexpr int kBirthYear = 19;   // integer column 1..4095
constexpr int kDraftYear = 26;   // 1947..2155
constexpr int kDraftRound = 27;  // 0..15

using Cells = test_support::GridCells;
using test_support::gridCells;

struct UndoCase {
  const char* name;
  int page;
  // Makes the change and returns its batch; false when the change should
  // record nothing.
  std::function<workbook::EditBatch(workbook::Workbook&)> change;
  bool recordsSomething = true;
};

std::ostream& operator<<(std::ostream& out, const UndoCase& c) { return out << c.name; }

workbook::EditBatch typedEdit(workbook::Workbook& book) { return book.editCell(kPlayers, 2, kBirthYear, "1984").batch; }

workbook::EditBatch putBackEdit(workbook::Workbook& book) {
  // A word in a number column is refused and the cell keeps its text.
  return book.editCell(kPlayers, 2, kBirthYear, "nineteen").batch;
}

workbook::EditBatch blockPaste(workbook::Workbook& book) {
  book.setCursor(kPlayers, 1, kDraftYear);
  // 99 is beyond the round's bounds and stays as it was.
  return book.pasteClipboard(kPlayers, "1999\t3\n2001\t99\n2002\t4\n").value();
}

workbook::EditBatch deleteBlock(workbook::Workbook& book) {
  book.setSelection(kPlayers, 1, kLastName, 3, kLastName + 1);
  return book.deleteCells(kPlayers).value();
}

workbook::EditBatch rowPaste(workbook::Workbook& book) {
  book.setSelection(kPlayers, 1, 1, 1, 1);
  const std::string row = book.copyRows(kPlayers).value();
  book.setCursor(kPlayers, 3, 5);
  return book.pasteRows(kPlayers, row).value();
}

workbook::EditBatch sortByName(workbook::Workbook& book) { return book.sortByColumn(kPlayers, kLastName).value(); }

workbook::EditBatch importCells(workbook::Workbook& book) {
  workbook::EditBatch batch = book.editCell(kColleges, 1, 1, "新大学").batch;
  workbook::append(batch, book.editCell(kColleges, 2, 1, "另一所").batch);
  workbook::append(batch, book.editCell(kColleges, 1, 1, "改名大学").batch);  // the same cell twice
  return batch;
}

class Undo : public testing::TestWithParam<UndoCase> {
 protected:
  void SetUp() override {
    roster_.emplace("undo_" + std::string(GetParam().name));
    ASSERT_TRUE(roster_->written());
    path_ = roster_->path();
    ASSERT_TRUE(book_.open(path_).ok());
  }

  container::Bytes saved() {
    container::Bytes bytes;
    EXPECT_TRUE(book_.rebuildInMemory(bytes).ok());
    return bytes;
  }

  std::optional<test_support::SmallSampleRoster> roster_;
  std::string path_;
  workbook::Workbook book_;
};

TEST_P(Undo, TakesBackExactlyTheCellsAndBytesBeforeAndRedoesThoseAfter) {
  const UndoCase& c = GetParam();
  const Cells cellsBefore = gridCells(book_.grid(c.page));
  const container::Bytes bytesBefore = saved();

  const workbook::EditBatch batch = c.change(book_);
  EXPECT_EQ(batch.page, c.page);
  const Cells cellsAfter = gridCells(book_.grid(c.page));
  const container::Bytes bytesAfter = saved();
  if (!c.recordsSomething) {
    EXPECT_TRUE(batch.empty());
    EXPECT_EQ(cellsAfter, cellsBefore);
    return;
  }
  ASSERT_FALSE(batch.empty());
  ASSERT_NE(cellsAfter, cellsBefore);
  for (const workbook::CellEdit& edit : batch.cells) EXPECT_NE(edit.before, edit.after);

  std::vector<workbook::CellChange> announced;
  book_.addChangeListener([&](const workbook::CellChange& change) { announced.push_back(change); });
  workbook::GridBackdoor::markSaved(book_);
  book_.undo(batch);
  EXPECT_EQ(gridCells(book_.grid(c.page)), cellsBefore);
  EXPECT_EQ(saved(), bytesBefore);
  EXPECT_FALSE(announced.empty());
  EXPECT_EQ(book_.modified(), !batch.cells.empty()) << "rows moved by a sort change no record";

  book_.redo(batch);
  EXPECT_EQ(gridCells(book_.grid(c.page)), cellsAfter);
  EXPECT_EQ(saved(), bytesAfter);
  book_.undo(batch);
  EXPECT_EQ(gridCells(book_.grid(c.page)), cellsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    EveryChange, Undo,
    testing::Values(UndoCase{"TypedEdit", kPlayers, typedEdit}, UndoCase{"PutBackEdit", kPlayers, putBackEdit, false},
                    UndoCase{"BlockPaste", kPlayers, blockPaste}, UndoCase{"Delete", kPlayers, deleteBlock},
                    UndoCase{"RowPaste", kPlayers, rowPaste}, UndoCase{"Sort", kPlayers, sortByName},
                    UndoCase{"Import", kColleges, importCells}),
    [](const testing::TestParamInfo<UndoCase>& param) { return std::string(param.param.name); });

class UndoDetails : public testing::Test {
 protected:
  void SetUp() override {
    // One file a test and a run: ctest runs these tests side by side.
    path_ = (fs::path(testing::TempDir()) /
             ("undo_details_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".ROS"))
                .string();
    sample::SampleOptions options;
    options.scale = sample::Scale::Small;
    ASSERT_TRUE(sample::writeSampleFile(path_, options).ok());
    ASSERT_TRUE(book_.open(path_).ok());
  }
  void TearDown() override { fs::remove(path_); }
  std::string path_;
  workbook::Workbook book_;
};

// Undo restores the texts as they were, even ones no check would accept
// now, and redo does not run the checks either.
TEST_F(UndoDetails, PutsTextsBackWithoutCheckingThem) {
  workbook::EditBatch batch;
  batch.page = kPlayers;
  batch.cells.push_back({1, kDraftRound, "99", "3"});
  book_.redo(batch);
  EXPECT_EQ(book_.grid(kPlayers).cell(1, kDraftRound), "3");
  book_.undo(batch);
  EXPECT_EQ(book_.grid(kPlayers).cell(1, kDraftRound), "99");
}

TEST_F(UndoDetails, MovesTheCursorToTheChangedCells) {
  book_.setCursor(kPlayers, 1, kDraftYear);
  const workbook::EditBatch batch = book_.pasteClipboard(kPlayers, "1999\t3\n2001\t4\n").value();
  book_.setCursor(kPlayers, 5, 5);
  book_.undo(batch);
  const views::Grid& grid = book_.grid(kPlayers);
  EXPECT_EQ(grid.cursorRow(), 1);
  EXPECT_EQ(grid.cursorColumn(), kDraftYear);
  EXPECT_EQ(grid.selection().lastRow, 2);
  EXPECT_EQ(grid.selection().lastColumn, kDraftRound);
}

// The file is modified exactly while its cells differ from the saved
// state: undoing back to it clears the flag, redoing away sets it again,
// and neither a sort nor an edit the check put back changes it.
TEST_F(UndoDetails, ModifiedFollowsTheCellsBackAndForth) {
  EXPECT_FALSE(book_.modified());
  const workbook::EditBatch first = book_.editCell(kPlayers, 2, kBirthYear, "1984").batch;
  EXPECT_TRUE(book_.modified());
  book_.undo(first);
  EXPECT_FALSE(book_.modified()) << "back to the cells as opened";
  book_.redo(first);
  EXPECT_TRUE(book_.modified());

  workbook::SaveOptions withoutBackup;
  withoutBackup.backup = false;
  ASSERT_TRUE(book_.save(withoutBackup).ok());
  EXPECT_FALSE(book_.modified());
  const auto sorted = book_.sortByColumn(kPlayers, kBirthYear);
  ASSERT_TRUE(sorted.has_value());
  EXPECT_FALSE(book_.modified()) << "rows moved whole";
  EXPECT_TRUE(book_.editCell(kPlayers, 2, kBirthYear, "nineteen").batch.cells.empty());
  EXPECT_FALSE(book_.modified()) << "the check put the text back";

  book_.undo(*sorted);
  book_.undo(first);
  EXPECT_TRUE(book_.modified()) << "before the saved state";
  book_.redo(first);
  EXPECT_FALSE(book_.modified()) << "the saved state again";
}

// A text typed back to what the cell held changes nothing and records
// nothing, even though the edit went through the check.
TEST_F(UndoDetails, AnEditEndingWithTheSameTextRecordsNothing) {
  const std::string held = book_.grid(kPlayers).cell(2, kLastName);
  const workbook::EditOutcome outcome = book_.editCell(kPlayers, 2, kLastName, held);
  EXPECT_EQ(outcome.result, views::CheckResult::Accepted);
  EXPECT_TRUE(outcome.batch.empty());
}

TEST_F(UndoDetails, ASortThatMovesNoRowRecordsNothing) {
  const int rows = book_.grid(kPlayers).rowCount() - 1;
  for (int r = 1; r <= rows; ++r) book_.editCell(kPlayers, r, kBirthYear, "1980");
  // Equal keys: the first (descending) sort reverses the rows, the next
  // (ascending) one keeps them where they are.
  const auto reversed = book_.sortByColumn(kPlayers, kBirthYear);
  ASSERT_TRUE(reversed.has_value());
  EXPECT_EQ(reversed->rowOrder.size(), static_cast<std::size_t>(rows));
  const auto kept = book_.sortByColumn(kPlayers, kBirthYear);
  ASSERT_TRUE(kept.has_value());
  EXPECT_TRUE(kept->empty());
  book_.undo(*reversed);
  EXPECT_EQ(book_.grid(kPlayers).cell(1, 0), "0");
}

}  // namespace
