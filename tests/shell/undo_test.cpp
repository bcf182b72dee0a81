// Undo and redo through the window: every change is one step that puts
// back exactly the texts before it, the modified flag follows the history,
// and the history forgets its oldest steps within its bounds.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "sample/sample_save.h"
#include "shell/frame/edit_history.h"
#include "shell_fixture.h"
#include "support/grid_cells.h"
#include "workbook/grid_backdoor.h"

namespace shell_test {
namespace {

// Most tests drive an edit through the window's grid or actions, then compare grid texts, save
// bytes, the modified flag and the step count before and after undo and redo. The parameterized
// test runs one round trip for several kinds of change, and the tests after it cover the cursor,
// the save point, the redo branch and the keys. The last group works on a workbook and a history
// directly: there the workbook is edited first and the resulting batch is recorded afterwards, so
// that the step and byte limits can be checked with exact numbers.
constexpr int kPlayers = 1;
constexpr int kColleges = 9;

// The bytes a save would write now.
container::Bytes savedBytes(workbook::Workbook& book) {
  // Rebuilding goes into memory, so the file on disk and the saved state are left out of it. A
  // failed rebuild is reported but does not stop the test, which then compares whatever bytes came
  // back.
  container::Bytes bytes;
  EXPECT_TRUE(book.rebuildInMemory(bytes).ok());
  return bytes;
}

// Declared ahead because the case holds a pointer to one of its methods, while the class itself
// needs the finished case type for its base.
class UndoTest;

// One way of changing the players grid. The method runs on the test's own window, and the flag
// gives the expected value of both the byte comparison and the modified flag.
struct UndoCase {
  const char* name;
  void (UndoTest::*change)();
  // A sort moves rows without changing what a save writes.
  bool changesBytes;
};

// gtest finds this by argument-dependent lookup and prints the case name in messages instead of
// the struct's raw bytes.
void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.name; }

class UndoTest : public ShellTest, public ::testing::WithParamInterface<UndoCase> {
 public:
  void typedEdit() { typeIntoCell(kPlayers, 2, 1, QStringLiteral("Edited")); }
  void blockPaste() {
    // Tabs part columns and line ends part rows, so this is a block of two by two that lands on
    // rows 3 to 4, columns 1 to 2.
    QApplication::clipboard()->setText(QStringLiteral("Alpha\tBeta\nGamma\tDelta\n"));
    moveCursor(kPlayers, 3, 1);
    QTest::keyClick(view(kPlayers), Qt::Key_V, Qt::ControlModifier);
  }
  void deleteBlock() {
    moveCursor(kPlayers, 2, 1);
    // Model indexes count from 0 and grid cells from 1: (1, 0) to (3, 1) is rows 2 to 4, columns 1
    // to 2, six cells in all.
    view(kPlayers)->selectionModel()->select(
        QItemSelection(view(kPlayers)->model()->index(1, 0), view(kPlayers)->model()->index(3, 1)),
        QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(view(kPlayers), Qt::Key_Delete);
  }
  // Copies from row 1 and pastes with the cursor on row 5. The copy has to come first, as the
  // paste takes what it left.
  void rowPaste() {
    moveCursor(kPlayers, 1, 1);
    window_->editCommands().copyRowsAction()->trigger();
    moveCursor(kPlayers, 5, 3);
    window_->editCommands().pasteRowsAction()->trigger();
  }
  void sort() { clickHeader(kPlayers, 1); }

 protected:
  QAction* undo() const { return window_->editCommands().undo(); }
  QAction* redo() const { return window_->editCommands().redo(); }
};

// Runs once per kind of change. Texts and save bytes are both compared, since a sort alters the
// first and not the second.
TEST_P(UndoTest, OneStepUndoneAndRedoneExactly) {
  const UndoCase& c = GetParam();
  workbook::Workbook& book = window_->book();
  const test_support::GridCells before = test_support::gridCells(grid(kPlayers));
  const container::Bytes bytesBefore = savedBytes(book);
  EXPECT_FALSE(undo()->isEnabled());

  (this->*c.change)();
  const test_support::GridCells after = test_support::gridCells(grid(kPlayers));
  const container::Bytes bytesAfter = savedBytes(book);
  // Stops here if nothing changed, because undo would then match the earlier texts without having
  // done anything.
  ASSERT_NE(after, before) << "the change changed nothing";
  EXPECT_EQ(bytesAfter != bytesBefore, c.changesBytes);
  EXPECT_EQ(window_->history().stack().count(), 1) << "one change, one step";
  // A sort is a step that can be undone, yet it leaves the workbook unmodified.
  EXPECT_EQ(book.modified(), c.changesBytes);
  ASSERT_TRUE(undo()->isEnabled());

  // Undone from another page: the window goes back to the changed one.
  window_->tablePages()->setCurrentIndex(kColleges - 1);
  undo()->trigger();
  EXPECT_EQ(test_support::gridCells(grid(kPlayers)), before);
  EXPECT_EQ(savedBytes(book), bytesBefore);
  EXPECT_FALSE(book.modified());
  EXPECT_FALSE(undo()->isEnabled());
  // Pages count from 0 and grids from 1, so grid 1 is page 0. The test had moved to page 8 before
  // the undo.
  EXPECT_EQ(window_->tablePages()->currentIndex(), kPlayers - 1);

  ASSERT_TRUE(redo()->isEnabled());
  redo()->trigger();
  // Redo has to restore the same texts and bytes that were captured right after the change, not
  // merely something different from the start.
  EXPECT_EQ(test_support::gridCells(grid(kPlayers)), after);
  EXPECT_EQ(savedBytes(book), bytesAfter);
  EXPECT_EQ(book.modified(), c.changesBytes);
  EXPECT_FALSE(redo()->isEnabled());
}

// The last argument turns the case name into the test's suffix, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Changes, UndoTest,
                         ::testing::Values(UndoCase{"TypedEdit", &UndoTest::typedEdit, true},
                                           UndoCase{"BlockPaste", &UndoTest::blockPaste, true},
                                           UndoCase{"Del", &UndoTest::deleteBlock, true},
                                           UndoCase{"RowPaste", &UndoTest::rowPaste, true},
                                           UndoCase{"Sort", &UndoTest::sort, false}),
                         [](const ::testing::TestParamInfo<UndoCase>& param) { return param.param.name; });

// Undo puts the cursor on the cells the step changed.
TEST_F(ShellTest, UndoMovesTheCursorToTheChangedCells) {
  QApplication::clipboard()->setText(QStringLiteral("Alpha\tBeta\nGamma\tDelta\n"));
  moveCursor(kPlayers, 3, 1);
  QTest::keyClick(view(kPlayers), Qt::Key_V, Qt::ControlModifier);
  // Moves the cursor well away from the pasted block, so that finding it there afterwards can only
  // come from the undo.
  moveCursor(kPlayers, 9, 7);
  window_->editCommands().undo()->trigger();
  // Index (2, 0) is row 3, column 1, the block's first cell. The four selected cells are the two
  // by two paste.
  EXPECT_EQ(view(kPlayers)->currentIndex(), view(kPlayers)->model()->index(2, 0));
  const QModelIndexList selected = view(kPlayers)->selectionModel()->selectedIndexes();
  EXPECT_EQ(selected.size(), 4);
}

// A value the check puts back changed nothing: no step, no mark.
TEST_F(ShellTest, APutBackEditRecordsNoStep) {
  const std::string before = grid(kPlayers).cell(1, 4);
  typeIntoCell(kPlayers, 1, 4, QStringLiteral("not a number"));
  // Confirms the text was refused and the old value restored; otherwise the checks below would be
  // about an ordinary edit.
  ASSERT_EQ(grid(kPlayers).cell(1, 4), before);
  EXPECT_EQ(window_->history().stack().count(), 0);
  EXPECT_FALSE(window_->editCommands().undo()->isEnabled());
  EXPECT_FALSE(window_->book().modified());
}

// Walks around the save point: edit, save, edit. One undo reaches the saved state, a second goes
// before it, and a redo returns to it. The mark must be clear at that one point and set on both
// sides.
TEST_F(ShellTest, UndoingBackToTheSavedStateClearsTheMark) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Saved"));
  window_->fileMenuCommands().save()->trigger();
  ASSERT_FALSE(window_->book().modified());
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Unsaved"));
  EXPECT_TRUE(window_->book().modified());
  window_->editCommands().undo()->trigger();
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Saved");
  EXPECT_FALSE(window_->book().modified());
  // Past the save the file differs from the disk again.
  window_->editCommands().undo()->trigger();
  EXPECT_TRUE(window_->book().modified());
  window_->editCommands().redo()->trigger();
  EXPECT_FALSE(window_->book().modified());
  // At the saved state closing asks nothing.
  MessageBoxAnswer answer(QMessageBox::Cancel);
  EXPECT_TRUE(window_->close());
  // Gives the event loop time to bring up a question that might come late.
  QTest::qWait(30);
  EXPECT_FALSE(answer.seen());
}

// Two edits and one undo leave a step to redo. The new edit in another cell must discard it,
// leaving "First" and "Other" as the two steps.
TEST_F(ShellTest, AnEditAfterAnUndoDropsTheRedoBranch) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("First"));
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Second"));
  window_->editCommands().undo()->trigger();
  ASSERT_TRUE(window_->editCommands().redo()->isEnabled());
  typeIntoCell(kPlayers, 1, 2, QStringLiteral("Other"));
  EXPECT_FALSE(window_->editCommands().redo()->isEnabled());
  // Triggered although disabled: neither cell may change.
  window_->editCommands().redo()->trigger();
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "First");
  EXPECT_EQ(grid(kPlayers).cell(1, 2), "Other");
  window_->editCommands().undo()->trigger();
  window_->editCommands().undo()->trigger();
  EXPECT_NE(grid(kPlayers).cell(1, 1), "First");
  // Two undos empty the history, which shows that "Second" is no longer among the steps.
  EXPECT_FALSE(window_->editCommands().undo()->isEnabled());
}

// Open, Close and Save As begin a new history; Close keeps the mark.
TEST_F(ShellTest, OpenCloseAndSaveAsStartANewHistory) {
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  const QString copy = folder_.filePath(QStringLiteral("COPY.ROS"));
  // These dialogs stay in place for the rest of the test, including the open further down.
  window_->files().setDialogs(std::make_unique<ScriptedDialogs>(copy));
  window_->fileMenuCommands().saveAs()->trigger();
  EXPECT_FALSE(window_->editCommands().undo()->isEnabled());
  EXPECT_FALSE(window_->book().modified());

  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Again"));
  {
    // Closing asks; No forgets the edits with their history.
    MessageBoxAnswer answer(QMessageBox::No);
    // The block around this ends the No answer before the next one is created.
    window_->fileMenuCommands().close()->trigger();
    EXPECT_TRUE(answer.seen());
  }
  EXPECT_FALSE(window_->editCommands().undo()->isEnabled());
  EXPECT_FALSE(window_->book().modified());

  // With the edits dropped there is nothing unsaved, so this open must not ask.
  MessageBoxAnswer answer(QMessageBox::No);
  window_->fileMenuCommands().open()->trigger();
  QTest::qWait(30);
  EXPECT_FALSE(answer.seen());
  EXPECT_FALSE(window_->editCommands().undo()->isEnabled());
  EXPECT_FALSE(window_->book().modified());
}

// The keys reach the history from the grid, which takes other keys as
// the start of an edit.
TEST_F(ShellTest, TheKeysUndoAndRedoFromTheGrid) {
  // Qt delivers shortcuts to the active window, so the keys below would go nowhere without this
  // and the wait after it.
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  const std::string before = grid(kPlayers).cell(1, 1);
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Edited"));
  QTest::keyClick(view(kPlayers), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(grid(kPlayers).cell(1, 1), before);
  QTest::keyClick(view(kPlayers), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
  QTest::keyClick(view(kPlayers), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(view(kPlayers), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Edited");
  // A key taken as typing would open a line editor inside the viewport. Hidden editors are
  // tolerated, as the earlier edit may have left one waiting for deletion.
  for (const QLineEdit* editor : view(kPlayers)->viewport()->findChildren<QLineEdit*>())
    EXPECT_FALSE(editor->isVisible()) << "no edit was started";
}

TEST(MainWindowKeys, UndoAndRedoKeys) {
  shell::MainWindow window;
  EXPECT_EQ(window.menus().edit->title(), QStringLiteral("编辑(&E)"));
  EXPECT_EQ(window.editCommands().undo()->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
  // The order counts in the comparison, and Qt shows the first shortcut in menus. The extra
  // parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(
      window.editCommands().redo()->shortcuts(),
      (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
}

// The history without a window: its bounds.
class HistoryBounds : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so the tests can rely on an open
  // workbook.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    const std::string path = folder_.filePath(QStringLiteral("B.ROS")).toStdString();
    sample::SampleOptions options;
    options.scale = sample::Scale::Small;
    ASSERT_TRUE(sample::writeSampleFile(path, options).ok());
    ASSERT_TRUE(book_.open(path).ok());
  }
  // Writes `text` into the first name of `row` as one step.
  void edit(shell::EditHistory& history, int row, const std::string& text) {
    // The workbook is already changed when the history hears of it; recording takes over the batch
    // that describes the edit.
    history.record(book_.editCell(kPlayers, row, 1, text).batch);
  }

  // Declared before the workbook so that it is destroyed after it, and the folder is removed once
  // the workbook is gone.
  QTemporaryDir folder_;
  workbook::Workbook book_;
};

TEST_F(HistoryBounds, KeepsTheNewestStepsUpToTheLimit) {
  shell::EditHistory history(book_);
  // Twenty steps more than fit, so steps 0 to 19 must be dropped.
  const int steps = shell::EditHistory::kStepLimit + 20;
  std::vector<std::string> firstNames;
  for (int i = 0; i < steps; ++i) {
    firstNames.push_back(book_.grid(kPlayers).cell(1, 1));
    edit(history, 1, "n" + std::to_string(i));
  }
  EXPECT_EQ(history.stack().count(), shell::EditHistory::kStepLimit);
  while (history.stack().canUndo()) history.undo();
  // Entry i is the text before step i. The oldest step left is 20, so undoing everything stops at
  // the text step 19 wrote, "n19", and not at the original name.
  EXPECT_EQ(book_.grid(kPlayers).cell(1, 1), firstNames.at(20));
  EXPECT_TRUE(book_.modified()) << "the saved state was forgotten";
}

// Six steps of about 100,000 bytes meet a budget of 350,000: three fit, a fourth would pass
// 400,000. Steps 4 to 6 stay, so undoing everything reverts row 4 but leaves row 3 edited.
TEST_F(HistoryBounds, ForgetsTheOldestStepsPastTheByteBudget) {
  const std::string big(100'000, 'x');
  shell::EditHistory history(book_, 350'000);
  const std::string original = book_.grid(kPlayers).cell(1, 1);
  for (int row = 1; row <= 6; ++row) edit(history, row, big + std::to_string(row));
  EXPECT_LE(history.heldBytes(), 350'000u);
  EXPECT_EQ(history.stack().count(), 3) << "each step holds a little over 100,000 bytes";
  while (history.stack().canUndo()) history.undo();
  // Compared inside EXPECT_TRUE so that a failure does not print strings of 100,000 characters.
  EXPECT_TRUE(book_.grid(kPlayers).cell(3, 1) == big + "3") << "the oldest steps can no longer be undone";
  EXPECT_TRUE(book_.grid(kPlayers).cell(4, 1) != big + "4");
  EXPECT_TRUE(book_.modified());
  while (history.stack().canRedo()) history.redo();
  EXPECT_TRUE(book_.grid(kPlayers).cell(6, 1) == big + "6");

  // One step larger than the budget still stays, alone: a paste of four
  // such names.
  const std::string y(100'000, 'y');
  book_.setCursor(kPlayers, 1, 1);
  // The new text alone is 400,000 bytes, over the whole budget. The older steps go, but the newest
  // is kept so that the last change can still be undone.
  history.record(book_.pasteClipboard(kPlayers, y + "\t" + y + "\n" + y + "\t" + y + "\n"));
  ASSERT_TRUE(book_.grid(kPlayers).cell(2, 2) == y);
  EXPECT_EQ(history.stack().count(), 1);
  EXPECT_GT(history.heldBytes(), 350'000u);
  history.undo();
  EXPECT_TRUE(book_.grid(kPlayers).cell(2, 2) != y);
}

// The save comes after step 2. When step 4 pushes out step 1, the saved position moves from 2
// steps above the bottom to 1, and the history has to follow that shift or the flag would clear at
// the wrong step.
TEST_F(HistoryBounds, TheSavedStateSurvivesForgettingOlderSteps) {
  const std::string big(100'000, 'x');
  shell::EditHistory history(book_, 350'000);
  edit(history, 1, big + "1");
  edit(history, 2, big + "2");
  // A save: the workbook's cells become the saved state, then the history's.
  workbook::GridBackdoor::markSaved(book_);
  history.markSaved();
  edit(history, 3, big + "3");
  edit(history, 4, big + "4");  // the first step goes
  ASSERT_EQ(history.stack().count(), 3);
  EXPECT_TRUE(book_.modified());
  // Undoes steps 4 and 3, which leads back to the state after step 2, where the save was marked.
  history.undo();
  history.undo();
  EXPECT_FALSE(book_.modified());
}

}  // namespace
}  // namespace shell_test
