// The status bar's feedback: why a check put a value back or changed it,
// the list after a change with several such cells, "已修改", and the tint
// of the cells changed since the last save.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/window_status.h"
#include "shell_fixture.h"
#include "tables/table_engine.h"

namespace shell_test {
namespace {

constexpr int kPlayers = 1;

// The first two player columns that take integers within fixed bounds.
std::vector<int> boundedIntegerColumns(const workbook::Workbook& book) {
  std::vector<int> found;
  const tables::Table& table = *book.tableOf(kPlayers);
  for (std::size_t i = 0; i < table.columns.size() && found.size() < 2; ++i) {
    const tables::Column& c = table.columns[i];
    if (c.checked && c.cell == views::CellKind::Integer && c.limit == tables::RecordLimit::Fixed &&
        c.maximum > c.minimum) {
      found.push_back(static_cast<int>(i) + 1);
    }
  }
  return found;
}

QString statusMessage(const shell::MainWindow& window) { return window.windowStatus()->currentMessage(); }

bool tinted(const shell::GridView* view, int row, int column) {
  return view->model()->index(row - 1, column - 1).data(Qt::BackgroundRole).isValid();
}

TEST_F(ShellTest, APutBackEditSaysWhichCellWhatWasTypedTheRuleAndWhatCameBack) {
  const int column = boundedIntegerColumns(window_->book()).at(0);
  const tables::ColumnBounds bounds = tables::boundsOf(*window_->book().tableOf(kPlayers), column, {});
  const std::string before = grid(kPlayers).cell(2, column);
  typeIntoCell(kPlayers, 2, column, QString::number(bounds.maximum + 1));
  ASSERT_EQ(grid(kPlayers).cell(2, column), before);
  const QString message = statusMessage(*window_);
  EXPECT_TRUE(message.startsWith(QStringLiteral("(2,%1) ").arg(column))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("%1 超出范围 %2…%3，已恢复为 %4")
                                   .arg(bounds.maximum + 1)
                                   .arg(bounds.minimum)
                                   .arg(bounds.maximum)
                                   .arg(QString::fromStdString(before))))
      << message.toStdString();
  EXPECT_FALSE(window_->book().modified()) << "nothing changed";
}

TEST_F(ShellTest, DelOnANumberCellSaysItCannotBeEmptied) {
  const int column = boundedIntegerColumns(window_->book()).at(0);
  moveCursor(kPlayers, 3, column);
  QTest::keyClick(view(kPlayers), Qt::Key_Delete);
  EXPECT_TRUE(statusMessage(*window_).contains(QStringLiteral("数字单元格不能为空")))
      << statusMessage(*window_).toStdString();
}

TEST_F(ShellTest, APasteWithSeveralPutBackCellsCountsThemAndListsThem) {
  const std::vector<int> columns = boundedIntegerColumns(window_->book());
  ASSERT_EQ(columns.size(), 2u);
  ASSERT_EQ(columns[1], columns[0] + 1) << "two neighbouring integer columns";
  moveCursor(kPlayers, 1, columns[0]);
  QApplication::clipboard()->setText(QStringLiteral("abc\tx1\n"));
  QTest::keyClick(view(kPlayers), Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(statusMessage(*window_).startsWith(QStringLiteral("2 "))) << statusMessage(*window_).toStdString();
  shell::WindowStatus* status = window_->windowStatus();
  EXPECT_TRUE(status->listButton()->isVisible());
  ASSERT_EQ(status->listedLines().size(), 2);
  EXPECT_TRUE(status->listedLines().at(0).contains(QStringLiteral("abc 不是整数")))
      << status->listedLines().at(0).toStdString();
  EXPECT_TRUE(status->listedLines().at(1).startsWith(QStringLiteral("(1,%1) ").arg(columns[1])));
}

TEST_F(ShellTest, ChangedCellsAreTintedAndMarkedModifiedUntilTheSave) {
  shell::WindowStatus* status = window_->windowStatus();
  EXPECT_FALSE(status->modifiedNote()->isVisible());
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Tinted"));
  EXPECT_TRUE(tinted(view(kPlayers), 1, 1));
  EXPECT_FALSE(tinted(view(kPlayers), 1, 2));
  EXPECT_FALSE(tinted(view(kPlayers), 2, 1));
  EXPECT_TRUE(status->modifiedNote()->isVisible());

  // The tint belongs to the record, wherever a sort moves its row.
  const std::string record = grid(kPlayers).cell(1, 0);
  clickHeader(kPlayers, 1);
  int row = 1;
  while (row < grid(kPlayers).rowCount() && grid(kPlayers).cell(row, 0) != record) ++row;
  ASSERT_LT(row, grid(kPlayers).rowCount());
  EXPECT_TRUE(tinted(view(kPlayers), row, 1));

  window_->menus().save->trigger();
  EXPECT_FALSE(window_->book().modified());
  EXPECT_FALSE(tinted(view(kPlayers), row, 1));
  EXPECT_FALSE(status->modifiedNote()->isVisible());
}

}  // namespace
}  // namespace shell_test
