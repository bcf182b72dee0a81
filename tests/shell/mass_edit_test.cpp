// The row filter and "批量修改…" in the window: the filter hides the rows it
// does not let through and says how many it shows, keeps the same records
// through a sort, says where an expression is wrong; a mass edit changes
// the rows of its scope, is one step of undo, and the status bar counts it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include "edits/page_columns.h"
#include "settings/filter_sets.h"
#include "shell/edit_history.h"
#include "shell/frozen_columns.h"
#include "shell/mass_edit_command.h"
#include "shell/mass_edit_dialog.h"
#include "shell/row_filter_bar.h"
#include "shell/table_page.h"
#include "shell/window_status.h"
#include "shell_fixture.h"
#include "support/grid_cells.h"

namespace shell_test {
namespace {

// Drives the row filter and the mass edit dialog through their own widgets and checks the outcome
// against the grid's cells. The fixture enters an expression and clicks apply; shownRecords then
// lists the records left visible and recordsWhere those that ought to be, both sorted so that row
// order does not matter. Grid row 0 holds no record, so grid row r is view row r - 1. Snapshots of
// the whole grid prove that an edit touched nothing outside its scope.
constexpr int kPlayers = 1;

class MassEditWindowTest : public ShellTest {
 protected:
  shell::RowFilterBar* filter() const { return window_->tablePage(kPlayers)->rowFilter(); }
  // Looks a column up by its Chinese title. An unknown title is a non-fatal failure and yields 0,
  // the column of record numbers, because ASSERT cannot be used in a function that returns a
  // value.
  int column(const char* title) const {
    const edits::ColumnInfo* c = edits::pageColumns(window_->book(), kPlayers).find(title);
    EXPECT_TRUE(c) << title;
    return c ? c->column : 0;
  }
  // Setting the text and clicking apply are separate steps, so a refused expression stays in the
  // box with its error beside it.
  void applyFilter(const QString& expression) {
    filter()->expressionBox()->setEditText(expression);
    QTest::mouseClick(filter()->applyButton(), Qt::LeftButton);
  }
  // Record numbers of the rows shown, and of the rows whose 位置 is 4.
  QStringList shownRecords() const {
    QStringList records;
    for (int row = 1; row < grid(kPlayers).rowCount(); ++row) {
      if (!view(kPlayers)->isRowHidden(row - 1)) records << QString::fromStdString(grid(kPlayers).cell(row, 0));
    }
    // A text sort, so "10" comes before "2"; that is fine as recordsWhere sorts the same way.
    records.sort();
    return records;
  }
  // Reads the grid without the filter, which makes it an independent answer to compare
  // shownRecords with.
  QStringList recordsWhere(int gridColumn, const std::string& text) const {
    QStringList records;
    for (int row = 1; row < grid(kPlayers).rowCount(); ++row) {
      if (grid(kPlayers).cell(row, gridColumn) == text) records << QString::fromStdString(grid(kPlayers).cell(row, 0));
    }
    records.sort();
    return records;
  }
};

TEST_F(MassEditWindowTest, FilterHidesOtherRowsCountsAndKeepsItsRecordsThroughASort) {
  const int total = grid(kPlayers).rowCount() - 1;
  // Both places use %1, so one arg() fills shown and total with the same number.
  EXPECT_EQ(filter()->countLabel()->text(), QStringLiteral("显示 %1 / %1 行").arg(total));
  const QStringList centres = recordsWhere(column("位置"), "4");
  // The filter must have something to show and something to hide, or the checks below would prove
  // nothing.
  ASSERT_FALSE(centres.isEmpty());
  ASSERT_LT(centres.size(), total);

  applyFilter(QStringLiteral("位置 = 4"));
  EXPECT_EQ(shownRecords(), centres);
  EXPECT_EQ(filter()->countLabel()->text(), QStringLiteral("显示 %1 / %2 行").arg(centres.size()).arg(total));
  // The frozen 姓 and 名 beside them show the same rows.
  if (const QTableView* frozen = view(kPlayers)->frozenColumns()) {
    for (int row = 0; row + 1 < grid(kPlayers).rowCount(); ++row)
      ASSERT_EQ(frozen->isRowHidden(row), view(kPlayers)->isRowHidden(row)) << row;
  }

  // Sorting moves records to other rows, so hiding by a fixed row number would now show the wrong
  // ones.
  clickHeader(kPlayers, 1);
  EXPECT_EQ(shownRecords(), centres) << "a sort moved the rows, not the filter's records";

  // A wrong expression says where, and the filter shown stays.
  applyFilter(QStringLiteral("位置 = 4 and 高 > 3"));
  EXPECT_FALSE(filter()->errorLabel()->isHidden());
  // Characters count from 1: "位置 = 4 and " takes eleven, so the unknown name 高 is the 12th.
  EXPECT_TRUE(filter()->errorLabel()->text().contains(QStringLiteral("第 12 个字符")))
      << filter()->errorLabel()->text().toStdString();
  EXPECT_TRUE(filter()->errorLabel()->text().contains(QStringLiteral("高")));
  // The first half of the expression is valid, yet the whole is refused and the earlier filter
  // stays.
  EXPECT_EQ(shownRecords(), centres);

  QTest::mouseClick(filter()->clearButton(), Qt::LeftButton);
  EXPECT_TRUE(filter()->errorLabel()->isHidden());
  EXPECT_EQ(shownRecords().size(), total);
  EXPECT_EQ(filter()->countLabel()->text(), QStringLiteral("显示 %1 / %1 行").arg(total));
}

// Emptying the expression by hand filters nothing: every row shows again.
TEST_F(MassEditWindowTest, EmptyingTheExpressionShowsEveryRow) {
  const int total = grid(kPlayers).rowCount() - 1;
  applyFilter(QStringLiteral("位置 = 4"));
  ASSERT_LT(shownRecords().size(), total);
  QLineEdit* line = filter()->expressionBox()->lineEdit();
  line->setFocus();
  line->selectAll();
  // Deletes the selected text with one key and no click on apply: emptying the box alone must
  // bring the rows back.
  QTest::keyClick(line, Qt::Key_Backspace);
  EXPECT_EQ(shownRecords().size(), total);
  EXPECT_EQ(filter()->countLabel()->text(), QStringLiteral("显示 %1 / %1 行").arg(total));
}

// Looking at the saved filter sets without choosing one changes nothing.
TEST_F(MassEditWindowTest, OpeningTheSavedSetsWithoutChoosingKeepsTheFilter) {
  // The stored name differs from its expression, so the check on the box's text would notice the
  // name taking its place.
  settings::storeFilterSet({QStringLiteral("中锋"), QStringLiteral("位置 = 4")});
  const QStringList centres = recordsWhere(column("位置"), "4");
  applyFilter(QStringLiteral("位置 = 4"));
  ASSERT_EQ(shownRecords(), centres);
  filter()->expressionBox()->showPopup();
  filter()->expressionBox()->hidePopup();
  EXPECT_EQ(filter()->expressionBox()->currentText(), QStringLiteral("位置 = 4"));
  EXPECT_EQ(shownRecords(), centres);
}

// Another file opened: its rows show whole, under an empty expression box.
TEST_F(MassEditWindowTest, OpeningAnotherFileClearsTheFilterAndItsBox) {
  const int total = grid(kPlayers).rowCount() - 1;
  applyFilter(QStringLiteral("位置 = 4"));
  ASSERT_LT(shownRecords().size(), total);
  // The path is the same, but opening it again still counts as another file and must drop the
  // filter.
  ASSERT_TRUE(window_->openPath(savePath()));
  EXPECT_TRUE(filter()->expressionBox()->currentText().isEmpty());
  EXPECT_EQ(shownRecords().size(), grid(kPlayers).rowCount() - 1);
}

TEST_F(MassEditWindowTest, MassEditOnTheFilteredRowsIsOneUndoStepCountedInTheStatusBar) {
  auto* command = window_->findChild<shell::MassEditCommand*>();
  ASSERT_TRUE(command);
  EXPECT_TRUE(window_->menus().edit->actions().contains(command->action()));
  EXPECT_EQ(command->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));

  const int position = column("位置"), dunk = column("技.扣篮");
  const QStringList centres = recordsWhere(position, "4");
  applyFilter(QStringLiteral("位置 = 4"));
  // Taken after the filter and before the dialog, so row numbers in the snapshot match those read
  // after the edit.
  const test_support::GridCells before = test_support::gridCells(grid(kPlayers));
  const int steps = window_->history().stack().count();

  // The user's part, once the dialog is up: 技.扣篮 = 99 for the filtered rows.
  QTimer::singleShot(0, [&] {
    // The trigger below blocks in the dialog's own event loop, where the zero timer fires; by then
    // the dialog is the active modal widget.
    auto* dialog = qobject_cast<shell::MassEditDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    // With a filter on, its rows are the scope chosen beforehand.
    EXPECT_TRUE(dialog->scopeButton(shell::MassEditScope::Filtered)->isChecked());
    dialog->columnBox()->setCurrentText(QStringLiteral("技.扣篮"));
    dialog->valueEdit()->setText(QStringLiteral("99"));
    // The preview shows the first changes before anything is written.
    EXPECT_GT(dialog->preview()->rowCount(), 0);
    EXPECT_EQ(dialog->preview()->item(0, 3)->text(), QStringLiteral("99"));
    EXPECT_EQ(test_support::gridCells(grid(kPlayers)), before);
    dialog->accept();
  });
  command->action()->trigger();

  int changed = 0;
  for (int row = 1; row < grid(kPlayers).rowCount(); ++row) {
    const bool centre = centres.contains(QString::fromStdString(grid(kPlayers).cell(row, 0)));
    for (int c = 0; c < grid(kPlayers).columnCount(); ++c) {
      // The edited column of a centre is the one place allowed to differ; every other cell must
      // equal the snapshot.
      if (c == dunk && centre) continue;
      ASSERT_EQ(grid(kPlayers).cell(row, c), before[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)]);
    }
    if (centre) {
      EXPECT_EQ(grid(kPlayers).cell(row, dunk), "99");
      // Counts real changes only: with five centres of whom two already had 99, changed is 3, and
      // the status bar must give that number.
      changed += before[static_cast<std::size_t>(row)][static_cast<std::size_t>(dunk)] != "99";
    }
  }
  ASSERT_GT(changed, 0);
  // However many cells were written, the history grows by one, so a single undo takes them all
  // back.
  EXPECT_EQ(window_->history().stack().count(), steps + 1);
  EXPECT_EQ(window_->windowStatus()->currentMessage(),
            QStringLiteral("批量修改：%1 个单元格已写入，0 个被检查改写，0 个被恢复").arg(changed));
  EXPECT_TRUE(window_->book().modified());

  EXPECT_FALSE(window_->history().changedCells().empty());
  window_->editCommands().undo()->trigger();
  EXPECT_EQ(test_support::gridCells(grid(kPlayers)), before);
  EXPECT_FALSE(window_->book().modified());
  // No tint outlives the edit it marked.
  EXPECT_TRUE(window_->history().changedCells().empty());
  window_->editCommands().redo()->trigger();
  // After a redo the current cell must lie on a changed row; the + 1 turns the view row into a
  // grid row.
  EXPECT_EQ(grid(kPlayers).cell(view(kPlayers)->currentIndex().row() + 1, dunk), "99");
}

TEST_F(MassEditWindowTest, DialogRefusesARuleBeforeAnythingChanges) {
  // Built directly and never run as a modal dialog, so its widgets can be set and accept() called
  // without an event loop waiting.
  shell::MassEditDialog dialog(window_->history(), kPlayers,
                               window_->findChild<shell::MassEditCommand*>()->scopesOfCurrentPage(), window_.get());
  const test_support::GridCells before = test_support::gridCells(grid(kPlayers));
  dialog.columnBox()->setCurrentText(QStringLiteral("身高"));
  dialog.operationBox()->setCurrentIndex(4);  // "/="
  dialog.valueEdit()->setText(QStringLiteral("0"));
  EXPECT_EQ(dialog.problemLabel()->text(), QStringLiteral("不能除以 0"));
  EXPECT_EQ(dialog.preview()->rowCount(), 0);
  // accept() must refuse by itself, since it can be called while the rule is invalid.
  dialog.accept();
  EXPECT_FALSE(dialog.result() == QDialog::Accepted);
  EXPECT_EQ(test_support::gridCells(grid(kPlayers)), before);

  // 1 is a valid number, so this refusal comes from the column: 姓 holds text, and += needs
  // numbers.
  dialog.columnBox()->setCurrentText(QStringLiteral("姓"));
  dialog.operationBox()->setCurrentIndex(1);  // "+="
  dialog.valueEdit()->setText(QStringLiteral("1"));
  EXPECT_EQ(dialog.problemLabel()->text(), QStringLiteral("“姓”是文字列，只能用 = 或复制修改"));
}

}  // namespace
}  // namespace shell_test
