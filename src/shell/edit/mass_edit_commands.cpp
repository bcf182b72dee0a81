/*
 * Gathers what a mass edit could act on from the current page, runs the dialog modally and reports
 * its counts. The view's model counts rows and columns from 0 and the workbook's grid from 1, and
 * the conversion happens here, so the dialog receives grid numbers only.
 */
#include "shell/edit/mass_edit_commands.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <set>

#include "shell/edit/mass_edit_dialog.h"
#include "shell/frame/main_menus.h"
#include "shell/frame/window_status.h"
#include "shell/grid/grid_view.h"
#include "shell/grid/row_filter_bar.h"
#include "shell/texts/ui_text.h"

namespace shell {

MassEditCommands::MassEditCommands(WindowContext& window, MainMenus& menus, QObject* parent)
    : QObject(parent), window_(window) {
  menus.edit->addSeparator();
  action_ = addCommand({.menu = menus.edit}, QT_TRANSLATE_NOOP("shell::Text", "批量修改…"),
                       QKeySequence(Qt::CTRL | Qt::Key_H));
  action_->setObjectName(QStringLiteral("批量修改"));
  connect(action_, &QAction::triggered, this, &MassEditCommands::run);
}

MassEditScopes MassEditCommands::scopesOfCurrentPage() const {
  MassEditScopes scopes;
  const int page = window_.currentPage();
  const RowFilterBar* filter = window_.rowFilter(page);
  const GridView* view = window_.gridView(page);
  scopes.filterActive = filter->active();
  scopes.filtered = filter->shownRows();
  // Row 0 is left out: a grid with a `rowCount()` of 5 gives rows 1 to 4.
  for (int row = 1; row < window_.book().grid(page).rowCount(); ++row) scopes.all.push_back(row);
  // Rows hidden by the filter are not edited even inside a selected block.
  std::set<int> selected;
  // The selection lists cells, not rows: a block of 2 rows by 3 columns gives 6 indexes. The set
  // reduces them to 2 rows, in ascending order.
  for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) {
    if (!view->isRowHidden(index.row())) selected.insert(index.row() + 1);
  }
  // With no visible row selected, the cursor's row stands in for the selection, unless the filter
  // hides it.
  if (selected.empty() && view->currentIndex().isValid() && !view->isRowHidden(view->currentIndex().row()))
    selected.insert(view->currentIndex().row() + 1);
  scopes.selected.assign(selected.begin(), selected.end());
  if (view->currentIndex().isValid()) scopes.cursorColumn = view->currentIndex().column() + 1;
  return scopes;
}

void MassEditCommands::run() {
  const int page = window_.currentPage();
  if (!window_.book().fileOpen() || page < 1) return;
  if (!window_.book().editable(page)) {
    window_.windowStatus()->showMessage(Text::tr("这一页不能修改"), WindowStatus::kMessageMilliseconds);
    return;
  }
  // The scopes are a snapshot, which holds because `exec()` blocks until the dialog closes. The
  // dialog is a local, so its counts can still be read afterwards; a cancelled one reports
  // nothing.
  MassEditDialog dialog(window_.history(), page, scopesOfCurrentPage(), window_.dialogParent());
  if (dialog.exec() == QDialog::Accepted) showResult(dialog.applied(), dialog.normalised(), dialog.rejected());
}

void MassEditCommands::showResult(int applied, int normalised, int rejected) {
  window_.windowStatus()->showMessage(
      Text::tr("批量修改：%1 个单元格已写入，%2 个被检查改写，%3 个被恢复").arg(applied).arg(normalised).arg(rejected),
      WindowStatus::kMessageMilliseconds);
}

}  // namespace shell
