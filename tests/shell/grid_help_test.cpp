// The grid explains itself and is easy to move in: tooltips on titles and
// reference cells, a title click that only sorts, the search choosers'
// typing, "转到列", and the line on pages with nothing to edit.
#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "settings/column_widths.h"
#include "shell/edit/go_to_column_dialog.h"
#include "shell/grid/filter_box.h"
#include "shell/grid/frozen_columns.h"
#include "shell/grid/search_bar.h"
#include "shell/grid/table_page.h"
#include "shell/grid/title_header.h"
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
  window_->editCommands().goToColumnAction()->trigger();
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
  window_->viewCommands().fitColumnsAction()->trigger();
  const QString title = grid->model()->headerData(kCustomNickname - 1, Qt::Horizontal).toString();
  EXPECT_GE(grid->columnWidth(kCustomNickname - 1), grid->horizontalHeader()->fontMetrics().horizontalAdvance(title));
  EXPECT_TRUE(grid->isColumnHidden(kCustomNickname));
  EXPECT_EQ(window_->book().grid(kPlayers).columnWidth(kCustomNickname), grid->columnWidth(kCustomNickname - 1));
}

int filterGroupOf(shell::TablePage* page, int column) {
  const auto& groups = page->filterBox()->groups();
  for (int group = 0; group < static_cast<int>(groups.size()); ++group) {
    const shell::FilterGroup& g = groups[static_cast<std::size_t>(group)];
    if (column >= g.firstColumn && column < g.firstColumn + g.columnCount) return group;
  }
  return -1;
}

// A width the user gives a column is shown again when its filter group is
// shown again and after a restart; a stored width of a column that now
// has another title is not used.
TEST_F(ShellTest, AColumnWidthTheUserChoseComesBackAfterItsFilterAndARestart) {
  constexpr int kChosen = 4;
  constexpr int kRetitled = 5;
  window_->tablePages()->setCurrentIndex(kPlayers - 1);
  view(kPlayers)->horizontalHeader()->resizeSection(kChosen - 1, 137);
  QCoreApplication::processEvents();

  shell::TablePage* page = window_->tablePage(kPlayers);
  const int group = filterGroupOf(page, kChosen);
  ASSERT_GE(group, 0);
  page->filterBox()->checkBox(group)->setChecked(false);
  EXPECT_TRUE(view(kPlayers)->isColumnHidden(kChosen - 1));
  page->filterBox()->checkBox(group)->setChecked(true);
  EXPECT_EQ(view(kPlayers)->columnWidth(kChosen - 1), 137);

  settings::storeColumnWidths(kPlayers, {{kRetitled, QStringLiteral("另一个版本的列"), 222}});
  window_.reset();
  window_ = std::make_unique<shell::MainWindow>();
  window_->show();
  ASSERT_TRUE(window_->openPath(savePath()));
  EXPECT_EQ(view(kPlayers)->columnWidth(kChosen - 1), 137);
  EXPECT_EQ(grid(kPlayers).columnWidth(kChosen), 137);
  EXPECT_EQ(view(kPlayers)->columnWidth(kRetitled - 1), shell::kShownGroupColumnWidth);
}

// A double click on the edge of a title fits its column to the title and
// cells, and the width is kept.
TEST_F(ShellTest, ADoubleClickOnATitlesEdgeFitsTheColumnAndKeepsTheWidth) {
  constexpr int kColumn = 4;
  window_->tablePages()->setCurrentIndex(kPlayers - 1);
  shell::GridView* grid = view(kPlayers);
  QHeaderView* header = grid->horizontalHeader();
  header->resizeSection(kColumn - 1, 12);
  grid->scrollTo(grid->model()->index(0, kColumn - 1));
  const QPoint edge(header->sectionViewportPosition(kColumn - 1) + header->sectionSize(kColumn - 1) - 1,
                    header->height() / 2);
  QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, edge);
  QCoreApplication::processEvents();

  const int fitted = grid->columnWidth(kColumn - 1);
  const QString title = grid->model()->headerData(kColumn - 1, Qt::Horizontal).toString();
  EXPECT_GE(fitted, header->fontMetrics().horizontalAdvance(title));
  EXPECT_EQ(window_->book().grid(kPlayers).columnWidth(kColumn), fitted);
  const QList<settings::ColumnWidth> stored = settings::storedColumnWidths(kPlayers);
  EXPECT_TRUE(std::any_of(stored.begin(), stored.end(),
                          [&](const settings::ColumnWidth& w) { return w.column == kColumn && w.width == fitted; }));
}

// The header is two lines high while a shown title is wider than its
// column, and one line once every title fits.
TEST_F(ShellTest, TheHeaderIsTwoLinesHighOnlyWhileATitleNeedsIt) {
  window_->tablePages()->setCurrentIndex(kPlayers - 1);
  auto* header = qobject_cast<shell::TitleHeader*>(view(kPlayers)->horizontalHeader());
  ASSERT_NE(header, nullptr);
  window_->viewCommands().fitColumnsAction()->trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(header->twoLines());
  const int oneLine = header->height();
  // As tall as Qt's own header, which measures every title.
  EXPECT_EQ(header->sizeHint().height(), header->QHeaderView::sizeHint().height());

  header->resizeSection(3, 20);
  QCoreApplication::processEvents();
  EXPECT_TRUE(header->twoLines());
  EXPECT_GT(header->height(), oneLine);
  // The names kept in sight have a header as high as the grid's.
  EXPECT_EQ(view(kPlayers)->frozenColumns()->horizontalHeader()->height(), header->height());
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

// A title too wide for its column reads from its start: it goes on to a
// second line, between words or, without words, between characters, and
// what still does not fit ends in "…".
TEST(TitleLines, ATitleWrapsThenEndsInAnEllipsis) {
  const QFontMetrics metrics(QApplication::font());
  const auto width = [&](const char* text) { return metrics.horizontalAdvance(QString::fromUtf8(text)); };
  struct Case {
    const char* title;
    int room;
    int lines;
    const char* expected;
  };
  const Case cases[] = {
      {"Shoe home colour", width("Shoe home colour"), 2, "Shoe home colour"},
      {"Shoe home colour", width("Shoe home"), 2, "Shoe home\ncolour"},
      {"鞋主场自定颜色", width("鞋主场自定"), 2, "鞋主场自定\n颜色"},
      // Between words even where more letters would fit.
      {"Second position", width("Second position") - 1, 2, "Second\nposition"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::fittedTitle(QString::fromUtf8(c.title), metrics, c.room, c.lines), QString::fromUtf8(c.expected))
        << c.title;

  // Too long for two lines, or for one: the last line ends in "…" and the
  // text before it is the title's start.
  const QString title = QStringLiteral("Second position custom colour");
  for (const int lines : {1, 2}) {
    const QString fitted = shell::fittedTitle(title, metrics, width("Second po"), lines);
    EXPECT_EQ(fitted.count(QLatin1Char('\n')), lines - 1) << fitted.toStdString();
    ASSERT_TRUE(fitted.endsWith(QChar(0x2026))) << fitted.toStdString();
    QString start = fitted.chopped(1);
    start.replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(title.startsWith(start)) << fitted.toStdString();
  }
}

}  // namespace
}  // namespace shell_test
