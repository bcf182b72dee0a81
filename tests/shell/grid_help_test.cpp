// The grid explains itself and is easy to move in: tooltips on titles and
// reference cells, a title click that only sorts, the search choosers'
// typing, "转到列", and the line on pages with nothing to edit.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "shell/filter_box.h"
#include "shell/frozen_columns.h"
#include "shell/go_to_column.h"
#include "shell/search_bar.h"
#include "shell/table_page.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

constexpr int kPlayers = 1;
constexpr int kColleges = 9;
constexpr int kTeams = 8;
constexpr int kCollegeColumn = 24;  // "大学ID"
constexpr int kSeasonStatsColumn = 71;
constexpr int kLineups = 23;
constexpr int kStartingGuardColumn = 2;  // "首发PG", a player reference

int columnTitled(const views::Grid& grid, const std::string& title) {
  for (int column = 1; column < grid.columnCount(); ++column) {
    if (grid.cell(0, column) == title) return column;
  }
  return 0;
}

QString headerTip(shell::GridView* view, int column) {
  return view->model()->headerData(column - 1, Qt::Horizontal, Qt::ToolTipRole).toString();
}

QString cellTip(shell::GridView* view, int row, int column) {
  return view->model()->index(row - 1, column - 1).data(Qt::ToolTipRole).toString();
}

TEST_F(ShellTest, AColumnTitleTipGivesTheTitleGroupKindAndAllowedValues) {
  ASSERT_EQ(grid(kPlayers).cell(0, kCollegeColumn), "大学ID");
  const QString reference = headerTip(view(kPlayers), kCollegeColumn);
  EXPECT_TRUE(reference.startsWith(QStringLiteral("大学ID\n"))) << reference.toStdString();
  EXPECT_TRUE(reference.contains(QStringLiteral("分组："))) << reference.toStdString();
  EXPECT_TRUE(reference.contains(QStringLiteral("类型：指向“大学”的序号"))) << reference.toStdString();
  EXPECT_TRUE(reference.contains(QStringLiteral("允许：-1…535，−1 = 无"))) << reference.toStdString();

  const QString text = headerTip(view(kPlayers), 1);
  EXPECT_TRUE(text.contains(QStringLiteral("类型：文本"))) << text.toStdString();
  // The row-number column and the untitled pages have nothing to explain.
  EXPECT_TRUE(headerTip(view(kTeams), 1).isEmpty());
}

TEST_F(ShellTest, AReferenceCellTipNamesWhatItPointsAt) {
  const views::Grid& colleges = grid(kColleges);
  ASSERT_GT(colleges.rowCount(), 4);
  const int nameColumn = columnTitled(colleges, "名称");
  ASSERT_GT(nameColumn, 0);
  // Sorted, so that record 3 no longer stands in row 4.
  clickHeader(kColleges, nameColumn);
  int collegeRow = 0;
  for (int row = 1; row < colleges.rowCount(); ++row) {
    if (colleges.cell(row, 0) == "3") collegeRow = row;
  }
  ASSERT_GT(collegeRow, 0);

  typeIntoCell(kPlayers, 1, kCollegeColumn, QStringLiteral("3"));
  ASSERT_EQ(grid(kPlayers).cell(1, kCollegeColumn), "3");
  EXPECT_EQ(cellTip(view(kPlayers), 1, kCollegeColumn),
            QStringLiteral("大学 第 3 条：") + QString::fromStdString(colleges.cell(collegeRow, nameColumn)));

  typeIntoCell(kPlayers, 1, kCollegeColumn, QStringLiteral("-1"));
  EXPECT_EQ(cellTip(view(kPlayers), 1, kCollegeColumn), QStringLiteral("−1 = 无"));

  const std::string stats = grid(kPlayers).cell(1, kSeasonStatsColumn);
  if (stats != "-1") {
    EXPECT_TRUE(cellTip(view(kPlayers), 1, kSeasonStatsColumn)
                    .startsWith(QStringLiteral("球员数据 第 %1 条").arg(QString::fromStdString(stats))));
  }
  EXPECT_TRUE(cellTip(view(kPlayers), 1, 1).isEmpty());

  // A lineup's starter names the player: family, then given name.
  ASSERT_GT(grid(kLineups).rowCount(), 1);
  ASSERT_EQ(grid(kLineups).cell(0, kStartingGuardColumn), "首发PG");
  typeIntoCell(kLineups, 1, kStartingGuardColumn, QStringLiteral("2"));
  ASSERT_EQ(grid(kPlayers).cell(3, 0), "2");
  EXPECT_EQ(
      cellTip(view(kLineups), 1, kStartingGuardColumn),
      QStringLiteral("球员 第 2 条：%1 %2")
          .arg(QString::fromStdString(grid(kPlayers).cell(3, 1)), QString::fromStdString(grid(kPlayers).cell(3, 2))));
}

TEST_F(ShellTest, ATitleClickSortsWithoutSelectingTheColumn) {
  moveCursor(kPlayers, 2, 3);
  clickHeader(kPlayers, 5);
  EXPECT_FALSE(view(kPlayers)->selectionModel()->isColumnSelected(4, {}));
  EXPECT_LE(view(kPlayers)->selectionModel()->selectedIndexes().size(), 1);
  // Sorting did happen: the rows are no longer in record order or the
  // column was already in order.
  std::vector<double> values;
  for (int row = 1; row < grid(kPlayers).rowCount(); ++row) values.push_back(std::stod(grid(kPlayers).cell(row, 5)));
  EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
}

TEST_F(ShellTest, TypingIntoAChooserKeepsTheTypedTextUntilTheBoxIsLeft) {
  shell::SearchBar* bar = window_->searchBar();
  window_->tablePages()->setCurrentIndex(kColleges - 1);
  QComboBox* chooser = bar->chooser1();
  chooser->setCurrentIndex(0);
  chooser->lineEdit()->setFocus();
  QTest::keyClicks(chooser->lineEdit(), QStringLiteral("ID"));
  EXPECT_EQ(chooser->lineEdit()->text(), QStringLiteral("ID"));
  const int chosen = chooser->currentIndex();
  ASSERT_GE(chosen, 2);
  EXPECT_TRUE(chooser->itemText(chosen).contains(QStringLiteral("ID")));
  QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(chooser->lineEdit()->text(), chooser->itemText(chosen));
  EXPECT_EQ(chooser->currentIndex(), chosen);
}

TEST(GoToColumnTest, ATextNamesAWholeTitleFirstThenTheFirstHoldingIt) {
  const QStringList titles{QStringLiteral("能力.扣篮"), QStringLiteral("扣篮"), QStringLiteral("Dunk"),
                           QStringLiteral("声音ID")};
  struct Case {
    const char* text;
    std::optional<int> column;
  };
  for (const Case& c : {Case{"扣篮", 2}, Case{"能力", 1}, Case{"dunk", 3}, Case{"id", 4}, Case{"  扣篮 ", 2},
                        Case{"", std::nullopt}, Case{"罚球", std::nullopt}}) {
    EXPECT_EQ(shell::columnNamed(titles, QString::fromUtf8(c.text)), c.column) << c.text;
  }
}

TEST_F(ShellTest, GoToColumnSelectsAndShowsTheNamedColumn) {
  window_->tablePages()->setCurrentIndex(kPlayers - 1);
  const int target = 300;
  const QString title = QString::fromStdString(grid(kPlayers).cell(0, target));
  window_->menus().goToColumn->trigger();
  auto* dialog = window_->findChild<shell::GoToColumnDialog*>();
  ASSERT_NE(dialog, nullptr);
  dialog->titleBox()->setText(title);
  dialog->accept();
  EXPECT_EQ(view(kPlayers)->currentIndex().column(), target - 1);
  EXPECT_TRUE(view(kPlayers)->selectionModel()->isColumnSelected(target - 1, {}));
  EXPECT_EQ(grid(kPlayers).cursorColumn(), target);
}

TEST_F(ShellTest, PagesWithNothingToEditSayWhatIsKnown) {
  const QLabel* located = window_->tablePage(kTeams)->note();
  EXPECT_FALSE(located->isHidden());
  const auto& region = window_->book().tables().region(container::TableId::Teams);
  EXPECT_TRUE(located->text().contains(QString::number(region.count))) << located->text().toStdString();
  EXPECT_TRUE(window_->tablePage(kPlayers)->note()->isHidden());

  // A kind without tables says so on every page.
  const QString other = folder_.filePath(QStringLiteral("A.SRO"));
  QFile file(other);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(4096, '\x01'));
  file.close();
  ASSERT_TRUE(window_->openPath(other));
  EXPECT_FALSE(window_->tablePage(kPlayers)->note()->isHidden());
  EXPECT_FALSE(window_->tablePage(kColleges)->note()->text().isEmpty());
}

TEST_F(ShellTest, FamilyAndGivenNamesStayInSightWhileScrollingRight) {
  EXPECT_EQ(view(kColleges)->frozenColumns(), nullptr);
  window_->tablePages()->setCurrentIndex(kPlayers - 1);
  shell::GridView* v = view(kPlayers);
  shell::FrozenColumns* frozen = v->frozenColumns();
  ASSERT_NE(frozen, nullptr);
  QCoreApplication::processEvents();
  ASSERT_TRUE(frozen->isVisible());
  EXPECT_EQ(frozen->coveredWidth(), v->columnWidth(0) + v->columnWidth(1));

  v->selectGridColumn(300);
  QCoreApplication::processEvents();
  EXPECT_GT(v->horizontalScrollBar()->value(), 0);
  EXPECT_TRUE(frozen->isVisible());
  // The column gone to lies beside the frozen ones, not under them.
  EXPECT_GE(v->visualRect(v->model()->index(0, 299)).left(), frozen->coveredWidth());
  // Rows scroll together.
  v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum());
  EXPECT_EQ(frozen->verticalScrollBar()->value(), v->verticalScrollBar()->value());

  // A frozen cell is edited where it is seen, through the same checks.
  typeIntoCell(kPlayers, 2, 1, QStringLiteral("Zed"));
  EXPECT_EQ(grid(kPlayers).cell(2, 1), "Zed");
  EXPECT_TRUE(window_->book().modified());
}

TEST_F(ShellTest, HidingTheNameGroupHidesTheFrozenColumns) {
  window_->tablePages()->setCurrentIndex(kPlayers - 1);
  shell::FilterBox* box = window_->tablePage(kPlayers)->filterBox();
  ASSERT_NE(box, nullptr);
  int nameGroup = -1;
  for (int group = 0; group < static_cast<int>(box->groups().size()); ++group) {
    if (box->groups()[static_cast<std::size_t>(group)].firstColumn == 1) nameGroup = group;
  }
  ASSERT_GE(nameGroup, 0);
  box->checkBox(nameGroup)->setChecked(false);
  EXPECT_EQ(view(kPlayers)->frozenColumns()->coveredWidth(), 0);
  EXPECT_FALSE(view(kPlayers)->frozenColumns()->isVisible());
  box->checkBox(nameGroup)->setChecked(true);
  EXPECT_TRUE(view(kPlayers)->frozenColumns()->isVisible());
}

// A narrow title ends in "…"; "适合列宽" widens every shown column to its
// whole title, and leaves the columns a filter hides hidden.
TEST_F(ShellTest, FitColumnWidthsShowsWholeTitlesAndKeepsHiddenColumnsHidden) {
  constexpr int kCustomNickname = 4;  // "自建昵称"
  shell::GridView* grid = view(kPlayers);
  grid->setColumnWidth(kCustomNickname - 1, 12);
  grid->setColumnHidden(kCustomNickname, true);
  window_->menus().fitColumns->trigger();
  const QString title = grid->model()->headerData(kCustomNickname - 1, Qt::Horizontal).toString();
  EXPECT_GE(grid->columnWidth(kCustomNickname - 1), grid->horizontalHeader()->fontMetrics().horizontalAdvance(title));
  EXPECT_TRUE(grid->isColumnHidden(kCustomNickname));
  EXPECT_EQ(window_->book().grid(kPlayers).columnWidth(kCustomNickname), grid->columnWidth(kCustomNickname - 1));
}

}  // namespace
}  // namespace shell_test
