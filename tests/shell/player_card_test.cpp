// The player card beside the player grids: edits through it, its pictures,
// the names offered for references, and how it follows the grid.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QWheelEvent>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "container/table_directory.h"
#include "players/player_card_facts.h"
#include "players/player_columns.h"
#include "settings/directory_settings.h"
#include "shell/card/hot_spot_court.h"
#include "shell/card/player_card.h"
#include "shell/card/player_card_commands.h"
#include "shell/card/rating_bars.h"
#include "shell/frame/cell_list_dialog.h"
#include "shell/frame/window_status.h"
#include "shell/grid/reference_completer.h"
#include "shell/grid/row_filter_bar.h"
#include "shell/grid/search_bar.h"
#include "shell/grid/table_page.h"
#include "shell/texts/translators.h"
#include "shell_fixture.h"
#include "workbook/grid_backdoor.h"

namespace shell_test {
namespace {

// Drives the player card through its fields, bars, court and actions, and checks the outcome in
// the grid, on the card and on the undo stack. SetUp turns the card on, moveCursor chooses the
// player, and a value entered in the card goes through the grid's check before both show it.
// Records start at row 1 of the grid; the view's model counts rows and columns one lower. The
// compare dialog is answered from a timer set beforehand, since triggering its action returns only
// once the dialog is closed. Some tests open a second MainWindow to see what the settings carry
// over.
constexpr int kPlayers = 1;
constexpr int kHeight = players::head::kHeight;
constexpr int kCollege = players::head::kCollege;
constexpr int kFamilyName = players::head::kFamilyName;
constexpr int kFirstRating = players::kFirstRatingColumn;

// Lets ratings be compared as numbers, so "60" and "60.0" are equal. Text that does not start with
// a number gives 0, since from_chars then leaves the value untouched.
double numberOf(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

class PlayerCardTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The action is a toggle, so this shows the card only if it starts unchecked. The assert below
    // stops a test that would otherwise run with the card hidden.
    commands().showAction()->trigger();
    ASSERT_FALSE(commands().dock()->isHidden());
  }
  shell::PlayerCardCommands& commands() const { return window_->playerCardCommands(); }
  shell::PlayerCard* card() const { return commands().card(); }
  // Types into a field of the card and ends with Enter, as a user does.
  void typeIntoField(int column, const QString& text) {
    QLineEdit* field = card()->fieldEditor(column);
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    // Typed as an input method would: the test's keys are ASCII only.
    field->insert(text);
    QTest::keyClick(field, Qt::Key_Return);
  }
  QString fieldText(int column) const { return card()->fieldEditor(column)->text(); }
  QString cell(int page, int row, int column) const { return QString::fromStdString(grid(page).cell(row, column)); }
  // The index of the stack, not its count: undo lowers the index, while the undone command still
  // counts until a new one replaces it.
  int undoSteps() const { return window_->history().stack().index(); }
};

TEST_F(PlayerCardTest, AnEditInTheCardChangesTheGridAndUndoesAsOneStep) {
  moveCursor(kPlayers, 2, 1);
  ASSERT_EQ(card()->row(), 2);
  const QString before = cell(kPlayers, 2, kHeight);
  const int steps = undoSteps();

  typeIntoField(kHeight, QStringLiteral("201.50"));
  EXPECT_EQ(cell(kPlayers, 2, kHeight), QStringLiteral("201.5")) << "the grid's check normalised it";
  // Grid row 2 is model row 1, and the column is one lower as well.
  EXPECT_EQ(view(kPlayers)->model()->index(1, kHeight - 1).data().toString(), QStringLiteral("201.5"));
  EXPECT_EQ(fieldText(kHeight), QStringLiteral("201.5"));
  EXPECT_EQ(undoSteps(), steps + 1);

  window_->history().undo();
  EXPECT_EQ(cell(kPlayers, 2, kHeight), before);
  EXPECT_EQ(fieldText(kHeight), before) << "the card shows the undone value";
  EXPECT_EQ(undoSteps(), steps);

  // An edit in the grid shows in the card at once.
  typeIntoCell(kPlayers, 2, kHeight, QStringLiteral("190"));
  EXPECT_EQ(fieldText(kHeight), QStringLiteral("190"));
}

TEST_F(PlayerCardTest, AValueOutOfRangeInTheCardIsPutBackWithTheReason) {
  moveCursor(kPlayers, 3, 1);
  const int column = kFirstRating + 4;
  const QString before = cell(kPlayers, 3, column);
  const int steps = undoSteps();
  typeIntoField(column, QStringLiteral("130"));
  EXPECT_EQ(cell(kPlayers, 3, column), before);
  EXPECT_EQ(fieldText(column), before) << "the card shows the value put back";
  // A refused value must not leave an empty step behind that the user would have to undo.
  EXPECT_EQ(undoSteps(), steps);
  const QString message = window_->windowStatus()->currentMessage();
  EXPECT_FALSE(message.isEmpty());
  EXPECT_TRUE(message.contains(QStringLiteral("130"))) << message.toStdString();
}

// Keys on the bars step the rating through the grid's check, one step of
// the history each; the scale's ends hold.
TEST_F(PlayerCardTest, RatingBarKeysStepTheRatingWithinItsScale) {
  moveCursor(kPlayers, 1, 1);
  const int bar = 3;
  const int column = kFirstRating + bar;
  typeIntoField(column, QStringLiteral("60"));
  shell::RatingBars* bars = card()->ratingBars();
  bars->setFocus();
  bars->setCurrentBar(bar);
  const int steps = undoSteps();
  struct Case {
    Qt::Key key;
    double expected;
  };
  // Arrow keys step by 1 and page keys by 5: 60, 61, 66, 61 and back to 60.
  for (const Case& c :
       {Case{Qt::Key_Right, 61}, Case{Qt::Key_PageUp, 66}, Case{Qt::Key_PageDown, 61}, Case{Qt::Key_Left, 60}}) {
    QTest::keyClick(bars, c.key);
    EXPECT_DOUBLE_EQ(numberOf(grid(kPlayers).cell(1, column)), c.expected) << c.key;
  }
  // Four steps are expected although the rating ends where it began; the key presses are not
  // merged into one.
  EXPECT_EQ(undoSteps(), steps + 4);
  EXPECT_TRUE(window_->windowStatus()->currentMessage().isEmpty())
      << "a step is typed as the check keeps it: " << window_->windowStatus()->currentMessage().toStdString();
  // A page step from 108 would give 113, so the bar has to stop at 110.
  typeIntoField(column, QStringLiteral("108"));
  bars->setFocus();
  QTest::keyClick(bars, Qt::Key_PageUp);
  EXPECT_DOUBLE_EQ(numberOf(grid(kPlayers).cell(1, column)), 110) << "stops at the top of the scale";
  QTest::keyClick(bars, Qt::Key_Down);
  EXPECT_EQ(bars->currentBar(), bar + 1);
}

TEST_F(PlayerCardTest, DraggingABarSetsTheRatingOnceWhenLetGo) {
  moveCursor(kPlayers, 1, 1);
  shell::RatingBars* bars = card()->ratingBars();
  // A fixed width gives the scale enough pixels for the drag below, whatever size the dock has
  // given the card.
  bars->resize(500, bars->sizeHint().height());
  const int steps = undoSteps();
  // The height divided by the number of ratings is one bar, and half of that is the middle of the
  // first bar.
  const int y = bars->sizeHint().height() / players::kRatingCount / 2;
  // Walks right to the first pixel whose value lies above the lowest rating, which is where the
  // scale begins to rise. The width ends the search if there is none.
  int left = 0;
  while (bars->valueAtX(left) <= players::kLowestRating && left < bars->width()) ++left;
  const int right = bars->width() - 1;
  QTest::mousePress(bars, Qt::LeftButton, {}, QPoint(left + 10, y));
  QTest::mouseMove(bars, QPoint(left + 40, y));
  // Let go at another place than the last move, so the value must come from the release, and the
  // places passed on the way must add no steps.
  QTest::mouseRelease(bars, Qt::LeftButton, {}, QPoint(right, y));
  EXPECT_DOUBLE_EQ(numberOf(grid(kPlayers).cell(1, kFirstRating)), bars->valueAtX(right));
  EXPECT_EQ(undoSteps(), steps + 1);
}

// The wheel over the bars steps a rating only once the bars have the
// focus; before, it scrolls the card past them.
TEST_F(PlayerCardTest, TheWheelStepsARatingOnlyWhenTheBarsHaveTheFocus) {
  moveCursor(kPlayers, 1, 1);
  typeIntoField(kFirstRating, QStringLiteral("60"));
  shell::RatingBars* bars = card()->ratingBars();
  const QPoint overFirstBar(bars->width() / 2, 3);
  const auto turn = [bars, overFirstBar] {
    // An angle of 120 is one notch of a common mouse wheel, turned away from the user.
    QWheelEvent wheel(overFirstBar, bars->mapToGlobal(overFirstBar), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bars, &wheel);
  };
  // With the focus in the grid the notch must leave the 60 alone; the same notch after the bars
  // take the focus makes it 61.
  view(kPlayers)->setFocus();
  turn();
  EXPECT_EQ(cell(kPlayers, 1, kFirstRating), QStringLiteral("60"));
  bars->setFocus();
  turn();
  EXPECT_EQ(cell(kPlayers, 1, kFirstRating), QStringLiteral("61"));
}

TEST_F(PlayerCardTest, TheCompleterStoresTheIndexOfTheChosenName) {
  moveCursor(kPlayers, 1, 1);
  QLineEdit* field = card()->fieldEditor(kCollege);
  field->setFocus();
  auto* completer = qobject_cast<shell::ReferenceCompleter*>(field->completer());
  ASSERT_NE(completer, nullptr);
  const QStringList offers = static_cast<QStringListModel*>(completer->model())->stringList();
  ASSERT_GE(offers.size(), 3);
  EXPECT_EQ(offers.front(), QStringLiteral("无"));
  // The third college, by the name the colleges page gives it.
  const int collegePage = container::pageOf(container::TableId::Colleges);
  const QString name = cell(collegePage, 3, 1);
  // Entry 0 is "无", so entry 3 is the college in row 3 of its page.
  const QString offer = offers.at(3);
  ASSERT_TRUE(offer.startsWith(name)) << offer.toStdString();
  EXPECT_TRUE(offer.endsWith(QStringLiteral("序号 ") + cell(collegePage, 3, 0)));

  struct Case {
    QString typed;
    QString stored;
  };
  // The three forms a user may type: an offer stores the index it names, "无" stores -1, and a bare
  // number is stored as it is.
  for (const Case& c : {Case{offer, cell(collegePage, 3, 0)}, Case{QStringLiteral("无"), QStringLiteral("-1")},
                        Case{QStringLiteral("1"), QStringLiteral("1")}}) {
    typeIntoField(kCollege, c.typed);
    EXPECT_EQ(cell(kPlayers, 1, kCollege), c.stored) << c.typed.toStdString();
  }
}

TEST_F(PlayerCardTest, AGridReferenceCellOffersNamesAndStoresTheIndex) {
  const int lineups = container::pageOf(container::TableId::Lineups);
  window_->tablePages()->setCurrentIndex(lineups - 1);
  const int column = 2;  // "首发PG", a player of category 1
  moveCursor(lineups, 1, column);
  shell::GridView* v = view(lineups);
  v->edit(v->model()->index(0, column - 1));
  QLineEdit* editor = nullptr;
  // The view may own other line edits that are not shown, so the visible one is taken as the open
  // editor.
  for (QLineEdit* candidate : v->findChildren<QLineEdit*>()) {
    if (candidate->isVisible()) editor = candidate;
  }
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(qobject_cast<shell::ReferenceCompleter*>(editor->completer()), nullptr);
  const QString player = cell(kPlayers, 5, kFamilyName) + QLatin1Char(' ') + cell(kPlayers, 5, 2);
  // Built the way the completer words its offers: the name, a dash and the record number. Trimming
  // drops the space left over when one of the two names is empty.
  const QString offer = QStringLiteral("%1 — 序号 %2").arg(player.trimmed(), cell(kPlayers, 5, 0));
  editor->selectAll();
  editor->insert(offer);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(cell(lineups, 1, column), cell(kPlayers, 5, 0));
}

TEST_F(PlayerCardTest, TheCardFollowsTheGridsCurrentRowThroughSortAndFilter) {
  // Compares the card with whatever row is current now, not with a fixed row, because a sort may
  // move the current player.
  const auto expectInStep = [this](const char* when) {
    const QModelIndex current = view(kPlayers)->currentIndex();
    ASSERT_TRUE(current.isValid()) << when;
    EXPECT_EQ(card()->row(), current.row() + 1) << when;
    EXPECT_EQ(fieldText(kFamilyName), cell(kPlayers, current.row() + 1, kFamilyName)) << when;
    // The head is rich text, so the name has to be escaped before it is searched for.
    EXPECT_TRUE(card()->head()->text().contains(cell(kPlayers, current.row() + 1, kFamilyName).toHtmlEscaped()))
        << when;
  };
  moveCursor(kPlayers, 4, 3);
  expectInStep("after a move");
  clickHeader(kPlayers, kHeight);
  expectInStep("after a sort");
  // A sort is a step of the history too, so undoing it moves the rows once more under the card.
  window_->history().undo();
  expectInStep("after the sort was undone");

  // A filter that hides the current row moves the cursor to a row shown.
  shell::RowFilterBar* filter = window_->tablePage(kPlayers)->rowFilter();
  // Read only now, after the sort is undone, so that it belongs to the row 2 the filter will
  // leave.
  const QString record = cell(kPlayers, 2, 0);
  moveCursor(kPlayers, 1, 3);
  filter->expressionBox()->setEditText(QStringLiteral("序号 = ") + record);
  ASSERT_TRUE(filter->apply());
  // View row 1 is grid row 2, the one row let through. The cursor stood in row 1, which is now
  // hidden, so it has to move.
  ASSERT_FALSE(view(kPlayers)->isRowHidden(1));
  expectInStep("after a filter");
  EXPECT_EQ(card()->row(), 2);
}

// Every data row's cells by record number, whatever order the rows stand in.
std::map<std::string, std::vector<std::string>> cellsByRecord(const views::Grid& grid) {
  std::map<std::string, std::vector<std::string>> cells;
  for (int r = 1; r < grid.rowCount(); ++r) {
    std::vector<std::string>& row = cells[grid.cell(r, 0)];
    for (int c = 1; c < grid.columnCount(); ++c) row.push_back(grid.cell(r, c));
  }
  return cells;
}

// Open a save, F4, click row 1, filter "位置 = 4", sort by a column title:
// the card stays on the player the cursor went to when the filter hid row 1,
// which is shown, and a step on a rating bar edits him and nobody else.
TEST_F(PlayerCardTest, AfterAFilterAndASortTheCardShowsAndEditsOnlyAShownPlayer) {
  constexpr int kPosition = players::head::kPosition;
  moveCursor(kPlayers, 1, 3);
  shell::RowFilterBar* filter = window_->tablePage(kPlayers)->rowFilter();
  filter->expressionBox()->setEditText(QStringLiteral("位置 = 4"));
  ASSERT_TRUE(filter->apply());
  ASSERT_TRUE(view(kPlayers)->isRowHidden(0)) << "the sample's first player plays another position";
  QModelIndex current = view(kPlayers)->currentIndex();
  ASSERT_TRUE(current.isValid());
  const QString followed = cell(kPlayers, current.row() + 1, 0);

  clickHeader(kPlayers, kPosition);
  current = view(kPlayers)->currentIndex();
  ASSERT_TRUE(current.isValid());
  const int row = current.row() + 1;
  EXPECT_FALSE(view(kPlayers)->isRowHidden(current.row()));
  EXPECT_FALSE(grid(kPlayers).rowHidden(row));
  EXPECT_EQ(cell(kPlayers, row, 0), followed) << "the cursor follows its player through the sort";
  EXPECT_EQ(cell(kPlayers, row, kPosition), QStringLiteral("4"));
  EXPECT_EQ(card()->row(), row);
  EXPECT_TRUE(card()->head()->text().contains(followed)) << card()->head()->text().toStdString();
  EXPECT_EQ(grid(kPlayers).cursorRow(), row);
  // "状态" counts the rows shown: the followed player's place among them.
  int place = 0;
  for (int r = 1; r <= row; ++r) place += view(kPlayers)->isRowHidden(r - 1) ? 0 : 1;
  EXPECT_EQ(window_->searchBar()->status()->text(), QStringLiteral("(%1,%2)").arg(place).arg(current.column() + 1));

  std::map<std::string, std::vector<std::string>> before = cellsByRecord(grid(kPlayers));
  shell::RatingBars* bars = card()->ratingBars();
  bars->setFocus();
  bars->setCurrentBar(0);
  QTest::keyClick(bars, Qt::Key_PageUp);
  const std::map<std::string, std::vector<std::string>> after = cellsByRecord(grid(kPlayers));
  for (const auto& [record, cells] : after) {
    if (record == followed.toStdString()) {
      EXPECT_NE(cells, before[record]) << "Page Up steps the shown player's rating";
    } else {
      EXPECT_EQ(cells, before[record]) << "record " << record << " changed";
    }
  }
}

// A filter that shows no row leaves no current row: the card shows nobody,
// and nothing that edits "the current row" finds one.
TEST_F(PlayerCardTest, WithNoRowShownTheCardShowsNobodyAndNothingIsEdited) {
  moveCursor(kPlayers, 2, kFirstRating);
  shell::RowFilterBar* filter = window_->tablePage(kPlayers)->rowFilter();
  filter->expressionBox()->setEditText(QStringLiteral("身高 > 1000"));
  ASSERT_TRUE(filter->apply());
  EXPECT_FALSE(view(kPlayers)->currentIndex().isValid());
  EXPECT_EQ(grid(kPlayers).cursorRow(), -1);
  EXPECT_FALSE(card()->showsPlayer());
  EXPECT_EQ(window_->searchBar()->status()->text(), QStringLiteral("(0,0)"));

  const std::map<std::string, std::vector<std::string>> before = cellsByRecord(grid(kPlayers));
  const int steps = undoSteps();
  shell::RatingBars* bars = card()->ratingBars();
  bars->setFocus();
  bars->setCurrentBar(0);
  QTest::keyClick(bars, Qt::Key_PageUp);
  QApplication::clipboard()->setText(QStringLiteral("99\n98"));
  view(kPlayers)->setFocus();
  QTest::keyClick(view(kPlayers), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(view(kPlayers), Qt::Key_Delete);
  window_->editCommands().pasteRowsAction()->trigger();
  card()->editField(kHeight, QStringLiteral("201"));
  EXPECT_EQ(cellsByRecord(grid(kPlayers)), before);
  EXPECT_EQ(undoSteps(), steps);

  // Cleared, the filter shows every row again; the cursor stays nowhere
  // until the user puts it somewhere.
  filter->clear();
  EXPECT_FALSE(view(kPlayers)->currentIndex().isValid());
  moveCursor(kPlayers, 3, 1);
  EXPECT_EQ(card()->row(), 3);
}

// An undo takes the cursor to the cells it puts back; where the filter hides
// them by now, the cursor and the card stay on a row shown. A jump from a
// list to a hidden record says so and moves nothing.
TEST_F(PlayerCardTest, AnUndoOrAJumpToAHiddenRowLeavesTheCursorOnARowShown) {
  typeIntoCell(kPlayers, 1, kHeight, QStringLiteral("201"));
  shell::RowFilterBar* filter = window_->tablePage(kPlayers)->rowFilter();
  filter->expressionBox()->setEditText(QStringLiteral("位置 = 4"));
  ASSERT_TRUE(filter->apply());
  moveCursor(kPlayers, 5, 3);
  window_->history().undo();
  EXPECT_NE(cell(kPlayers, 1, kHeight), QStringLiteral("201")) << "the undo itself is done";
  const QModelIndex current = view(kPlayers)->currentIndex();
  ASSERT_TRUE(current.isValid());
  EXPECT_FALSE(view(kPlayers)->isRowHidden(current.row()));
  EXPECT_EQ(card()->row(), current.row() + 1);

  window_->showRecordCell({kPlayers, QStringLiteral("0"), kHeight});
  EXPECT_EQ(view(kPlayers)->currentIndex(), current);
  EXPECT_TRUE(window_->windowStatus()->currentMessage().contains(QStringLiteral("序号 0")))
      << window_->windowStatus()->currentMessage().toStdString();
}

TEST_F(PlayerCardTest, NextAndPreviousMoveThroughTheRowsShown) {
  shell::RowFilterBar* filter = window_->tablePage(kPlayers)->rowFilter();
  // Record numbers start at 0 here, so record 1 is in row 2 and record 4 in row 5.
  filter->expressionBox()->setEditText(QStringLiteral("序号 = 1 or 序号 = 4"));
  ASSERT_TRUE(filter->apply());
  moveCursor(kPlayers, 2, 1);
  commands().nextAction()->trigger();
  EXPECT_EQ(card()->row(), 5) << "row 3 and 4 are hidden";
  commands().nextAction()->trigger();
  EXPECT_EQ(card()->row(), 5) << "nothing after the last row shown";
  commands().previousAction()->trigger();
  EXPECT_EQ(card()->row(), 2);
}

// A value typed but not ended with Enter belongs to the player it was typed
// for: moving on writes it there, never to the next player.
TEST_F(PlayerCardTest, MovingOnWithAValueTypedWritesItToItsOwnPlayer) {
  moveCursor(kPlayers, 1, 1);
  const QString nextBefore = cell(kPlayers, 2, kHeight);
  QLineEdit* field = card()->fieldEditor(kHeight);
  field->setFocus();
  field->selectAll();
  field->insert(QStringLiteral("203"));
  // Triggered while the field still has the focus and no Enter was pressed, so the move itself has
  // to write the value first.
  commands().nextAction()->trigger();
  EXPECT_EQ(card()->row(), 2);
  EXPECT_EQ(cell(kPlayers, 1, kHeight), QStringLiteral("203"));
  EXPECT_EQ(fieldText(kHeight), nextBefore);
  // Losing the focus also ends an edit in a line edit. Were the 203 still pending, it would now be
  // written to the player in row 2.
  field->clearFocus();
  EXPECT_EQ(cell(kPlayers, 2, kHeight), nextBefore);
}

// "对比…" names a player of any player page by his name.
TEST_F(PlayerCardTest, CompareWithPinsThePlayerNamedInTheDialog) {
  moveCursor(kPlayers, 1, 1);
  const int otherPage = 3;
  const QString name = cell(otherPage, 2, kFamilyName) + QLatin1Char(' ') + cell(otherPage, 2, 2);
  const QString offer = QStringLiteral("%1 — 序号 %2").arg(name.trimmed(), cell(otherPage, 2, 0));
  // Set only when the dialog was found and filled in, so an action that opens no dialog fails the
  // test instead of passing unnoticed.
  bool answered = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // Only direct children count, which leaves out combo boxes nested deeper. The first box
    // chooses the page, the second the player.
    const QList<QComboBox*> boxes = dialog->findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(boxes.size(), 2);
    boxes[0]->setCurrentIndex(boxes[0]->findData(otherPage));
    boxes[1]->setEditText(offer);
    answered = true;
    dialog->accept();
  });
  commands().compareAction()->trigger();
  ASSERT_TRUE(answered);
  ASSERT_TRUE(card()->compared().has_value());
  EXPECT_EQ(card()->compared()->page, otherPage);
  // The player is kept by record number, not by row.
  EXPECT_EQ(card()->compared()->record, cell(otherPage, 2, 0).toLongLong());
  EXPECT_TRUE(card()->head()->text().contains(name.trimmed().toHtmlEscaped())) << "the head says whom";
}

TEST_F(PlayerCardTest, AComparedPlayerShowsOnTheBarsAndTheImageIsWritten) {
  moveCursor(kPlayers, 1, 1);
  EXPECT_FALSE(commands().endCompareAction()->isVisible());
  commands().compareWith({.page = 2, .record = 0});
  EXPECT_TRUE(commands().endCompareAction()->isVisible());
  const QImage withComparison = card()->shareImage();
  commands().endComparison();
  // The second image is taken after the comparison has ended, so with the same player the
  // difference has to come from the comparison.
  EXPECT_NE(withComparison, card()->shareImage()) << "the compared player's marks are drawn";

  const QString path = folder_.filePath(QStringLiteral("card.png"));
  ASSERT_TRUE(commands().saveImage(path));
  QImage written(path);
  EXPECT_FALSE(written.isNull());
  EXPECT_EQ(written.size(), card()->shareImage().size());
  commands().copyImageAction()->trigger();
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

// "保存为图片…" proposes the player's name as a file name a file system
// takes, writes a PNG under the name chosen with ".png" added where it
// lacks one, never replaces a file unasked, and tells where it wrote;
// "复制为图片" tells that it copied.
TEST_F(PlayerCardTest, APictureIsNamedForThePlayerEndsInPngAndTellsWhereItWent) {
  ASSERT_TRUE(window_->book().editCell(kPlayers, 1, kFamilyName, "J.R.").batch.notes.empty());
  ASSERT_TRUE(window_->book().editCell(kPlayers, 1, players::head::kGivenName, "Smith/Jr").batch.notes.empty());
  ASSERT_TRUE(window_->book().editCell(kPlayers, 1, players::head::kNickname, "").batch.notes.empty());
  moveCursor(kPlayers, 1, 1);
  card()->refresh();
  EXPECT_EQ(QFileInfo(commands().suggestedImagePath()).fileName().toStdString(), "J.R. Smith_Jr.png");

  struct Case {
    const char* chosen;
    const char* written;
  };
  for (const Case& c :
       {Case{"card", "card.png"}, Case{"J.R. Smith", "J.R. Smith.png"}, Case{"other.PNG", "other.PNG"}}) {
    const QString written = folder_.filePath(QString::fromUtf8(c.written));
    ASSERT_TRUE(commands().saveImage(folder_.filePath(QString::fromUtf8(c.chosen)))) << c.chosen;
    EXPECT_FALSE(QImage(written).isNull()) << c.written;
    const QString message = window_->windowStatus()->currentMessage();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(written))) << message.toStdString();
  }
  EXPECT_EQ(QFileInfo(commands().suggestedImagePath()).absolutePath(), QFileInfo(folder_.path()).absoluteFilePath())
      << "the next picture is proposed where the last one went";

  // "card.png" is there now; the dialog asked only about "card".
  const QString card = folder_.filePath(QStringLiteral("card.png"));
  QFile::resize(card, 0);
  {
    const MessageBoxAnswer answer(QMessageBox::No);
    EXPECT_FALSE(commands().saveImage(folder_.filePath(QStringLiteral("card"))));
    EXPECT_TRUE(answer.seen());
  }
  EXPECT_EQ(QFileInfo(card).size(), 0) << "replaced unasked";

  window_->windowStatus()->clearMessage();
  commands().copyImageAction()->trigger();
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
  EXPECT_TRUE(window_->windowStatus()->currentMessage().contains(QStringLiteral("J.R. Smith/Jr")))
      << window_->windowStatus()->currentMessage().toStdString();
}

// A pinned player is a record of the file he was pinned in; in another
// file the same record number is someone else.
TEST_F(PlayerCardTest, AnotherFileDropsThePlayerPinnedToCompareWith) {
  moveCursor(kPlayers, 1, 1);
  commands().compareWith({.page = 2, .record = 0});
  ASSERT_TRUE(card()->compared().has_value());
  ASSERT_TRUE(window_->openPath(savePath()));
  EXPECT_FALSE(card()->compared().has_value());
  EXPECT_FALSE(commands().endCompareAction()->isVisible());
  moveCursor(kPlayers, 1, 1);
  EXPECT_FALSE(card()->head()->text().contains(QStringLiteral("对比"))) << card()->head()->text().toStdString();
}

// The head says what the codes mean, and the age on the day of the save's
// first scheduled game; without a schedule, the birth date.
TEST_F(PlayerCardTest, TheHeadNamesTheCodesAndTheAgeOnTheSavesDay) {
  workbook::Workbook& book = window_->book();
  const int schedule = container::pageOf(container::TableId::Schedule82);
  ASSERT_GE(grid(schedule).rowCount(), 2);
  ASSERT_EQ(grid(schedule).cell(1, 0), "0");
  // Writes to the workbook directly, past the window's history, so the card has to be refreshed by
  // hand afterwards. A note from the check means a value was not taken as given and fails the
  // test.
  const auto setCells = [&book](int page, int row, std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [column, text] : cells) ASSERT_TRUE(book.editCell(page, row, column, text).batch.notes.empty());
  };
  // The day before the birthday set below: 2011 - 1984 is 27, but on 25 October the player born on
  // the 26th is still 26.
  setCells(schedule, 1, {{1, "2011"}, {2, "10"}, {3, "25"}});
  setCells(kPlayers, 1,
           {{players::head::kBirthYear, "1984"},
            {players::head::kBirthMonth, "10"},
            {players::head::kBirthDay, "26"},
            {players::head::kPosition, "4"},
            {players::head::kSecondPosition, "5"}});
  moveCursor(kPlayers, 1, 1);
  card()->refresh();
  EXPECT_TRUE(card()->head()->text().contains(QStringLiteral("<b>26</b> 岁"))) << card()->head()->text().toStdString();
  EXPECT_TRUE(card()->head()->text().contains(QStringLiteral("中锋 / 无")));

  // Day 0 is no real date, so no age can be worked out and the head falls back to the birth date.
  setCells(schedule, 1, {{1, "2000"}, {2, "1"}, {3, "0"}});
  card()->refresh();
  EXPECT_FALSE(card()->head()->text().contains(QStringLiteral("岁")));
  EXPECT_TRUE(card()->head()->text().contains(QStringLiteral("1984-10-26")));
}

TEST_F(PlayerCardTest, ClickingAHotSpotPutsTheCursorIntoItsField) {
  moveCursor(kPlayers, 1, 1);
  shell::HotSpotCourt* court = card()->court();
  // The height follows from the width, so the court keeps its proportions and spotCentre gives a
  // point inside the resized widget.
  court->resize(400, court->heightForWidth(400));
  const int column = players::hotSpotPlaces()[7].column;
  QTest::mouseClick(court, Qt::LeftButton, {}, court->spotCentre(column).toPoint());
  EXPECT_TRUE(card()->fieldEditor(column)->hasFocus());
}

// Whether the card is wanted outlives the window, as its place does.
TEST_F(PlayerCardTest, TheNextWindowShowsTheCardAsTheLastLeftIt) {
  {
    // Gone at the end of the block, before the choice changes. The fixture's window stays open
    // throughout, so the choice has to be stored when it is made, not when the window closes.
    shell::MainWindow next;
    EXPECT_TRUE(next.playerCardCommands().showAction()->isChecked());
  }
  commands().showAction()->trigger();
  shell::MainWindow next;
  EXPECT_FALSE(next.playerCardCommands().showAction()->isChecked());
}

// A start with a save named, and the card left open: the window opens the
// file before it first shows, and the card shows the grid's current player.
TEST_F(PlayerCardTest, AStartWithAFileShowsTheCurrentPlayerOnTheCard) {
  window_.reset();
  shell::MainWindow next;
  ASSERT_TRUE(next.openPath(savePath()));
  next.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
  QApplication::processEvents();
  shell::PlayerCardCommands& started = next.playerCardCommands();
  ASSERT_FALSE(started.dock()->isHidden());
  const QModelIndex current = next.gridView(kPlayers)->currentIndex();
  ASSERT_TRUE(current.isValid()) << "the grid has a current row";
  EXPECT_EQ(current.row(), 0) << "the first player shown";
  EXPECT_TRUE(started.card()->showsPlayer());
  EXPECT_EQ(started.card()->row(), current.row() + 1);
  workbook::GridBackdoor::markSaved(next.book());
}

// A start reads whether the card is wanted and does not write it back:
// "1" reads as wanted, and a write would store it as "true".
TEST_F(PlayerCardTest, ANewWindowReadsTheSettingsWithoutWritingThem) {
  const QString wantedKey = QStringLiteral("PlayerCard/Shown");
  // Replaces whatever the fixture's window stored when SetUp turned the card on.
  settings::gameSettings().setValue(wantedKey, QStringLiteral("1"));
  shell::MainWindow next;
  EXPECT_TRUE(next.playerCardCommands().showAction()->isChecked());
  EXPECT_EQ(settings::gameSettings().value(wantedKey).toString(), QStringLiteral("1"));
}

TEST_F(PlayerCardTest, TheCardSpeaksTheInterfaceLanguage) {
  moveCursor(kPlayers, 1, 1);
  // Finds a field's title through the label's buddy, so it does not depend on the layout. A field
  // without a label gives an empty text and fails the comparison.
  const auto titleOf = [this](int column) {
    for (const QLabel* label : card()->findChildren<QLabel*>()) {
      if (label->buddy() == card()->fieldEditor(column)) return label->text();
    }
    return QString();
  };
  EXPECT_EQ(titleOf(kHeight), QStringLiteral("身高"));
  shell::chooseLanguage(settings::InterfaceLanguage::English);
  // The widgets learn of a new language through events, so these have to be delivered before the
  // titles are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(titleOf(kHeight), QStringLiteral("Height"));
  EXPECT_TRUE(card()->head()->text().contains(QStringLiteral("Height")));
  EXPECT_EQ(commands().dock()->windowTitle(), QStringLiteral("Player card"));
  // The language holds for the whole process, so it is set back for the tests that follow as well
  // as for the last check.
  shell::chooseLanguage(settings::InterfaceLanguage::Chinese);
  QCoreApplication::processEvents();
  EXPECT_EQ(titleOf(kHeight), QStringLiteral("身高"));
}

// At 1024 × 700 in English, with the dock pushed to its narrowest, the
// card needs no sideways scrolling: every form row and the head fit, and
// the head's long lines wrap instead of running off the card.
TEST_F(PlayerCardTest, AtItsNarrowestTheCardFitsAndWrapsItsHead) {
  shell::chooseLanguage(settings::InterfaceLanguage::English);
  window_->resize(1024, 700);
  moveCursor(kPlayers, 1, 1);
  QDockWidget* dock = commands().dock();
  window_->resizeDocks({dock}, {1}, Qt::Horizontal);
  // The titles' new widths reach the layouts over a few turns of events.
  for (int turn = 0; turn < 5; ++turn) QApplication::processEvents();
  const auto* scroll = card()->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  const QLabel* head = card()->head();
  EXPECT_GE(card()->width(), 300) << "too narrow to use";
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the card scrolls sideways at " << card()->width();
  const int headRight = head->mapTo(scroll->viewport(), QPoint(head->width(), 0)).x();
  EXPECT_LE(headRight, scroll->viewport()->width()) << "the head runs off the card";
  EXPECT_GE(head->height(), head->heightForWidth(head->width())) << "the head is cut";
  EXPECT_GT(head->height(), 5 * head->fontMetrics().height()) << "its long lines wrap";
  shell::chooseLanguage(settings::InterfaceLanguage::Chinese);
}

TEST_F(PlayerCardTest, TheCardIsOnlyBesideThePlayerPagesAndF4TogglesIt) {
  const int colleges = container::pageOf(container::TableId::Colleges);
  window_->tablePages()->setCurrentIndex(colleges - 1);
  EXPECT_TRUE(commands().dock()->isHidden());
  // Coming back to a player page must show the card again without the action being triggered.
  window_->tablePages()->setCurrentIndex(kPlayers - 1);
  EXPECT_FALSE(commands().dock()->isHidden());
  QTest::keyClick(window_.get(), Qt::Key_F4);
  EXPECT_TRUE(commands().dock()->isHidden());
  EXPECT_FALSE(commands().showAction()->isChecked());
}

}  // namespace
}  // namespace shell_test
