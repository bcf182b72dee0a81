// The frame of the main window: caption, size limits, the 29 pages in
// order with their grids and filter boxes, the menus and their keys.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <map>

#include "container/table_directory.h"
#include "shell/grid/filter_box.h"
#include "shell/grid/search_bar.h"
#include "shell/grid/table_page.h"
#include "shell/texts/page_catalog.h"
#include "shell/texts/window_texts.h"
#include "shell/tools/settings_commands.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// The window is never shown in this test, so the checks ask for states that hold without a screen:
// enabled flags, the widget's own hidden flag, and visibility relative to the window.
TEST(MainWindowFrame, StartsWithoutAFileAndTheFileCommandsOff) {
  shell::MainWindow window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("NBA 2K12Corvane       By Tamrell"));
  EXPECT_EQ(window.minimumSize(), QSize(880, 200));
  EXPECT_EQ(window.maximumSize(), QSize(2000, 2000));
  // isVisible() would be false for every child of an unshown window; isVisibleTo(&window) tells
  // whether the pages would appear once the window does.
  EXPECT_FALSE(window.tablePages()->isVisibleTo(&window));
  EXPECT_FALSE(window.fileMenuCommands().save()->isEnabled());
  EXPECT_FALSE(window.fileMenuCommands().saveAs()->isEnabled());
  EXPECT_FALSE(window.fileMenuCommands().close()->isEnabled());
  EXPECT_TRUE(window.fileMenuCommands().open()->isEnabled());
  EXPECT_EQ(window.searchBar()->status()->text(), QStringLiteral("(0,0)"));
  // Without the "Test" setting the test menu and the load-time button stay hidden.
  EXPECT_FALSE(window.menus().test->menuAction()->isVisible());
  ASSERT_NE(window.loadTimeButton(), nullptr);
  EXPECT_TRUE(window.loadTimeButton()->isHidden());
}

// The start page is drawn when first shown, whole, at once.
TEST(MainWindowFrame, TheStartPageShowsItsPicturesWhenChosen) {
  shell::MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // trigger() runs the action's handlers before it returns, and no event loop runs between it and
  // the checks, so the pictures must already be in place by then.
  window.settingsCommands().startPage()->trigger();
  for (const char* name : {"游戏图片", "启动游戏", "赞助图片"}) {
    // The search covers only the page now current in the stack, at any depth, so a picture left on
    // another page counts as missing.
    const QWidget* shown = window.pages()->currentWidget()->findChild<QWidget*>(QString::fromUtf8(name));
    ASSERT_NE(shown, nullptr) << name;
    EXPECT_TRUE(shown->isVisible()) << name;
  }
}

TEST(MainWindowFrame, WithoutTablesTheToolbarStaysAtTheBottom) {
  shell::MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* toolbar = window.searchBar();
  const QWidget* page = toolbar->parentWidget();
  // geometry() is relative to the parent and the parent's rect() starts at 0,0, so the two bottoms
  // compare directly. QRect::bottom() is top + height - 1: on a page 600 high both must be 599.
  EXPECT_EQ(toolbar->geometry().bottom(), page->rect().bottom());
}

TEST(MainWindowFrame, MenuKeysAreTheProgramsOwn) {
  shell::MainWindow window;
  EXPECT_EQ(window.fileMenuCommands().open()->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(window.fileMenuCommands().save()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(window.fileMenuCommands().saveAs()->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
  EXPECT_EQ(window.fileMenuCommands().close()->shortcut(), QKeySequence(QStringLiteral("Ctrl+F4")));
  EXPECT_EQ(window.menus().rowMenu->title(), QStringLiteral("菜单"));
  EXPECT_EQ(window.editCommands().copyRowsAction()->text(), QStringLiteral("复制行"));
  EXPECT_EQ(window.editCommands().pasteRowsAction()->text(), QStringLiteral("粘贴行"));
}

TEST(MainWindowFrame, TwentyNinePagesInOrderEachGridTaggedWithItsPage) {
  shell::MainWindow window;
  QTabWidget* tabs = window.tablePages();
  EXPECT_EQ(tabs->objectName(), QStringLiteral("项目选择夹"));
  // Fatal on purpose: the loop below indexes tabs and grids by this count.
  ASSERT_EQ(tabs->count(), 29);
  const char* expected[] = {"球员",      "球员0",       "球员1",    "自建模板",  "MP模板",    "传奇球员",
                            "球馆",      "球队",        "大学",     "赛程_82场", "赛程_58场", "赛程_29场",
                            "赛程_14场", "赛程_季前赛", "员工",     "战术",      "球员数据",  "球队数据",
                            "名",        "姓",          "球衣",     "头型",      "强制阵容",  "纪录",
                            "奖项",      "选秀计划",    "队间战绩", "名人堂",    "对战"};
  // Tabs count from 0 and pages from 1: index 0 is "球员" on page 1, index 28 is "对战" on page 29.
  // The view's page and the grid's tag must both give that page number.
  for (int index = 0; index < 29; ++index) {
    EXPECT_EQ(tabs->tabText(index), QString::fromUtf8(expected[index])) << index;
    EXPECT_EQ(window.gridView(index + 1)->page(), index + 1);
    EXPECT_EQ(window.book().grid(index + 1).tag(), index + 1);
  }
  // Tab index 8 is page 9, so the current table view must have followed the tab to the colleges.
  tabs->setCurrentIndex(8);
  EXPECT_EQ(window.currentTableView()->objectName(), QStringLiteral("大学表格"));
  // Editable: the six player pages and the decoded league pages; the
  // located-only pages take the row menu alone.
  for (int page : {7, 8, 15, 16, 18, 21, 22}) EXPECT_FALSE(window.gridView(page)->editablePage()) << page;
}

TEST(MainWindowFrame, FilterBoxesStandAboveTheirGrids) {
  shell::MainWindow window;
  // Page number to the number of column groups its filter box must offer.
  const std::map<int, int> boxCounts{{1, 13}, {6, 13}, {7, 3}, {8, 9}, {15, 5}, {21, 5}, {22, 7}, {28, 5}};
  for (const auto& [page, count] : boxCounts) {
    shell::FilterBox* box = window.tablePage(page)->filterBox();
    ASSERT_NE(box, nullptr) << page;
    EXPECT_EQ(box->objectName(), shell::filterBoxNameOf(page));
    EXPECT_EQ(static_cast<int>(box->groups().size()), count) << page;
  }
  // A page without a filter box answers null, so callers have to test for it.
  EXPECT_EQ(window.tablePage(9)->filterBox(), nullptr);
  EXPECT_EQ(window.tablePage(1)->filterBox()->objectName(), QStringLiteral("球员_列筛选分组框"));
  EXPECT_EQ(window.tablePage(1)->filterBox()->checkBox(6)->objectName(), QStringLiteral("球员1_能力"));
  EXPECT_EQ(window.tablePage(6)->filterBox()->checkBox(12)->objectName(), QStringLiteral("球员6_护具"));
  EXPECT_EQ(window.tablePage(28)->filterBox()->checkBox(4)->objectName(), QStringLiteral("名人堂_其他"));
  // Groups count from 0, so this is the last of the five; it covers grid columns 26 to 34 (26 + 9
  // - 1).
  EXPECT_EQ(window.tablePage(28)->filterBox()->groups().at(4).firstColumn, 26);
  EXPECT_EQ(window.tablePage(28)->filterBox()->groups().at(4).columnCount, 9);
}

TEST_F(ShellTest, OpeningNamesTheFileAndShowsTheRowNumbersAsFixedHeaders) {
  EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("ROSTER.ROS")));
  EXPECT_TRUE(window_->tablePages()->isVisible());
  EXPECT_TRUE(window_->fileMenuCommands().save()->isEnabled());
  shell::GridView* players = view(1);
  ASSERT_EQ(players->model()->rowCount(), grid(1).rowCount() - 1);
  // Grid row 0 is the column header and grid column 0 the row header.
  EXPECT_EQ(players->model()->headerData(0, Qt::Horizontal).toString().toStdString(), grid(1).cell(0, 1));
  // Row labels start at 0: section 2 of the view is grid row 3 and reads "2".
  EXPECT_EQ(players->model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("2"));
  // Every located-only grid is numbered too.
  EXPECT_EQ(view(8)->model()->rowCount(), grid(8).rowCount() - 1);
  // Without this, a grid holding nothing but its header row would pass the comparison above as 0
  // == 0.
  EXPECT_GT(grid(8).rowCount(), 1);
}

// Page 2 is the control: its columns of the same numbers must stay untouched while page 3's group
// is switched off and on.
TEST_F(ShellTest, HidingAndShowingAColumnGroupOnOneGridOnly) {
  shell::FilterBox* box = window_->tablePage(3)->filterBox();
  const shell::FilterGroup& group = box->groups().at(6);
  EXPECT_EQ(group.text, QStringLiteral("能力"));
  // An empty group would let both loops below run zero times and pass.
  ASSERT_GT(group.columnCount, 0);
  // setChecked() signals only a real change, so this step relies on the box starting out checked.
  box->checkBox(6)->setChecked(false);
  for (int column = group.firstColumn; column < group.firstColumn + group.columnCount; ++column) {
    EXPECT_EQ(grid(3).columnWidth(column), 0);
    // The view has no section for grid column 0, so its numbers are one lower: grid column 26 is
    // view section 25. Hiding has to show in both places, as width 0 in the grid and as a hidden
    // section in the view.
    EXPECT_TRUE(view(3)->isColumnHidden(column - 1));
    EXPECT_EQ(grid(2).columnWidth(column), 80);
    EXPECT_FALSE(view(2)->isColumnHidden(column - 1));
  }
  // View section of the grid column just before the group (firstColumn - 1, less one for the
  // view); it catches a range that starts one too early.
  EXPECT_FALSE(view(3)->isColumnHidden(group.firstColumn - 2));
  box->checkBox(6)->setChecked(true);
  for (int column = group.firstColumn; column < group.firstColumn + group.columnCount; ++column) {
    EXPECT_EQ(grid(3).columnWidth(column), 80);
    EXPECT_FALSE(view(3)->isColumnHidden(column - 1));
  }
}

TEST_F(ShellTest, LocatedOnlyBoxesChangeNoWidth) {
  shell::FilterBox* box = window_->tablePage(8)->filterBox();
  std::vector<int> before;
  // Compared with the widths found beforehand, row header column included, so the test assumes no
  // particular width for this page.
  for (int c = 0; c < grid(8).columnCount(); ++c) before.push_back(grid(8).columnWidth(c));
  box->checkBox(0)->setChecked(false);
  for (int c = 0; c < grid(8).columnCount(); ++c)
    EXPECT_EQ(grid(8).columnWidth(c), before[static_cast<std::size_t>(c)]);
}

}  // namespace
}  // namespace shell_test
