#pragma once
// "项目选择夹": the 29 table pages as tabs. A page's grid and filters are
// built when the page is first shown or asked for; until then its tab holds
// an empty frame, and the pages not built cost nothing at a start.
#include <QTabWidget>
#include <array>
#include <vector>

#include "container/table_directory.h"
#include "shell/frame/edit_history.h"
#include "shell/frame/listed_cell.h"
#include "workbook/workbook.h"

namespace shell {

class GridView;
class TablePage;
class WindowStatus;

class TableTabs : public QTabWidget {
  Q_OBJECT
 public:
  TableTabs(workbook::Workbook& book, EditHistory& history, QWidget* parent);

  // The page in sight, 1 to the page count.
  int currentPage() const { return currentIndex() + 1; }
  // A page, built first if it has not been shown yet.
  TablePage* page(int page);
  // The pages built so far; the others take what they show when built.
  std::vector<TablePage*> builtPages() const;
  std::vector<GridView*> builtGridViews() const;
  // The rows of a file just opened or closed stand in record order.
  void forgetSortIndicators();
  // Another file's rows are other records: no filter, nor an expression in
  // its box that would filter nothing, stays from the last one.
  void clearRowFilters();
  // The line above each built grid for the file now open, or for none.
  void showPageNotes();
  // The captions and column titles in the language just chosen.
  void retranslate();
  // Moves the cursor to a record's cell, wherever a sort put the record; a
  // record the row filter hides, or a hidden column, is told in the status
  // bar instead.
  void showRecordCell(const ListedCell& cell, WindowStatus& status);

 signals:
  // A page was built; what it shows of the window is connected now.
  void pageBuilt(TablePage* page);

 private:
  TablePage* buildPage(int page);

  workbook::Workbook& book_;
  EditHistory& history_;
  std::array<TablePage*, container::kPageCount> pages_{};
  std::array<QWidget*, container::kPageCount> frames_{};
};

}  // namespace shell
