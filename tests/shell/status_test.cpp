// The status bar's feedback: why a check put a value back or changed it,
// the list after a change with several such cells, "已修改", and the tint
// of the cells changed since the last save.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "shell/busy_work.h"
#include "shell/edit_history.h"
#include "shell/row_filter_bar.h"
#include "shell/table_page.h"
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

  window_->fileMenuCommands().save()->trigger();
  EXPECT_FALSE(window_->book().modified());
  EXPECT_FALSE(tinted(view(kPlayers), row, 1));
  EXPECT_FALSE(status->modifiedNote()->isVisible());
}

// The list of a change's put-back cells belongs to that change: its undo
// withdraws it, its redo offers it again.
TEST_F(ShellTest, TheListOfPutBackCellsFollowsUndoAndRedo) {
  const int column = boundedIntegerColumns(window_->book()).at(0);
  const tables::ColumnBounds bounds = tables::boundsOf(*window_->book().tableOf(kPlayers), column, {});
  const std::string kept = grid(kPlayers).cell(2, column) == std::to_string(bounds.minimum)
                               ? std::to_string(bounds.minimum + 1)
                               : std::to_string(bounds.minimum);
  // Row 1 puts its text back, row 2 takes its value: one step with a note.
  moveCursor(kPlayers, 1, column);
  QApplication::clipboard()->setText(QStringLiteral("abc\n%1\n").arg(QString::fromStdString(kept)));
  QTest::keyClick(view(kPlayers), Qt::Key_V, Qt::ControlModifier);
  shell::WindowStatus* status = window_->windowStatus();
  ASSERT_EQ(grid(kPlayers).cell(2, column), kept);
  ASSERT_EQ(status->listedLines().size(), 1);

  window_->editCommands().undo()->trigger();
  EXPECT_TRUE(status->listedLines().isEmpty());
  EXPECT_FALSE(status->listButton()->isVisible());
  window_->editCommands().redo()->trigger();
  EXPECT_EQ(status->listedLines().size(), 1);
}

TEST_F(ShellTest, APastePastTheLastRowSaysHowManyRowsItLeftOut) {
  const int last = grid(kPlayers).rowCount() - 1;
  moveCursor(kPlayers, last, 1);
  QApplication::clipboard()->setText(QStringLiteral("Alpha\nBeta\nGamma"));
  QTest::keyClick(view(kPlayers), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid(kPlayers).cell(last, 1), "Alpha");
  EXPECT_EQ(statusMessage(*window_), QStringLiteral("粘贴超出了最后一行：2 行没有粘贴"));
}

// Under a row filter a pasted block's lines go to the rows shown; the lines
// past the last of them are the ones left out.
TEST_F(ShellTest, APasteUnderAFilterFillsTheRowsShownAndCountsOnlyThem) {
  shell::RowFilterBar* filter = window_->tablePage(kPlayers)->rowFilter();
  filter->expressionBox()->setEditText(QStringLiteral("序号 = 3 or 序号 = 5"));
  ASSERT_TRUE(filter->apply());
  moveCursor(kPlayers, 4, 1);
  const std::string hidden = grid(kPlayers).cell(5, 1);
  QApplication::clipboard()->setText(QStringLiteral("Alpha\nBeta\nGamma"));
  QTest::keyClick(view(kPlayers), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid(kPlayers).cell(4, 1), "Alpha");
  EXPECT_EQ(grid(kPlayers).cell(5, 1), hidden) << "the hidden row between takes no line";
  EXPECT_EQ(grid(kPlayers).cell(6, 1), "Beta");
  EXPECT_EQ(statusMessage(*window_), QStringLiteral("粘贴超出了最后一行：1 行没有粘贴"));
}

// Slow work shows a busy cursor at once and, past half a second, its
// progress in the status bar; both go when it ends.
TEST_F(ShellTest, SlowWorkShowsABusyCursorThenItsProgress) {
  shell::WindowStatus* status = window_->windowStatus();
  {
    shell::BusyWork work(status, 4);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    work.step(1);
    EXPECT_EQ(work.progressBar(), nullptr);  // too soon to show
    QTest::qWait(shell::kProgressDelayMilliseconds + 50);
    work.step(2);
    ASSERT_NE(work.progressBar(), nullptr);
    EXPECT_TRUE(work.progressBar()->isVisible());
    EXPECT_EQ(work.progressBar()->value(), 2);
    EXPECT_EQ(work.progressBar()->maximum(), 4);
    work.step(4);
    EXPECT_EQ(work.progressBar()->value(), work.progressBar()->maximum());
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(status->findChild<QProgressBar*>(), nullptr);
}

// Counts the paint events of a widget.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// Work on a thread of its own: the window paints and shows a bar past half
// a second, but no key reaches the grid until the work is done; then the
// bar goes and the grid takes input again.
TEST_F(ShellTest, WhileSlowWorkRunsTheWindowPaintsShowsItsProgressAndTakesNoInput) {
  shell::GridView* grid = view(kPlayers);
  constexpr int kColumn = 4;  // beside the names kept in sight
  const std::string before = this->grid(kPlayers).cell(1, kColumn);
  moveCursor(kPlayers, 1, kColumn);
  const auto editorOpen = [grid] {
    const QLineEdit* editor = grid->viewport()->findChild<QLineEdit*>();
    return editor && editor->isVisible();
  };
  PaintCount paints(grid->viewport());
  std::atomic<bool> tried = false;
  bool barShown = false;
  int paintsDuringWork = 0;
  QTimer::singleShot(shell::kProgressDelayMilliseconds + 200, [&] {
    const QProgressBar* bar = window_->windowStatus()->findChild<QProgressBar*>();
    barShown = bar && bar->isVisible();
    QTest::keyClick(grid, Qt::Key_Delete);
    QTest::keyClicks(grid, QStringLiteral("Z"));
    paints.count = 0;
    grid->viewport()->update();
    QTimer::singleShot(100, [&] {
      paintsDuringWork = paints.count;
      tried = true;
    });
  });
  {
    shell::BusyWork work(window_->windowStatus());
    work.wait([&] {
      while (!tried) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
  }
  EXPECT_TRUE(barShown);
  EXPECT_GT(paintsDuringWork, 0);
  EXPECT_EQ(this->grid(kPlayers).cell(1, kColumn), before);
  EXPECT_FALSE(editorOpen());
  EXPECT_FALSE(window_->book().modified());
  EXPECT_EQ(window_->windowStatus()->findChild<QProgressBar*>(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  QTest::keyClicks(grid, QStringLiteral("Z"));
  EXPECT_TRUE(editorOpen());
}

// The tint marks exactly the cells that differ from the last save, after
// any mix of edits, undos and redos.
TEST_F(ShellTest, TheTintFollowsUndoRedoAndEditsBackToTheSavedText) {
  const std::string saved = grid(kPlayers).cell(1, 1);
  const auto tints = [&] {
    return std::vector<bool>{tinted(view(kPlayers), 1, 1), tinted(view(kPlayers), 1, 2), tinted(view(kPlayers), 2, 1)};
  };
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("First"));
  typeIntoCell(kPlayers, 1, 2, QStringLiteral("Second"));
  typeIntoCell(kPlayers, 1, 1, QStringLiteral("Third"));
  EXPECT_EQ(tints(), (std::vector<bool>{true, true, false}));

  window_->editCommands().undo()->trigger();  // (1,1) is "First" again: still not saved
  EXPECT_EQ(tints(), (std::vector<bool>{true, true, false}));
  window_->editCommands().undo()->trigger();
  EXPECT_EQ(tints(), (std::vector<bool>{true, false, false}));
  window_->editCommands().undo()->trigger();  // back at the save point
  EXPECT_EQ(tints(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(window_->windowStatus()->modifiedNote()->isVisible());

  window_->editCommands().redo()->trigger();
  EXPECT_EQ(tints(), (std::vector<bool>{true, false, false}));
  // Typing the saved text back is a change of its own that ends the
  // difference.
  const QModelIndex cell = view(kPlayers)->model()->index(0, 0);
  ASSERT_TRUE(view(kPlayers)->model()->setData(cell, QString::fromStdString(saved)));
  EXPECT_EQ(tints(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(window_->history().changedCells().empty());
}

// Enter on a cell whose text stays as it was changes nothing at all.
TEST_F(ShellTest, EnterOnAnUnchangedCellRecordsNothingAndLeavesTheFileUnmodified) {
  const int integerColumn = boundedIntegerColumns(window_->book()).at(0);
  constexpr int kHeight = 17;  // "身高", a real number
  for (const int column : {1, kHeight, integerColumn}) {
    // The editor opens with the cell's text; Enter takes it as it is.
    moveCursor(kPlayers, 1, column);
    const QModelIndex index = view(kPlayers)->model()->index(0, column - 1);
    view(kPlayers)->scrollTo(index);
    view(kPlayers)->edit(index);
    QLineEdit* editor = nullptr;
    for (QLineEdit* candidate : view(kPlayers)->findChildren<QLineEdit*>())
      if (candidate->isVisible()) editor = candidate;
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window_->book().modified()) << column;
    EXPECT_FALSE(window_->windowStatus()->modifiedNote()->isVisible()) << column;
    EXPECT_FALSE(window_->editCommands().undo()->isEnabled()) << column;
    EXPECT_EQ(window_->history().stack().count(), 0) << column;
  }
  MessageBoxAnswer answer(QMessageBox::Cancel);
  EXPECT_TRUE(window_->close());
  QTest::qWait(30);
  EXPECT_FALSE(answer.seen());
}

}  // namespace
}  // namespace shell_test
