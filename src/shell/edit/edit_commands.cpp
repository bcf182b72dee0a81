/*
 * Puts the edit commands into two menus and carries them out on whichever page is current when
 * they are triggered. Undo and redo go straight to the edit history, whose stack also switches the
 * two actions on and off. Row copying reads the workbook, while pasting goes through the history.
 * Going to a column opens a dialog that outlives the call, and its answer is handled later in a
 * lambda.
 */
#include "shell/edit/edit_commands.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>

#include "shell/edit/go_to_column_dialog.h"
#include "shell/frame/main_menus.h"
#include "shell/frame/window_status.h"
#include "shell/grid/grid_actions.h"
#include "shell/grid/grid_view.h"
#include "shell/texts/ui_text.h"

namespace shell {

EditCommands::EditCommands(WindowContext& window, MainMenus& menus, QObject* parent)
    : QObject(parent), window_(window), book_(window.book()), history_(window.history()) {
  const CommandPlace edit{.menu = menus.edit};
  undo_ = addCommand(edit, QT_TRANSLATE_NOOP("shell::Text", "撤销"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_ = addCommand(edit, QT_TRANSLATE_NOOP("shell::Text", "重做"));
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  menus.edit->addSeparator();
  goToColumn_ = addCommand(edit, QT_TRANSLATE_NOOP("shell::Text", "转到列…"), QKeySequence(Qt::CTRL | Qt::Key_G));
  menus.enableWithFile(goToColumn_);
  copyRows_ = addCommand({.menu = menus.rowMenu}, QT_TRANSLATE_NOOP("shell::Text", "复制行"));
  pasteRows_ = addCommand({.menu = menus.rowMenu}, QT_TRANSLATE_NOOP("shell::Text", "粘贴行"));

  connect(copyRows_, &QAction::triggered, this, &EditCommands::copyRows);
  connect(pasteRows_, &QAction::triggered, this, &EditCommands::pasteRows);
  connect(undo_, &QAction::triggered, &history_, &EditHistory::undo);
  connect(redo_, &QAction::triggered, &history_, &EditHistory::redo);
  // The stack signals only a change of state, so the state before the first edit has to be set by
  // hand.
  undo_->setEnabled(false);
  redo_->setEnabled(false);
  connect(&history_.stack(), &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
  connect(&history_.stack(), &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
  connect(goToColumn_, &QAction::triggered, this, &EditCommands::goToColumn);
}

void EditCommands::copyRows() {
  GridView* view = window_.gridView(window_.currentPage());
  // The `shell::` is needed: inside the class the plain name finds this member, which takes no
  // arguments, and hides the free function.
  shell::copyRows(book_, view->page());
}

void EditCommands::pasteRows() {
  GridView* view = window_.gridView(window_.currentPage());
  shell::pasteRows(history_, view->page());
  view->showGridCursor();
}

void EditCommands::goToColumn() {
  GridView* view = window_.gridView(window_.currentPage());
  const QAbstractItemModel* model = view->model();
  QStringList titles;
  // Model sections count from 0 and grid columns from 1, so the title of column 5 lands at index
  // 4.
  for (int section = 0; section < model->columnCount(); ++section)
    titles << model->headerData(section, Qt::Horizontal).toString();
  // Pages of undecoded tables have no titles to go by.
  if (!book_.fileOpen() || !book_.tableOf(view->page()) || !book_.tableOf(view->page())->decoded()) {
    window_.windowStatus()->showMessage(Text::tr("这一页没有列标题可供转到"), WindowStatus::kMessageMilliseconds);
    return;
  }
  // `open()` returns at once, so the dialog lives on the heap and deletes itself on closing. The
  // lambda holds its own copy of `titles`, as the local list is gone by then.
  auto* dialog = new GoToColumnDialog(titles, window_.dialogParent());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog, view, titles] {
    const std::optional<int> column = dialog->chosenColumn();
    if (!column) return;
    // A hidden column cannot be shown as selected, so the user gets a note with its title and the
    // cursor stays where it was.
    if (view->isColumnHidden(*column - 1)) {
      window_.windowStatus()->showHiddenColumnNote(titles.at(*column - 1));
      return;
    }
    view->selectGridColumn(*column);
    view->setFocus();
  });
  dialog->open();
}

}  // namespace shell
