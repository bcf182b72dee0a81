// "比较…" tints and lists the cells that differ from a second save and takes
// its values over as one undo step; "检查存档" lists what points nowhere and
// jumps to it.
#include <QColor>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <optional>

#include "compare/comparison.h"
#include "container/table_directory.h"
#include "sample/sample_save.h"
#include "shell/compare/compare_commands.h"
#include "shell/compare/compare_lists.h"
#include "shell/compare/save_check_commands.h"
#include "shell/frame/cell_list_dialog.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

constexpr int kPlayers = 1;
constexpr int kSeasonStatsColumn = 71;  // "赛季数据1", an index into the player statistics

// Writes a save with planted faults beside the sample and opens it.
bool openPlanted(const QTemporaryDir& folder, shell::MainWindow& window, const QByteArray& bytes) {
  const QString planted = folder.filePath(QStringLiteral("PLANTED.ROS"));
  QFile file(planted);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
  file.close();
  return window.openPath(planted);
}

class ComparisonTest : public ShellTest {
 protected:
  // A copy of the open save with one player value changed, as another
  // version of the same roster.
  QString otherSave(int column, const std::string& text) {
    const QString path = folder_.filePath(QStringLiteral("OTHER.ROS"));
    workbook::Workbook other;
    EXPECT_TRUE(other.open(savePath().toStdString()).ok());
    EXPECT_EQ(other.editCell(kPlayers, 1, column, text).result, views::CheckResult::Accepted);
    workbook::SaveOptions options;
    options.backup = false;
    EXPECT_TRUE(other.saveAs(path.toStdString(), options).ok());
    return path;
  }

  bool tinted(int row, int column) const {
    return view(kPlayers)->model()->index(row - 1, column - 1).data(Qt::BackgroundRole).isValid();
  }
};

TEST_F(ComparisonTest, DifferingCellsAreTintedListedAndTakenOverAsOneStep) {
  const int column = 5;
  const std::string ours = grid(kPlayers).cell(1, column);
  const std::string theirs = ours == "1" ? "2" : "1";
  ASSERT_TRUE(window_->compareCommands().compareWithPath(otherSave(column, theirs)));
  shell::CellListDialog* list = window_->compareCommands().comparisonWindow();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->list()->topLevelItemCount(), 1);
  EXPECT_EQ(list->list()->topLevelItem(0)->text(4), QString::fromStdString(theirs));
  EXPECT_TRUE(tinted(1, column));
  EXPECT_FALSE(tinted(1, column + 1));
  EXPECT_TRUE(view(kPlayers)
                  ->model()
                  ->index(0, column - 1)
                  .data(Qt::ToolTipRole)
                  .toString()
                  .contains(QStringLiteral("对方：") + QString::fromStdString(theirs)));

  // Sorted by the record numbers backwards, record 0 moves to the last row
  // and its tint with it; the list still finds it.
  clickHeader(kPlayers, 0);
  const int last = grid(kPlayers).rowCount() - 1;
  ASSERT_EQ(grid(kPlayers).cell(last, 0), "0");
  EXPECT_TRUE(tinted(last, column));
  emit list->list()->itemActivated(list->list()->topLevelItem(0), 0);
  EXPECT_EQ(grid(kPlayers).cursorRow(), last);
  EXPECT_EQ(grid(kPlayers).cursorColumn(), column);

  list->list()->topLevelItem(0)->setSelected(true);
  const int steps = window_->history().stack().count();
  list->buttons()->findChild<QPushButton*>(QStringLiteral("采用对方的值"))->click();
  EXPECT_EQ(grid(kPlayers).cell(last, column), theirs);
  EXPECT_EQ(window_->history().stack().count(), steps + 1);
  EXPECT_EQ(list->list()->topLevelItemCount(), 0);
  window_->history().undo();
  EXPECT_EQ(grid(kPlayers).cell(last, column), ours);

  // Closing the list ends the comparison and its tints.
  list->close();
  EXPECT_EQ(window_->compareCommands().comparison(), nullptr);
  EXPECT_FALSE(view(kPlayers)
                   ->model()
                   ->index(last - 1, column - 1)
                   .data(Qt::ToolTipRole)
                   .toString()
                   .contains(QStringLiteral("对方：")));
}

TEST_F(ComparisonTest, ASaveOfAnotherKindIsRefused) {
  const QString path = folder_.filePath(QStringLiteral("OTHER.FXG"));
  sample::SampleOptions options;
  options.kind = container::SaveKind::Association;
  options.scale = sample::Scale::Small;
  ASSERT_TRUE(sample::writeSampleFile(path.toStdString(), options).ok());
  MessageBoxAnswer answer(QMessageBox::Ok);
  EXPECT_FALSE(window_->compareCommands().compareWithPath(path));
  EXPECT_TRUE(answer.seen());
  // Worded in the interface's language throughout.
  EXPECT_EQ(answer.text(), QStringLiteral("无法与这个文件比较：两个存档的类型不同"));
  EXPECT_EQ(window_->compareCommands().comparison(), nullptr);
}

// A finding's tip gives its facts in the interface's language, not the
// core's English.
TEST_F(ShellTest, AFindingsTipNamesItsFactsInTheInterfaceLanguage) {
  compare::Finding finding;
  finding.problem = compare::Problem::TextOutside;
  finding.aimsAt = 99;
  finding.textFirst = 1000;
  finding.textLast = 1999;
  EXPECT_EQ(shell::findingDetail(finding), QStringLiteral("指针指向第 99 字节，在文本区（第 1000 到 1999 字节）之外"));
  finding.problem = compare::Problem::Refused;
  finding.changedTo = "15";
  EXPECT_EQ(shell::findingDetail(finding), QStringLiteral("这一列的检查会把它改为“15”"));
  finding.changedTo.reset();
  EXPECT_EQ(shell::findingDetail(finding), QStringLiteral("这一列的检查不接受这个值"));
}

// Two unrelated rosters differ in far more cells than a list can hold:
// the list stops at its limit and the count covers every difference.
TEST_F(ShellTest, ALongComparisonListStopsAtItsLimitAndCountsEveryDifference) {
  sample::SampleOptions options;
  options.seed = 99;
  workbook::Workbook other;
  const std::string otherPath = folder_.filePath(QStringLiteral("OTHER.ROS")).toStdString();
  ASSERT_TRUE(sample::writeSampleFile(otherPath, options).ok());
  ASSERT_TRUE(other.open(otherPath).ok());
  const compare::SaveDifference difference = compare::diffSaves(window_->book(), other, {});
  std::size_t cells = 0;
  for (const compare::PageDifference& page : difference.pages) {
    for (const compare::RowDifference& row : page.rows) cells += row.onlyInA() || row.onlyInB() ? 1 : row.cells.size();
  }
  ASSERT_GT(cells, static_cast<std::size_t>(shell::kListedEntryLimit));

  shell::CellListDialog list(QStringLiteral("比较"), shell::differenceHeaders(), window_.get());
  EXPECT_EQ(shell::listDifferences(list, window_->book(), difference), static_cast<int>(cells));
  EXPECT_EQ(list.list()->topLevelItemCount(), shell::kListedEntryLimit);
}

TEST_F(ShellTest, CheckListsAFaultAndJumpsToItsCell) {
  // Player 0's season statistics index aims past the statistics.
  QByteArray bytes = fileBytes();
  workbook::Workbook layout;
  ASSERT_TRUE(layout.open(savePath().toStdString(), container::OpenAccess::ReadOnly).ok());
  const std::size_t at = layout.tables().region(container::TableId::Players).start + 68;
  bytes[static_cast<qsizetype>(at)] = '\xff';
  bytes[static_cast<qsizetype>(at + 1)] = '\x7f';
  ASSERT_TRUE(openPlanted(folder_, *window_, bytes));

  window_->saveCheckCommands().action()->trigger();
  shell::CellListDialog* list = window_->saveCheckCommands().checkWindow();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->summary()->text().startsWith(QStringLiteral("发现"))) << list->summary()->text().toStdString();
  QTreeWidgetItem* found = nullptr;
  for (int i = 0; i < list->list()->topLevelItemCount(); ++i) {
    const auto cell = shell::CellListDialog::cellOf(list->list()->topLevelItem(i));
    if (cell->page == kPlayers && cell->record == QStringLiteral("0") && cell->column == kSeasonStatsColumn)
      found = list->list()->topLevelItem(i);
  }
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->text(4), QStringLiteral("指向的记录不在表内"));
  emit list->list()->itemActivated(found, 0);
  EXPECT_EQ(grid(kPlayers).cursorColumn(), kSeasonStatsColumn);
  EXPECT_EQ(grid(kPlayers).cell(grid(kPlayers).cursorRow(), 0), "0");
}

// The check reads the open workbook: a cell fixed in the window is no
// longer listed, before any save; a reference aimed inside a record is
// worded as such.
TEST_F(ShellTest, RecheckAfterAFixNoLongerListsTheCell) {
  constexpr int kCollegeColumn = 24;  // "大学ID", a reference into the colleges
  workbook::Workbook layout;
  ASSERT_TRUE(layout.open(savePath().toStdString(), container::OpenAccess::ReadOnly).ok());
  const container::TableRegion& players = layout.tables().region(container::TableId::Players);
  const container::TableRegion& colleges = layout.tables().region(container::TableId::Colleges);
  ASSERT_GE(colleges.count, 2u);
  QByteArray bytes = fileBytes();
  // Player 0's statistics index past the statistics, and its college
  // pointer five bytes into college 1.
  const std::size_t stats = players.start + 68;
  bytes[static_cast<qsizetype>(stats)] = '\xff';
  bytes[static_cast<qsizetype>(stats + 1)] = '\x7f';
  const std::size_t college = players.start + 36;
  const auto pointer = static_cast<std::int32_t>(colleges.start + colleges.recordSize + 5 - college + 1);
  for (int i = 0; i < 4; ++i)
    bytes[static_cast<qsizetype>(college) + i] =
        static_cast<char>((static_cast<std::uint32_t>(pointer) >> (8 * i)) & 0xff);
  ASSERT_TRUE(openPlanted(folder_, *window_, bytes));

  const auto problemOf = [&](int column) -> std::optional<QString> {
    const QTreeWidget* list = window_->saveCheckCommands().checkWindow()->list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      const auto cell = shell::CellListDialog::cellOf(list->topLevelItem(i));
      if (cell->page == kPlayers && cell->record == QStringLiteral("0") && cell->column == column)
        return list->topLevelItem(i)->text(4);
    }
    return std::nullopt;
  };
  window_->saveCheckCommands().action()->trigger();
  ASSERT_NE(window_->saveCheckCommands().checkWindow(), nullptr);
  EXPECT_EQ(problemOf(kSeasonStatsColumn), QStringLiteral("指向的记录不在表内"));
  EXPECT_EQ(problemOf(kCollegeColumn), QStringLiteral("指向一条记录内的第 5 字节，而不是记录的开头"));

  int row = 1;
  while (grid(kPlayers).cell(row, 0) != "0") ++row;
  typeIntoCell(kPlayers, row, kSeasonStatsColumn, QStringLiteral("0"));
  typeIntoCell(kPlayers, row, kCollegeColumn, QStringLiteral("0"));
  ASSERT_EQ(grid(kPlayers).cell(row, kSeasonStatsColumn), "0");
  ASSERT_EQ(grid(kPlayers).cell(row, kCollegeColumn), "0");
  window_->saveCheckCommands().action()->trigger();  // what "重新检查" runs
  EXPECT_EQ(problemOf(kSeasonStatsColumn), std::nullopt);
  EXPECT_EQ(problemOf(kCollegeColumn), std::nullopt);

  // Undone, the stored bytes count again.
  window_->editCommands().undo()->trigger();
  window_->editCommands().undo()->trigger();
  window_->saveCheckCommands().action()->trigger();
  EXPECT_NE(problemOf(kSeasonStatsColumn), std::nullopt);
  EXPECT_NE(problemOf(kCollegeColumn), std::nullopt);
}

// The comparison's list follows the workbook: an undo or an edit changes
// what it lists.
TEST_F(ComparisonTest, TheListFollowsUndoAndEdits) {
  const int column = 5;
  const std::string ours = grid(kPlayers).cell(1, column);
  const std::string theirs = ours == "1" ? "2" : "1";
  ASSERT_TRUE(window_->compareCommands().compareWithPath(otherSave(column, theirs)));
  shell::CellListDialog* list = window_->compareCommands().comparisonWindow();
  ASSERT_EQ(list->list()->topLevelItemCount(), 1);
  list->list()->topLevelItem(0)->setSelected(true);
  list->buttons()->findChild<QPushButton*>(QStringLiteral("采用对方的值"))->click();
  EXPECT_EQ(list->list()->topLevelItemCount(), 0);

  window_->editCommands().undo()->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return list->list()->topLevelItemCount() == 1; }));
  window_->editCommands().redo()->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return list->list()->topLevelItemCount() == 0; }));
  typeIntoCell(kPlayers, 2, 1, QStringLiteral("Different"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return list->list()->topLevelItemCount() == 1; }));
}

}  // namespace
}  // namespace shell_test
