#pragma once
// The main window: the menus, the start page "主界面" and the table page
// "修改界面" with the 29 grids of "项目选择夹" and the search toolbar, and
// drops of a save onto the window. The open file's life is the FileSession's.
#include <QMainWindow>
#include <memory>

#include "container/table_directory.h"
#include "shell/file/file_menu_commands.h"
#include "shell/file/file_session.h"
#include "shell/frame/edit_history.h"
#include "shell/frame/main_menus.h"
#include "shell/frame/window_context.h"
#include "shell/grid/table_tabs.h"
#include "workbook/workbook.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;

namespace shell {

class SaveCheckCommands;
class CompareCommands;
class CsvCommands;
class EditCommands;
class GridView;
class MassEditCommands;
class RecipeCommands;
class MergeCommands;
class PatchCommands;
class PlayerCardCommands;
struct ListedCell;
class RowFilterBar;
class SaveRead;
class SearchBar;
class SettingsCommands;
class TablePage;
class ViewCommands;
class WindowStatus;

class MainWindow : public QMainWindow, private WindowContext {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  workbook::Workbook& book() override { return book_; }
  EditHistory& history() override { return history_; }
  FileSession& session() { return *session_; }
  FileAccess& files() { return session_->files(); }
  const MainMenus& menus() const { return *menus_; }
  SearchBar* searchBar() const { return search_; }
  QTabWidget* tablePages() const { return tables_; }
  QStackedWidget* pages() const { return pages_; }
  // A page's grid and filters are built when the page is first shown or
  // asked for; until then its tab holds an empty frame.
  TablePage* tablePage(int page);
  GridView* gridView(int page) override;
  std::vector<GridView*> builtGridViews() const override;
  // The grid of the current table page.
  GridView* currentTableView();
  bool testMode() const { return testMode_; }
  QPushButton* loadTimeButton() const { return loadTimeButton_; }
  // The status-bar note of a file opened read-only; null until one was.
  const QLabel* readOnlyNote() const;
  WindowStatus* windowStatus() const override { return status_; }

  // The file session's, here for the program's start and its tests.
  bool openPath(const QString& path) { return session_->openPath(path); }
  bool openStarted(const QString& path, SaveRead& read) { return session_->openStarted(path, read); }
  void saveSave() { session_->saveSave(); }
  bool openedFromBackup() const { return session_->openedFromBackup(); }
  void search(bool downward);
  // The command families of the menus.
  FileMenuCommands& fileMenuCommands() const { return *fileMenu_; }
  EditCommands& editCommands() const { return *edit_; }
  ViewCommands& viewCommands() const { return *view_; }
  MassEditCommands& massEditCommands() const { return *massEdit_; }
  RecipeCommands& recipeCommands() const { return *recipes_; }
  SettingsCommands& settingsCommands() const { return *settings_; }
  CompareCommands& compareCommands() const { return *compare_; }
  SaveCheckCommands& saveCheckCommands() const { return *check_; }
  MergeCommands& mergeCommands() const { return *merge_; }
  PatchCommands& patchCommands() const { return *patch_; }
  CsvCommands& csvCommands() const { return *csv_; }
  PlayerCardCommands& playerCardCommands() const { return *playerCard_; }
  // Moves the cursor to a record's cell, wherever a sort put the record.
  void showRecordCell(const ListedCell& cell) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildTablesPage(QWidget* page);
  // What a page just built shows of the window: its row menu, the cursor in
  // the search bar, a paste cut short, the comparison.
  void connectTablePage(TablePage* page);
  void connectMenus();
  void onTablePageChanged();
  // The menus, title and notes of the file now open, or of none.
  void showOpenFile();
  void showWindowTitle();
  // What the command families reach of the window.
  FileDialogs& dialogs() override { return session_->files().dialogs(); }
  FileSignals& fileSignals() override { return *session_; }
  int currentPage() const override;
  const RowFilterBar* rowFilter(int page) override;
  QWidget* dialogParent() override { return this; }
  void showPage(WindowPage page) override;
  // Shows every text of the window and its tool windows in the language
  // just chosen.
  void retranslate();
  void showRowMenu(const QPoint& globalPosition);
  // Shows the cells an undo or redo changed.
  void showStep(int page);
  void showCheckNotes(int page, const std::vector<workbook::CheckNote>& notes);

  workbook::Workbook book_;
  // After the workbook: the history's steps point into it.
  EditHistory history_{book_};
  std::unique_ptr<MainMenus> menus_;
  QStackedWidget* pages_ = nullptr;
  TableTabs* tables_ = nullptr;
  SearchBar* search_ = nullptr;
  QPushButton* loadTimeButton_ = nullptr;
  WindowStatus* status_ = nullptr;
  QTimer* trimTimer_ = nullptr;
  bool testMode_ = false;
  FileSession* session_ = nullptr;
  FileMenuCommands* fileMenu_ = nullptr;
  EditCommands* edit_ = nullptr;
  ViewCommands* view_ = nullptr;
  CompareCommands* compare_ = nullptr;
  SaveCheckCommands* check_ = nullptr;
  MergeCommands* merge_ = nullptr;
  PatchCommands* patch_ = nullptr;
  CsvCommands* csv_ = nullptr;
  MassEditCommands* massEdit_ = nullptr;
  RecipeCommands* recipes_ = nullptr;
  PlayerCardCommands* playerCard_ = nullptr;
  SettingsCommands* settings_ = nullptr;
};

}  // namespace shell
