#pragma once
// What a window command may reach of the main window: the workbook and its
// edit history, the file dialogs, the current page and its grids, the status
// bar and a parent for the dialogs it opens. A command family takes this
// instead of the whole window, so that it cannot come to depend on the
// window's life cycle or layout.
#include <vector>

#include "shell/frame/edit_history.h"
#include "shell/frame/file_dialogs.h"
#include "shell/frame/file_signals.h"
#include "shell/frame/listed_cell.h"
#include "workbook/workbook.h"

class QWidget;

namespace shell {

class GridView;
class RowFilterBar;
class WindowStatus;

// The window's two pages: "主界面" and "修改界面" with the tables.
enum class WindowPage { Start, Tables };

class WindowContext {
 public:
  virtual workbook::Workbook& book() = 0;
  virtual EditHistory& history() = 0;
  virtual FileDialogs& dialogs() = 0;
  // What happens to the open file: a family that keeps something of it
  // forgets it here.
  virtual FileSignals& fileSignals() = 0;
  // The page of the grid in sight, 1 to the page count.
  virtual int currentPage() const = 0;
  // A page's grid, built first if the page has not been shown yet.
  virtual GridView* gridView(int page) = 0;
  // The grids built so far: a page built later asks the window for what it
  // shows (a comparison, its note) as it is built.
  virtual std::vector<GridView*> builtGridViews() const = 0;
  // The page's row filter, with the rows it shows.
  virtual const RowFilterBar* rowFilter(int page) = 0;
  virtual WindowStatus* windowStatus() const = 0;
  virtual QWidget* dialogParent() = 0;
  virtual void showPage(WindowPage page) = 0;
  // Moves the cursor to a record's cell, wherever a sort put the record.
  virtual void showRecordCell(const ListedCell& cell) = 0;

 protected:
  ~WindowContext() = default;
};

}  // namespace shell
