#include "shell/grid/table_tabs.h"

#include <QVBoxLayout>
#include <algorithm>

#include "compare/record_match.h"
#include "shell/frame/window_status.h"
#include "shell/grid/grid_model.h"
#include "shell/grid/grid_view.h"
#include "shell/grid/row_filter_bar.h"
#include "shell/grid/table_page.h"
#include "shell/texts/page_catalog.h"
#include "shell/texts/page_notes.h"

namespace shell {

TableTabs::TableTabs(workbook::Workbook& book, EditHistory& history, QWidget* parent)
    : QTabWidget(parent), book_(book), history_(history) {
  setObjectName(QStringLiteral("项目选择夹"));
  setUsesScrollButtons(true);
  for (int p = 1; p <= container::kPageCount; ++p) {
    auto* frame = new QWidget(this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frames_.at(static_cast<std::size_t>(p - 1)) = frame;
    addTab(frame, QString());
  }
  // Captions once all tabs are in: the tab bar measures every caption again
  // at each tab added, 29 times over.
  for (int p = 1; p <= container::kPageCount; ++p) setTabText(p - 1, tabCaptionOf(p));
}

TablePage* TableTabs::page(int page) {
  TablePage* built = pages_.at(static_cast<std::size_t>(page - 1));
  // Asking for a page builds it: the window shows the same, only sooner.
  return built ? built : buildPage(page);
}

TablePage* TableTabs::buildPage(int page) {
  QWidget* frame = frames_.at(static_cast<std::size_t>(page - 1));
  auto* tablePage = new TablePage(book_, history_, page, frame);
  pages_.at(static_cast<std::size_t>(page - 1)) = tablePage;
  frame->layout()->addWidget(tablePage);
  // At once, not on the next turn of the event loop: the page may be built
  // to be edited now.
  tablePage->show();
  emit pageBuilt(tablePage);
  tablePage->showNote(pageNote(book_, page));
  return tablePage;
}

std::vector<TablePage*> TableTabs::builtPages() const {
  std::vector<TablePage*> built;
  for (TablePage* page : pages_)
    if (page) built.push_back(page);
  return built;
}

std::vector<GridView*> TableTabs::builtGridViews() const {
  std::vector<GridView*> views;
  for (TablePage* page : builtPages()) views.push_back(page->grid());
  return views;
}

void TableTabs::forgetSortIndicators() {
  for (TablePage* page : builtPages()) page->grid()->forgetSortIndicator();
}

void TableTabs::clearRowFilters() {
  for (TablePage* page : builtPages()) page->rowFilter()->clear();
}

void TableTabs::showPageNotes() {
  for (TablePage* page : builtPages()) page->showNote(pageNote(book_, page->page()));
}

void TableTabs::retranslate() {
  for (int p = 1; p <= container::kPageCount; ++p) {
    setTabText(p - 1, tabCaptionOf(p));
    if (TablePage* built = pages_.at(static_cast<std::size_t>(p - 1))) built->grid()->gridModel()->retranslateHeader();
  }
}

void TableTabs::showRecordCell(const ListedCell& cell, WindowStatus& status) {
  setCurrentIndex(cell.page - 1);
  GridView* view = page(cell.page)->grid();
  const views::Grid& grid = book_.grid(cell.page);
  // Found by record number: a sort may have moved the row.
  const int row = compare::RowLocator(cell.page, grid).byRecord(cell.record.toStdString());
  if (row == 0) return;
  if (grid.rowHidden(row)) {
    status.showHiddenRowNote(cell.record);
    return;
  }
  const int column = std::max(cell.column, 1);
  if (view->isColumnHidden(column - 1)) status.showHiddenColumnNote(QString::fromStdString(grid.cell(0, column)));
  const QModelIndex index = view->model()->index(row - 1, column - 1);
  view->setCurrentIndex(index);
  view->scrollTo(index);
}

}  // namespace shell
