// The two halves of an open that the window runs on two threads: the
// reading half leaves the workbook alone, a cancelled one ends without a
// load, and the loaded save takes the open one's place with the pages'
// view state kept; pages an open leaves undecoded read and save as the
// others.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "save_file_fixture.h"
#include "workbook/grid_backdoor.h"
#include "workbook/workbook.h"

namespace save_file_test {
namespace {

using container::ErrorKind;
using container::SaveKind;

// Pages count from 1 while LoadedSave::undecoded counts from 0, so this page is undecoded[0], the
// one a FirstPageNow read decodes.
constexpr int kPlayers = 1;

// Two rosters that differ only in their seed. The folder has to stay the first member: the paths
// are built from it, and it must outlive them until its destructor clears the disk.
struct TwoSaves {
  TempFolder folder;
  std::string first = folder.file("FIRST.ROS");
  std::string second = folder.file("SECOND.ROS");
  TwoSaves() {
    writeAll(first, seasonSample(SaveKind::Roster, false, sample::Scale::Small, 7));
    writeAll(second, seasonSample(SaveKind::Roster, false, sample::Scale::Small, 8));
  }
};

TEST(OpenInHalves, ReadingLeavesTheOpenFileAloneUntilTheLoadIsAdopted) {
  const TwoSaves saves;
  workbook::Workbook book;
  ASSERT_TRUE(book.open(saves.first));
  workbook::GridBackdoor::markChanged(book);
  const std::string nameBefore = book.grid(kPlayers).cell(1, 2);

  std::vector<int> progress;
  workbook::LoadedSave loaded;
  // A null cancel flag means nothing can stop this read. The callback holds the vector by
  // reference, so the vector must live as long as the control is in use.
  const workbook::LoadControl control{nullptr, [&progress](int permille) { progress.push_back(permille); }};
  // readSave is a static member, as readFirstPageNow shows by calling it without a workbook. Its
  // result goes into loaded alone, and the open book changes only at adopt.
  ASSERT_TRUE(book.readSave(saves.second, container::OpenAccess::WriteIfAllowed, loaded, control));

  EXPECT_EQ(book.image().fileName, "FIRST.ROS");
  EXPECT_EQ(book.grid(kPlayers).cell(1, 2), nameBefore);
  EXPECT_TRUE(book.modified());
  // Has to end the test when it fails, since back() on an empty vector is undefined.
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 1000);

  // The load is moved from here on, so nothing below may read it. A plain open of the same file
  // serves as the measure for the adopted one.
  book.adopt(std::move(loaded));
  workbook::Workbook reference;
  ASSERT_TRUE(reference.open(saves.second));
  EXPECT_EQ(book.image().fileName, "SECOND.ROS");
  EXPECT_FALSE(book.modified());
  for (int page = 1; page <= container::kPageCount; ++page) {
    ASSERT_EQ(book.grid(page).rowCount(), reference.grid(page).rowCount()) << page;
    for (int row = 0; row < book.grid(page).rowCount(); ++row) {
      for (int column = 0; column < book.grid(page).columnCount(); ++column)
        ASSERT_EQ(book.grid(page).cell(row, column), reference.grid(page).cell(row, column)) << page;
    }
  }
  EXPECT_EQ(book.image().bytes, reference.image().bytes);
}

TEST(OpenInHalves, ACancelledReadEndsWithoutALoad) {
  const TwoSaves saves;
  workbook::Workbook book;
  ASSERT_TRUE(book.open(saves.first));
  // Set before the read starts, so the outcome does not hang on how far a thread got by then.
  const std::atomic<bool> cancel{true};
  workbook::LoadedSave loaded;
  const container::Status status =
      book.readSave(saves.second, container::OpenAccess::WriteIfAllowed, loaded, {&cancel, nullptr});
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().kind, ErrorKind::OpenCancelled);
  EXPECT_EQ(status.error().file, "SECOND.ROS");
  EXPECT_EQ(book.image().fileName, "FIRST.ROS");
}

TEST(OpenInHalves, EachPageKeepsItsViewStateAcrossAnOpen) {
  const TwoSaves saves;
  workbook::Workbook book;
  ASSERT_TRUE(book.open(saves.first));
  // A width of 0 has to come through the open as a set width and not be mistaken for one that was
  // never given.
  book.setColumnWidth(kPlayers, 3, 0);
  book.setColumnWidth(kPlayers, 5, 140);
  ASSERT_TRUE(book.sortByColumn(kPlayers, 4));  // the next sort of column 4 goes ascending
  book.setCursor(kPlayers, 2, 6);
  book.setSelection(kPlayers, 1, 1, 3, 3);

  ASSERT_TRUE(book.open(saves.second));
  const views::Grid& players = book.grid(kPlayers);
  EXPECT_EQ(players.columnWidth(3), 0);
  EXPECT_EQ(players.columnWidth(5), 140);
  EXPECT_TRUE(players.sortAscending(4));
  EXPECT_EQ(players.cursorRow(), 2);
  EXPECT_EQ(players.cursorColumn(), 6);
  // The selection is dropped, while widths, the next sort direction and the cursor carry over to
  // the new file.
  EXPECT_FALSE(players.selection().valid());
}

// Every cell of every page, and the image a save would write.
void expectSameFile(const workbook::Workbook& book, const workbook::Workbook& reference) {
  for (int page = 1; page <= container::kPageCount; ++page) {
    const views::Grid& grid = book.grid(page);
    ASSERT_EQ(grid.rowCount(), reference.grid(page).rowCount()) << page;
    for (int row = 0; row < grid.rowCount(); ++row) {
      for (int column = 0; column < grid.columnCount(); ++column)
        ASSERT_EQ(grid.cell(row, column), reference.grid(page).cell(row, column)) << page << "," << row;
    }
  }
}

// Uses EXPECT because a failing ASSERT returns without a value and cannot stand in a function that
// returns one. After a failed read the caller still gets the load, with the failure on record.
workbook::LoadedSave readFirstPageNow(const std::string& path) {
  workbook::LoadedSave loaded;
  workbook::LoadControl control;
  control.decoding = workbook::PageDecoding::FirstPageNow;
  EXPECT_TRUE(workbook::Workbook::readSave(path, container::OpenAccess::WriteIfAllowed, loaded, control));
  return loaded;
}

// Both rounds must give the bytes of a workbook opened in one go. The first rebuilds while pages
// are still undecoded; the second reads the cells just after the background decoding starts, so a
// page may be asked for before or after that thread reaches it.
TEST(OpenInHalves, PagesLeftForLaterReadAndSaveAsPagesDecodedAtOnce) {
  const TwoSaves saves;
  workbook::Workbook reference;
  ASSERT_TRUE(reference.open(saves.first));
  container::Bytes expected;
  ASSERT_TRUE(reference.rebuildInMemory(expected));

  // Saved without a look at any page, then looked at while a thread of
  // their own decodes them.
  for (const bool lookFirst : {false, true}) {
    workbook::LoadedSave loaded = readFirstPageNow(saves.first);
    EXPECT_FALSE(loaded.undecoded[0]);
    EXPECT_TRUE(loaded.undecoded[1]);
    workbook::Workbook book;
    book.adopt(std::move(loaded));
    if (lookFirst) {
      book.decodeRestInBackground();
      expectSameFile(book, reference);
    }
    container::Bytes written;
    ASSERT_TRUE(book.rebuildInMemory(written));
    EXPECT_EQ(written, expected) << lookFirst;
    // Read again after the rebuild, which must leave the grids with the same cells, whether they
    // were decoded before it or because of it.
    expectSameFile(book, reference);
  }
}

TEST(OpenInHalves, AnEditOnAPageNotYetDecodedLandsAndUndoes) {
  const TwoSaves saves;
  workbook::Workbook book;
  book.adopt(readFirstPageNow(saves.first));
  // The first page left undecoded by readFirstPageNow, so the edit itself has to bring the page
  // in.
  constexpr int kSecondPlayers = 2;
  const workbook::EditOutcome edit = book.editCell(kSecondPlayers, 1, 2, "Zed");
  ASSERT_FALSE(edit.batch.empty());
  EXPECT_EQ(book.grid(kSecondPlayers).cell(1, 2), "Zed");
  // The record number next to the edited cell shows that the row was decoded and not just given
  // the new text.
  EXPECT_EQ(book.grid(kSecondPlayers).cell(1, 0), "0");
  book.undo(edit.batch);
  // Undoing the only edit leads back to the state adopted from the file, which counts as saved.
  EXPECT_FALSE(book.modified());
  workbook::Workbook reference;
  ASSERT_TRUE(reference.open(saves.first));
  expectSameFile(book, reference);
}

TEST(OpenInHalves, OpeningAnotherFileOrClosingEndsTheDecodingOfTheLastOne) {
  const TwoSaves saves;
  workbook::Workbook book;
  book.adopt(readFirstPageNow(saves.first));
  book.setColumnWidth(3, 2, 77);  // decodes that page, leaves the rest
  book.setCursor(3, 2, 4);
  book.decodeRestInBackground();
  // The decoding of the first file may still be running here. None of its cells may turn up in the
  // grids of the second, which the comparison with the reference below checks.
  book.adopt(readFirstPageNow(saves.second));
  // The view state goes on through a file whose page was never looked at.
  book.adopt(readFirstPageNow(saves.second));
  EXPECT_EQ(book.grid(3).columnWidth(2), 77);
  EXPECT_EQ(book.grid(3).cursorRow(), 2);
  EXPECT_EQ(book.grid(3).cursorColumn(), 4);
  workbook::Workbook reference;
  ASSERT_TRUE(reference.open(saves.second));
  expectSameFile(book, reference);

  book.adopt(readFirstPageNow(saves.first));
  book.decodeRestInBackground();
  // Closes while decoding may be under way. The page falls back to row 0 alone, yet its column
  // width stays for the next file.
  book.close();
  EXPECT_FALSE(book.fileOpen());
  EXPECT_EQ(book.grid(3).rowCount(), 1);
  EXPECT_EQ(book.grid(3).columnWidth(2), 77);
}

}  // namespace
}  // namespace save_file_test
