// Header clicks sort, the search buttons move the cursor, and the search
// choosers follow the page.
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "shell/grid/search_bar.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

constexpr int kPlayers = 1;
constexpr int kColleges = 9;

std::vector<double> columnValues(const views::Grid& grid, int column) {
  std::vector<double> values;
  for (int row = 1; row < grid.rowCount(); ++row) values.push_back(std::atof(grid.cell(row, column).c_str()));
  return values;
}

TEST_F(ShellTest, AHeaderClickSortsDescendingAndASecondReverses) {
  // A numeric column whose values are not all equal.
  int column = 4;
  while (column < grid(kPlayers).columnCount()) {
    const auto values = columnValues(grid(kPlayers), column);
    if (std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) != values.end()) break;
    ++column;
  }
  ASSERT_LT(column, 30);
  std::map<std::string, std::vector<std::string>> rowsByRecord;
  for (int row = 1; row < grid(kPlayers).rowCount(); ++row) {
    for (int c = 0; c < grid(kPlayers).columnCount(); ++c)
      rowsByRecord[grid(kPlayers).cell(row, 0)].push_back(grid(kPlayers).cell(row, c));
  }

  // The title shows the column and the order of the sort.
  const QHeaderView* titles = view(kPlayers)->horizontalHeader();
  clickHeader(kPlayers, column);
  auto values = columnValues(grid(kPlayers), column);
  EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
  EXPECT_EQ(view(kPlayers)->model()->index(0, column - 1).data().toString().toDouble(), values.front());
  EXPECT_TRUE(titles->isSortIndicatorShown());
  EXPECT_EQ(titles->sortIndicatorSection(), column - 1);
  EXPECT_EQ(titles->sortIndicatorOrder(), Qt::DescendingOrder);
  clickHeader(kPlayers, column);
  values = columnValues(grid(kPlayers), column);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(titles->sortIndicatorSection(), column - 1);
  EXPECT_EQ(titles->sortIndicatorOrder(), Qt::AscendingOrder);
  // Rows move whole, their record index with them; sorting is no edit.
  for (int row = 1; row < grid(kPlayers).rowCount(); ++row) {
    const auto& kept = rowsByRecord.at(grid(kPlayers).cell(row, 0));
    for (int c = 0; c < grid(kPlayers).columnCount(); ++c)
      ASSERT_EQ(grid(kPlayers).cell(row, c), kept[static_cast<std::size_t>(c)]);
  }
  EXPECT_FALSE(window_->book().modified());

  // The row-number header sorts by record index: descending, then load order.
  clickHeader(kPlayers, 0);
  EXPECT_EQ(grid(kPlayers).cell(1, 0), std::to_string(grid(kPlayers).rowCount() - 2));
  EXPECT_FALSE(titles->isSortIndicatorShown());  // no title is the sort's
  clickHeader(kPlayers, 0);
  EXPECT_EQ(grid(kPlayers).cell(1, 0), "0");
  // The corner over the row numbers sorts by them too, on the same flag.
  auto* corner = view(kPlayers)->findChild<QAbstractButton*>(QStringLiteral("球员1序号标签"));
  ASSERT_NE(corner, nullptr);
  corner->click();
  EXPECT_EQ(grid(kPlayers).cell(1, 0), std::to_string(grid(kPlayers).rowCount() - 2));
}

// The sort mark tells the order the rows stand in: it goes when the sort
// is undone or redone and when another file opens.
TEST_F(ShellTest, TheSortMarkGoesWhenTheRowsLeaveTheSortsOrder) {
  constexpr int kColumn = 4;
  const QHeaderView* titles = view(kPlayers)->horizontalHeader();
  const auto sorted = [&] {
    clickHeader(kPlayers, kColumn);
    return titles->isSortIndicatorShown();
  };
  ASSERT_TRUE(sorted());
  window_->editCommands().undo()->trigger();
  EXPECT_FALSE(titles->isSortIndicatorShown());
  window_->editCommands().redo()->trigger();
  EXPECT_FALSE(titles->isSortIndicatorShown());

  ASSERT_TRUE(sorted());
  ASSERT_TRUE(window_->openPath(savePath()));
  EXPECT_FALSE(titles->isSortIndicatorShown());
}

TEST_F(ShellTest, LocatedOnlyPagesAreNotSorted) {
  const std::string first = grid(8).cell(1, 0);
  clickHeader(8, 0);
  EXPECT_EQ(grid(8).cell(1, 0), first);
}

TEST_F(ShellTest, TheSearchButtonsMoveTheCursorAndTheStatus) {
  shell::SearchBar* bar = window_->searchBar();
  moveCursor(kPlayers, 1, 3);
  bar->chooser1()->setCurrentIndex(1);  // "序号"
  bar->text1()->setText(QStringLiteral("1"));
  QTest::mouseClick(bar->downButton(), Qt::LeftButton);
  EXPECT_EQ(grid(kPlayers).cursorRow(), 2);
  EXPECT_EQ(bar->status()->text(), QStringLiteral("(2,3)"));
  EXPECT_EQ(view(kPlayers)->currentIndex().row(), 1);
  // Nothing further down holds a 1 in the small sample: the cursor stays.
  QTest::mouseClick(bar->downButton(), Qt::LeftButton);
  EXPECT_EQ(grid(kPlayers).cursorRow(), 2);
  // Criterion 2 alone works when criterion 1 has no text.
  bar->text1()->clear();
  bar->chooser2()->setCurrentIndex(1);
  bar->text2()->setText(QStringLiteral("0"));
  QTest::mouseClick(bar->upButton(), Qt::LeftButton);
  EXPECT_EQ(grid(kPlayers).cursorRow(), 1);
  EXPECT_EQ(bar->status()->text(), QStringLiteral("(1,3)"));
}

TEST_F(ShellTest, ThePageChangeRefillsTheChoosersKeepingTheirIndexes) {
  shell::SearchBar* bar = window_->searchBar();
  window_->tablePages()->setCurrentIndex(kColleges - 1);
  ASSERT_EQ(bar->chooser1()->count(), grid(kColleges).columnCount() + 1);
  EXPECT_EQ(bar->chooser1()->itemText(1), QStringLiteral("序号"));
  bar->chooser1()->setCurrentIndex(3);
  window_->tablePages()->setCurrentIndex(kColleges);  // the first schedule
  EXPECT_EQ(bar->chooser1()->currentIndex(), 3);
  EXPECT_EQ(bar->chooser1()->currentText().toStdString(), grid(kColleges + 1).cell(0, 2));
  // The arenas have no titles: only the empty item and "序号"; the kept
  // index now points past the list.
  window_->tablePages()->setCurrentIndex(6);
  EXPECT_EQ(bar->chooser1()->count(), 2);
  EXPECT_EQ(bar->chooser1()->currentIndex(), -1);
  window_->tablePages()->setCurrentIndex(5);
  EXPECT_EQ(bar->chooser1()->count(), 2 + 388);
}

TEST_F(ShellTest, TypingIntoAChooserPicksTheFirstTitleHoldingTheText) {
  shell::SearchBar* bar = window_->searchBar();
  window_->tablePages()->setCurrentIndex(kPlayers - 1);
  const QString title = QString::fromStdString(grid(kPlayers).cell(0, 5));
  bar->chooser1()->setCurrentIndex(0);
  bar->chooser1()->lineEdit()->setFocus();
  // Typed one character at a time, as a user types a Chinese title.
  for (const QChar character : title) {
    QTest::sendKeyEvent(QTest::Click, bar->chooser1()->lineEdit(), Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
  const int chosen = bar->chooser1()->currentIndex();
  ASSERT_GE(chosen, 2);
  EXPECT_TRUE(bar->chooser1()->itemText(chosen).contains(title));
  EXPECT_LE(chosen, 6);
}

}  // namespace
}  // namespace shell_test
