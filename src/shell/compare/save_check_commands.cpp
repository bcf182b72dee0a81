/*
 * Checks the open workbook and lists the findings in one window that is reused while it stays
 * open. The menu action and the window's own button both run checkOpenSave, which makes the window
 * if there is none, runs the check and fills the list afresh. The pointer to the window is the
 * shared state: it is set on creation and cleared when the dialog finishes, and closeList relies
 * on that.
 */
#include "shell/compare/save_check_commands.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>

#include "compare/save_check.h"
#include "shell/compare/compare_lists.h"
#include "shell/frame/busy_work.h"
#include "shell/frame/cell_list_dialog.h"
#include "shell/frame/main_menus.h"
#include "shell/frame/window_status.h"
#include "shell/texts/ui_text.h"

namespace shell {

SaveCheckCommands::SaveCheckCommands(WindowContext& window, MainMenus& menus, QObject* parent)
    : QObject(parent), window_(window), book_(window.book()), history_(window.history()) {
  action_ = addCommand(menus.listTools, QT_TRANSLATE_NOOP("shell::Text", "检查存档"));
  menus.enableWithFile(action_);
  connect(action_, &QAction::triggered, this, &SaveCheckCommands::checkOpenSave);
  // The findings are of the file that was open: they go with it.
  connect(&window.fileSignals(), &FileSignals::opened, this, &SaveCheckCommands::closeList);
  connect(&window.fileSignals(), &FileSignals::closed, this, &SaveCheckCommands::closeList);
}

void SaveCheckCommands::checkOpenSave() {
  if (!book_.fileOpen()) return;
  if (!checkWindow_) {
    checkWindow_ = new CellListDialog(Text::tr("检查存档"), findingHeaders(), window_.dialogParent());
    checkWindow_->setObjectName(QStringLiteral("检查存档"));
    // The window deletes itself once closed, so the pointer kept here must be cleared by then; the
    // handler of finished below does that.
    checkWindow_->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* again = checkWindow_->buttons()->addButton(Text::tr("重新检查"), QDialogButtonBox::ActionRole);
    checkWindow_->buttons()->addButton(QDialogButtonBox::Close);
    connect(again, &QPushButton::clicked, this, &SaveCheckCommands::checkOpenSave);
    connect(checkWindow_->buttons(), &QDialogButtonBox::rejected, checkWindow_, &QDialog::close);
    connect(checkWindow_, &CellListDialog::cellChosen, this,
            [this](const ListedCell& cell) { window_.showRecordCell(cell); });
    // The handler keeps the window it was made for and compares, so a signal from an earlier
    // window cannot clear the pointer to a later one.
    connect(checkWindow_, &QDialog::finished, this, [this, window = checkWindow_] {
      if (checkWindow_ == window) checkWindow_ = nullptr;
    });
  }
  // The open workbook is checked: a cell fixed since the last save counts
  // by its new text.
  const workbook::ChangedCells& changed = history_.changedCells();
  {
    // The inner block ends the busy state before the window is shown. The report is filled inside
    // the wait and read only after it, and the lambdas hold references to locals that live until
    // then.
    BusyWork work(window_.windowStatus());
    compare::CheckReport report;
    work.wait([&] {
      report = compare::checkSave(book_, [this, &changed](int page, int row, int column) {
        return changed.contains(page, book_.grid(page), row, column);
      });
    });
    listFindings(*checkWindow_, book_, report);
  }
  checkWindow_->show();
  checkWindow_->raise();
}

void SaveCheckCommands::closeList() {
  // Without a window there is nothing to do; otherwise closing it also leads to the handler that
  // clears the pointer.
  if (checkWindow_) checkWindow_->close();
}

}  // namespace shell
