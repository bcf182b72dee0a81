#pragma once
// The main window: the menus, the start page "主界面" and the table page
// "修改界面" with the 29 grids of "项目选择夹" and the search toolbar, and
// the window's life cycle (open, save, close, the close prompt, exit).
#include <QMainWindow>
#include <array>
#include <memory>

#include "container/table_directory.h"
#include "shell/edit_history.h"
#include "shell/file_commands.h"
#include "shell/main_menus.h"
#include "workbook/workbook.h"

class QLabel;
class QPushButton;
class QSessionManager;
class QStackedWidget;
class QTabWidget;
class QTimer;

namespace compare {
class Comparison;
}

namespace shell {

class CellListWindow;
class GridView;
struct ListedCell;
class SearchBar;
class TablePage;
class WindowStatus;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  workbook::Workbook& book() { return book_; }
  EditHistory& history() { return history_; }
  FileCommands& files() { return files_; }
  const MainMenus& menus() const { return *menus_; }
  SearchBar* searchBar() const { return search_; }
  QTabWidget* tablePages() const { return tables_; }
  QStackedWidget* pages() const { return pages_; }
  TablePage* tablePage(int page) const { return tablePages_.at(static_cast<std::size_t>(page - 1)); }
  GridView* gridView(int page) const;
  // The grid of the current table page.
  GridView* currentTableView() const;
  bool testMode() const { return testMode_; }
  QPushButton* loadTimeButton() const { return loadTimeButton_; }
  // The status-bar note of a file opened read-only; null until one was.
  const QLabel* readOnlyNote() const;
  WindowStatus* windowStatus() const { return status_; }

  // Opens a save as "打开" does after its dialog: unsaved edits are asked
  // about first, as at closing.
  bool openPath(const QString& path);
  // The menu commands.
  void openSave();
  void saveSave();
  void saveSaveAs();
  void closeSave();
  void exitProgram();
  void copyRows();
  void pasteRows();
  void search(bool downward);
  // "转到列…": asks for a column of the current page and goes there.
  void goToColumn();
  // "从备份恢复…": lists the open file's backups; the one chosen opens as a
  // new file, saved only with "另存为".
  void restoreFromBackup();
  bool openBackup(const QString& path);
  bool openedFromBackup() const { return fromBackup_; }
  // "比较…": a second save of the same kind, read-only; its differing cells
  // tinted and listed, its values taken over with "采用对方的值".
  void compareWith();
  bool compareWithPath(const QString& path);
  void endComparison();
  const compare::Comparison* comparison() const { return comparison_.get(); }
  CellListWindow* comparisonWindow() const { return comparisonWindow_; }
  // "检查存档": what in the save points nowhere sensible, as a list.
  void checkOpenSave();
  CellListWindow* checkWindow() const { return checkWindow_; }
  // The CSV files of corvane-cli export and import, from the window.
  void exportCurrentTable();
  void importIntoCurrentTable();
  void exportAllTables();
  // Moves the cursor to a record's cell, wherever a sort put the record.
  void showRecordCell(const ListedCell& cell);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QWidget* buildTablesPage();
  void connectMenus();
  void onTablePageChanged();
  void onWorkbookChanged(const workbook::CellChange& change);
  void showOpenFile();
  void showWindowTitle();
  void showPageNotes();
  void forgetSortIndicators();
  void fillRecentMenu();
  bool openFile(const QString& path, bool fromBackup);
  void listDifferencesAgain();
  // Lists them again once the present change is done: several changes in a
  // row are listed once.
  void listDifferencesSoon();
  void showHiddenColumnNote(const QString& title);
  void adoptSelectedDifferences();
  // Shows every text of the window and its tool windows in the language
  // just chosen.
  void retranslate();
  // Unsaved edits: asks whether to save them first (Yes / No / Cancel).
  // True when the caller may go on and drop them.
  bool settleUnsavedEdits();
  // A session ending (a logout) asks the closing question while it may.
  void settleForSessionEnd(QSessionManager& manager);
  void showRowMenu(const QPoint& globalPosition);
  // Shows the cells an undo or redo changed.
  void showStep(int page);
  // "保存" and "另存为" with what follows a save: the history's saved
  // state, or a new history under the new name.
  bool saveFile();
  bool saveFileAs();
  // "已保存" in the status bar, with the name of the backup taken.
  void showSaved();
  void showFileState();
  void showCheckNotes(int page, const std::vector<workbook::CheckNote>& notes);

  workbook::Workbook book_;
  // After the workbook: the history's steps point into it.
  EditHistory history_{book_};
  FileCommands files_;
  std::unique_ptr<MainMenus> menus_;
  QStackedWidget* pages_ = nullptr;
  QTabWidget* tables_ = nullptr;
  SearchBar* search_ = nullptr;
  std::array<TablePage*, container::kPageCount> tablePages_{};
  QPushButton* loadTimeButton_ = nullptr;
  WindowStatus* status_ = nullptr;
  QTimer* trimTimer_ = nullptr;
  bool testMode_ = false;
  // The session's end has had its answer about unsaved edits.
  bool sessionSettled_ = false;
  // The open file is a backup: "保存" would write into the backup folder.
  bool fromBackup_ = false;
  std::unique_ptr<compare::Comparison> comparison_;
  CellListWindow* comparisonWindow_ = nullptr;
  QTimer* relistDifferences_ = nullptr;
  CellListWindow* checkWindow_ = nullptr;
};

}  // namespace shell
