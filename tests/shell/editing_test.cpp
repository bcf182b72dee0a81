// Edits through the grid views: in-place edits, Ctrl+V, Ctrl+X, Del, the
// grid's own paste keys, and the row menu's copy and paste.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "container/save_kind.h"
#include "players/player_columns.h"
#include "shell/filter_box.h"
#include "shell/player_card_commands.h"
#include "shell/reference_completer.h"
#include "shell/search_bar.h"
#include "shell/table_page.h"
#include "shell_fixture.h"
#include "workbook/grid_backdoor.h"

namespace shell_test {
namespace {

// Page numbers count from 1, while the tab index of a page is one less.
constexpr int kPlayers = 1;
constexpr int kHeightColumn = 17;  // a positive real column of the player grids

// The first player column that takes integers, with its bounds.
int integerPlayerColumn() {
  // Column 17 is the real-valued height column, so the search stops at 16. A column qualifies when
  // it has a real range and a minimum of 0 or more, which makes a negative number such as -5 out
  // of bounds for it.
  for (int column = 4; column < 17; ++column) {
    const players::PlayerColumn& c = players::playerColumn(column);
    if (c.maximum > c.minimum && c.minimum >= 0) return column;
  }
  return 4;
}

// Three outcomes of the check in turn: text rewritten to its normal form, a value taken as typed,
// and text that leaves the cell at the value it had.
TEST_F(ShellTest, AnInPlaceEditIsCheckedNormalisedOrPutBackAndMarksTheFile) {
  ASSERT_FALSE(window_->book().modified());
  typeIntoCell(kPlayers, 1, kHeightColumn, QStringLiteral("180.50"));
  EXPECT_EQ(grid(kPlayers).cell(1, kHeightColumn), "180.5");
  // The model leaves out the grid's heading row and record column, so grid cell (1,17) is model
  // index (0,16).
  EXPECT_EQ(view(kPlayers)->model()->index(0, kHeightColumn - 1).data().toString(), QStringLiteral("180.5"));
  EXPECT_TRUE(window_->book().modified());

  const int column = integerPlayerColumn();
  const players::PlayerColumn& limits = players::playerColumn(column);
  typeIntoCell(kPlayers, 2, column, QString::number(limits.maximum));
  EXPECT_EQ(grid(kPlayers).cell(2, column), std::to_string(limits.maximum));
  // The cell already holds the maximum, so that is the value to be found after this entry and the
  // next. With a maximum of 99 the entries would be 099 and 100.
  typeIntoCell(kPlayers, 2, column, QStringLiteral("0") + QString::number(limits.maximum));
  EXPECT_EQ(grid(kPlayers).cell(2, column), std::to_string(limits.maximum)) << "a leading zero is put back";
  typeIntoCell(kPlayers, 2, column, QString::number(limits.maximum + 1));
  EXPECT_EQ(grid(kPlayers).cell(2, column), std::to_string(limits.maximum)) << "above the maximum is put back";
}

// The names a reference cell offers ("姓 名 — 序号 N") are read whole in the
// list, however narrow the cell.
TEST_F(ShellTest, AReferenceCellsNameListIsWideEnoughForItsOffers) {
  const int lineups = container::pageOf(container::TableId::Lineups);
  window_->tablePages()->setCurrentIndex(lineups - 1);
  const int column = 2;  // a player of the lineup
  moveCursor(lineups, 1, column);
  shell::GridView* v = view(lineups);
  // Far narrower than a name, so a list that merely took the cell's width would fail below.
  v->setColumnWidth(column - 1, 40);
  v->edit(v->model()->index(0, column - 1));
  QLineEdit* editor = nullptr;
  // The view may hold hidden line edits besides the open editor, so only a visible one counts.
  for (QLineEdit* candidate : v->findChildren<QLineEdit*>())
    if (candidate->isVisible()) editor = candidate;
  ASSERT_NE(editor, nullptr);
  auto* completer = qobject_cast<shell::ReferenceCompleter*>(editor->completer());
  ASSERT_NE(completer, nullptr);
  // An empty prefix filters nothing out, so the width is measured over the full set of offers.
  completer->setCompletionPrefix(QString());
  completer->complete();
  QAbstractItemView* list = completer->popup();
  ASSERT_TRUE(list->isVisible());
  int widest = 0;
  for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
    widest = std::max(
        widest, list->fontMetrics().horizontalAdvance(completer->completionModel()->index(row, 0).data().toString()));
  // Guards the next check: if no name were wider than the 40 pixel cell, a list as narrow as the
  // cell would pass too.
  ASSERT_GT(widest, 40);
  // Measured on the viewport because the frame and a scroll bar take their share of the list's
  // outer width.
  EXPECT_GE(list->viewport()->width(), widest) << "the list is narrower than its longest name";
  list->hide();
}

// Beside the player card, at 1024 × 700, the search boxes give way but stay
// wide enough to read, and the case box keeps its whole text.
TEST_F(ShellTest, TheSearchBarStaysReadableBesideThePlayerCard) {
  window_->resize(1024, 700);
  window_->show();
  window_->playerCardCommands().showAction()->trigger();
  // Showing the dock changes the layout through events, so these must run before any width is
  // read.
  QApplication::processEvents();
  ASSERT_TRUE(window_->playerCardCommands().dock()->isVisible());
  const shell::SearchBar* bar = window_->searchBar();
  for (const QWidget* box : {static_cast<const QWidget*>(bar->text1()), static_cast<const QWidget*>(bar->chooser1()),
                             static_cast<const QWidget*>(bar->text2()), static_cast<const QWidget*>(bar->chooser2())})
    EXPECT_GE(box->width(), 56) << box->objectName().toStdString();
  const auto* caseBox = bar->findChild<QCheckBox*>(QStringLiteral("区分大小写"));
  ASSERT_NE(caseBox, nullptr);
  // The size hint is the width that the box needs for its whole text.
  EXPECT_GE(caseBox->width(), caseBox->sizeHint().width());
  EXPECT_LE(caseBox->geometry().right(), bar->contentsRect().right()) << "the case box runs off the bar";
}

// The column-filter boxes wrap onto another line beside the player card,
// each with its whole text, and stand on one line where there is room.
TEST_F(ShellTest, ColumnFilterBoxesWrapBesideThePlayerCardEachWhole) {
  window_->resize(1024, 700);
  window_->show();
  window_->playerCardCommands().showAction()->trigger();
  QApplication::processEvents();
  const shell::FilterBox* filter = window_->tablePage(1)->filterBox();
  ASSERT_NE(filter, nullptr);
  EXPECT_GE(filter->lineCount(), 2);
  for (int group = 0; group < static_cast<int>(filter->groups().size()); ++group) {
    const QCheckBox* box = filter->checkBox(group);
    EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
    EXPECT_LE(box->geometry().right(), filter->contentsRect().right()) << box->text().toStdString();
  }
  // Hiding the card and widening the window both give the filter room; the line count is read
  // again only after the layout has caught up.
  window_->playerCardCommands().dock()->hide();
  window_->resize(1900, 700);
  QApplication::processEvents();
  EXPECT_EQ(filter->lineCount(), 1);
}

// The label shows grid row and column, both as the grid counts them, so one step down turns (4,12)
// into (5,12).
TEST_F(ShellTest, CursorMovesShowInTheStatusLabel) {
  moveCursor(kPlayers, 4, 12);
  EXPECT_EQ(window_->searchBar()->status()->text(), QStringLiteral("(4,12)"));
  QTest::keyClick(view(kPlayers), Qt::Key_Down);
  EXPECT_EQ(window_->searchBar()->status()->text(), QStringLiteral("(5,12)"));
}

TEST_F(ShellTest, CtrlVPastesABlockCellByCellThroughTheChecks) {
  // The number column is 4 or higher, so the block of names pasted first into columns 1 and 2
  // cannot alter the value remembered here.
  const int column = integerPlayerColumn();
  const std::string before = grid(kPlayers).cell(2, column);
  // Names in columns 1 and 2 keep any text; the number column refuses "x".
  QApplication::clipboard()->setText(QStringLiteral("Alpha\tBeta\nGamma\tDelta\n"));
  moveCursor(kPlayers, 1, 1);
  QTest::keyClick(view(kPlayers), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid(kPlayers).cell(1, 1), "Alpha");
  EXPECT_EQ(grid(kPlayers).cell(1, 2), "Beta");
  EXPECT_EQ(grid(kPlayers).cell(2, 1), "Gamma");
  EXPECT_EQ(grid(kPlayers).cell(2, 2), "Delta");
  // Model index (1,1) is grid cell (2,2): the view must show the pasted text as well as the grid
  // holding it.
  EXPECT_EQ(view(kPlayers)->model()->index(1, 1).data().toString(), QStringLiteral("Delta"));
  EXPECT_TRUE(window_->book().modified());

  QApplication::clipboard()->setText(QStringLiteral("x"));
  moveCursor(kPlayers, 2, column);
  QTest::keyClick(view(kPlayers), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid(kPlayers).cell(2, column), before);
}

// The clipboard is filled beforehand so that a cut which only copied would show up as well as one
// that emptied the cell.
TEST_F(ShellTest, CtrlXChangesNothing) {
  const std::string before = grid(kPlayers).cell(1, 1);
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  moveCursor(kPlayers, 1, 1);
  QTest::keyClick(view(kPlayers), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(grid(kPlayers).cell(1, 1), before);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
  EXPECT_FALSE(window_->book().modified());
}

TEST_F(ShellTest, CtrlCCopiesTheSelectionInTheGridsFormat) {
  moveCursor(kPlayers, 1, 1);
  // Selects grid rows 1 to 2 and columns 1 to 2. This comes after the cursor move, since moving
  // the cursor could replace the selection.
  view(kPlayers)->selectionModel()->select(
      QItemSelection(view(kPlayers)->model()->index(0, 0), view(kPlayers)->model()->index(1, 1)),
      QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(view(kPlayers), Qt::Key_C, Qt::ControlModifier);
  const auto cellOrBlank = [this](int r, int c) {
    // An empty cell is copied as a single space. Tabs part the columns and a newline parts the
    // rows, with none after the last row.
    const std::string& t = grid(kPlayers).cell(r, c);
    return QString::fromStdString(t.empty() ? " " : t);
  };
  const QString expected =
      cellOrBlank(1, 1) + '\t' + cellOrBlank(1, 2) + '\n' + cellOrBlank(2, 1) + '\t' + cellOrBlank(2, 2);
  EXPECT_EQ(QApplication::clipboard()->text(), expected);
}

// The grid's own changing keys go through the checks as well: a number
// column keeps its value when Del empties it, which changes nothing and so
// leaves the file unmarked; a name Del empties marks it.
TEST_F(ShellTest, DelAndTheGridsOwnPasteGoThroughTheChecks) {
  const int column = integerPlayerColumn();
  const std::string number = grid(kPlayers).cell(3, column);
  moveCursor(kPlayers, 3, column);
  QTest::keyClick(view(kPlayers), Qt::Key_Delete);
  EXPECT_EQ(grid(kPlayers).cell(3, column), number);
  EXPECT_FALSE(window_->book().modified());

  moveCursor(kPlayers, 3, 1);
  QTest::keyClick(view(kPlayers), Qt::Key_Delete);
  EXPECT_EQ(grid(kPlayers).cell(3, 1), "");
  EXPECT_TRUE(window_->book().modified());

  // Clears the mark left by the emptied name, so the last check can only be met by the paste that
  // follows.
  workbook::GridBackdoor::markSaved(window_->book());
  QApplication::clipboard()->setText(QStringLiteral("Zed, -5"));
  // Starting one column to the left puts the second value, -5, on the number column. That one is
  // refused, yet the file is marked because the value beside it lands.
  moveCursor(kPlayers, 3, column - 1);
  QTest::keyClick(view(kPlayers), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(grid(kPlayers).cell(3, column), number) << "-5 is outside the column's bounds";
  EXPECT_TRUE(window_->book().modified());
}

TEST_F(ShellTest, RowMenuCopiesWholeRowsAndPastesThemAtTheCursorRow) {
  // Row 4 is remembered whole before the paste, as a refused value must leave exactly what stood
  // there.
  std::vector<std::string> before;
  for (int column = 0; column < grid(kPlayers).columnCount(); ++column)
    before.push_back(grid(kPlayers).cell(4, column));
  moveCursor(kPlayers, 1, 5);
  window_->editCommands().copyRowsAction()->trigger();
  EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
  // Column 7 is deliberately not the first: rows are pasted from the row's start, and the cursor
  // ends at (4,1).
  moveCursor(kPlayers, 4, 7);
  window_->editCommands().pasteRowsAction()->trigger();
  EXPECT_EQ(window_->searchBar()->status()->text(), QStringLiteral("(4,1)"));
  // Records count from 0 and grid rows from 1, so row 4 holds record 3; the copied row's 0 must
  // not replace it.
  EXPECT_EQ(grid(kPlayers).cell(4, 0), "3") << "the record index stays with its row";
  // The names take any text; every other value lands unless its column's
  // check refuses it (the synthetic sample holds some out-of-range values).
  for (int column = 1; column <= 3; ++column) EXPECT_EQ(grid(kPlayers).cell(4, column), grid(kPlayers).cell(1, column));
  int landed = 0;
  for (int column = 4; column < grid(kPlayers).columnCount(); ++column) {
    const std::string& now = grid(kPlayers).cell(4, column);
    // Cells that were equal before the paste count as landed too.
    if (now == grid(kPlayers).cell(1, column)) {
      ++landed;
    } else {
      EXPECT_EQ(now, before[static_cast<std::size_t>(column)]) << "column " << column;
    }
  }
  // Without this floor the loop would also pass for a paste that had every value refused.
  EXPECT_GT(landed, 300);
}

TEST_F(ShellTest, ARightClickOpensTheRowMenuWithoutTouchingTheStatus) {
  moveCursor(kPlayers, 2, 2);
  const QString status = window_->searchBar()->status()->text();
  shell::GridView* v = view(kPlayers);
  // Model index (3,3) is grid cell (4,4), away from the cursor at (2,2), so the click has to move
  // the cursor's row while the label still reads (2,2).
  const QRect cell = v->visualRect(v->model()->index(3, 3));
  bool asked = false;
  QObject::connect(v, &shell::GridView::rowMenuRequested, [&asked] { asked = true; });
  // Mouse events go to the viewport, whose coordinates visualRect uses.
  QTest::mousePress(v->viewport(), Qt::RightButton, {}, cell.center());
  QTest::mouseRelease(v->viewport(), Qt::RightButton, {}, cell.center());
  EXPECT_TRUE(asked);
  EXPECT_EQ(window_->searchBar()->status()->text(), status);
  EXPECT_EQ(grid(kPlayers).cursorRow(), 4) << "the clicked row is where 粘贴行 pastes";
  // A popup left open would go on taking mouse and keyboard input.
  window_->menus().rowMenu->hide();
}

}  // namespace
}  // namespace shell_test
