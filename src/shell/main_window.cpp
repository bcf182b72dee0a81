#include "shell/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSessionManager>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>
#include <utility>

#include "compare/record_match.h"
#include "settings/directory_settings.h"
#include "settings/recent_files.h"
#include "shell/backup_list.h"
#include "shell/cell_list_window.h"
#include "shell/check_command.h"
#include "shell/check_reasons.h"
#include "shell/compare_command.h"
#include "shell/core_texts.h"
#include "shell/csv_commands.h"
#include "shell/edit_commands.h"
#include "shell/error_texts.h"
#include "shell/first_frame.h"
#include "shell/go_to_column.h"
#include "shell/grid_commands.h"
#include "shell/grid_view.h"
#include "shell/mass_edit_command.h"
#include "shell/memory_trim.h"
#include "shell/merge_command.h"
#include "shell/message_boxes.h"
#include "shell/page_catalog.h"
#include "shell/page_notes.h"
#include "shell/patch_command.h"
#include "shell/player_card_commands.h"
#include "shell/restore_dialog.h"
#include "shell/row_filter_bar.h"
#include "shell/search_bar.h"
#include "shell/settings_commands.h"
#include "shell/start_page.h"
#include "shell/table_page.h"
#include "shell/translators.h"
#include "shell/ui_text.h"
#include "shell/view_commands.h"
#include "shell/window_status.h"
#include "shell/window_texts.h"

namespace shell {

namespace {

constexpr int kTrimPeriodMilliseconds = 1000;

bool isSaveFile(const QString& path) {
  const QString suffix = QLatin1Char('.') + QFileInfo(path).suffix();
  return container::classifyKind(suffix.toStdString()).has_value();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), files_(book_, this) {
  setWindowTitle(kWindowTitle);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  setMaximumSize(kMaximumWidth, kMaximumHeight);
  setGeometry(kWindowLeft, kWindowTop, kWindowWidth, kWindowHeight);
  setAcceptDrops(true);

  menus_ = std::make_unique<MainMenus>(this);
  fileMenu_ = new FileMenuCommands(*this, *this, *menus_, this);
  edit_ = new EditCommands(*this, *menus_, this);
  view_ = new ViewCommands(*this, *menus_, this);
  settings_ = new SettingsCommands(*this, *menus_, this);

  pages_ = new QStackedWidget(this);
  pages_->setObjectName(QStringLiteral("主程序选择夹"));
  auto* startPage = new StartPage(pages_);
  startPage->setObjectName(QStringLiteral("主界面"));
  pages_->addWidget(startPage);
  auto* tablesPage = new QWidget(pages_);
  pages_->addWidget(tablesPage);
  // The tables are what the program is opened for; "主界面" is one menu away.
  // Made current while still empty: showing a page lays it out at once, and
  // the window lays it out again, at its own size, as it first shows.
  pages_->setCurrentIndex(1);
  buildTablesPage(tablesPage);
  search_->addCommandButtons({edit_->undo(), edit_->redo()});
  setCentralWidget(pages_);

  trimTimer_ = new QTimer(this);
  trimTimer_->setObjectName(QStringLiteral("优化时钟"));
  connect(trimTimer_, &QTimer::timeout, this, &trimWorkingSet);
  trimTimer_->start(kTrimPeriodMilliseconds);

  testMode_ = settings::readDirectorySetting("Test") == "1";
  menus_->test->menuAction()->setVisible(testMode_);
  loadTimeButton_ = tablePage(1)->addFilterButton(QStringLiteral("设置2"), QT_TRANSLATE_NOOP("shell::Text", "设置"));
  if (loadTimeButton_) loadTimeButton_->setVisible(testMode_);

  files_.dialogs().setInitialFolder(QString::fromStdString(settings::readDirectorySetting("Saves")));
  book_.setChangeListener([this](const workbook::CellChange& change) { onWorkbookChanged(change); });
  connectMenus();
  // A logout asks the same question before the session ends the program.
  connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::settleForSessionEnd);
  compare_ = new CompareCommand(*this, *menus_, this);
  check_ = new CheckCommand(*this, *menus_, this);
  merge_ = new MergeCommand(*this, *menus_, this);
  patch_ = new PatchCommand(*this, *menus_, this);
  csv_ = new CsvCommands(*this, *menus_, this);
  massEdit_ = new MassEditCommand(*this, *menus_, this);
  playerCard_ = new PlayerCardCommands(*this, *menus_, this, this);
  connect(tables_, &QTabWidget::currentChanged, playerCard_, &PlayerCardCommands::followPage);
  tables_->setVisible(false);
  onTablePageChanged();
}

MainWindow::~MainWindow() {
  book_.setChangeListener({});
  // The grids may not outlive the comparison they ask.
  compare_->endComparison();
  // The pages and the player card read the workbook until they are gone
  // (a field losing the focus as the window goes still asks for its cell),
  // and the workbook is a member, destroyed before the base class would
  // delete its children. The card's commands go first, so that nothing
  // brings the card back meanwhile.
  QDockWidget* cardDock = playerCard_->dock();
  delete std::exchange(playerCard_, nullptr);
  delete cardDock;
  delete takeCentralWidget();
}

void MainWindow::buildTablesPage(QWidget* page) {
  page->setObjectName(QStringLiteral("修改界面"));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  tables_ = new QTabWidget(page);
  tables_->setObjectName(QStringLiteral("项目选择夹"));
  tables_->setUsesScrollButtons(true);
  for (int p = 1; p <= container::kPageCount; ++p) {
    auto* frame = new QWidget(tables_);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    pageFrames_.at(static_cast<std::size_t>(p - 1)) = frame;
    tables_->addTab(frame, QString());
  }
  // Captions once all tabs are in: the tab bar measures every caption again
  // at each tab added, 29 times over.
  for (int p = 1; p <= container::kPageCount; ++p) tables_->setTabText(p - 1, tabCaptionOf(p));
  connect(tables_, &QTabWidget::currentChanged, this, &MainWindow::onTablePageChanged);
  layout->addWidget(tables_, 1);
  // With the tables hidden, this takes their room and the toolbar stays at
  // the bottom; beside them it keeps no room at all.
  layout->addStretch(0);

  search_ = new SearchBar(page);
  connect(search_, &SearchBar::searchRequested, this, &MainWindow::search);
  layout->addWidget(search_);
}

void MainWindow::connectMenus() {
  connect(&history_, &EditHistory::stepApplied, this, &MainWindow::showStep);
  status_ = new WindowStatus(this);
  setStatusBar(status_);
  status_->hide();
  connect(&history_, &EditHistory::stateChanged, this, &MainWindow::showFileState);
  connect(&history_, &EditHistory::checksNoted, this, &MainWindow::showCheckNotes);
  connect(&history_, &EditHistory::checksWithdrawn, status_, &WindowStatus::withdrawCheckLines);
}

TablePage* MainWindow::tablePage(int page) const {
  TablePage* built = tablePages_.at(static_cast<std::size_t>(page - 1));
  // Asking for a page builds it: the window shows the same, only sooner.
  return built ? built : const_cast<MainWindow*>(this)->buildTablePage(page);
}

TablePage* MainWindow::buildTablePage(int page) {
  QWidget* frame = pageFrames_.at(static_cast<std::size_t>(page - 1));
  auto* tablePage = new TablePage(book_, history_, page, frame);
  tablePages_.at(static_cast<std::size_t>(page - 1)) = tablePage;
  frame->layout()->addWidget(tablePage);
  // At once, not on the next turn of the event loop: the page may be built
  // to be edited now.
  tablePage->show();
  GridView* view = tablePage->grid();
  // A row filter matches letters as the search bar's case box says.
  tablePage->rowFilter()->setCaseRule([this] { return search_->caseBox()->isChecked(); });
  connect(view, &GridView::rowMenuRequested, this, &MainWindow::showRowMenu);
  // With a row filter, "状态" counts the rows shown. A page out of sight
  // keeps its cursor on a row shown too (a file opened, its rows sorted by
  // an undo), but "状态" tells of the page in sight.
  connect(view, &GridView::cursorMoved, this, [this, view](int row, int column) {
    if (view->page() == currentPage()) search_->showCursor(view->shownRowNumber(row), column);
  });
  connect(view, &GridView::pasteCutShort, this, [this](int rows) {
    status_->showMessage(Text::tr("粘贴超出了最后一行：%n 行没有粘贴", nullptr, rows),
                         WindowStatus::kMessageMilliseconds);
  });
  tablePage->showNote(pageNote(book_, page));
  if (compare_) view->gridModel()->setComparison(compare_->comparison());
  return tablePage;
}

std::vector<TablePage*> MainWindow::builtTablePages() const {
  std::vector<TablePage*> built;
  for (TablePage* page : tablePages_)
    if (page) built.push_back(page);
  return built;
}

GridView* MainWindow::gridView(int page) const { return tablePage(page)->grid(); }

std::vector<GridView*> MainWindow::builtGridViews() const {
  std::vector<GridView*> views;
  for (TablePage* page : builtTablePages()) views.push_back(page->grid());
  return views;
}

GridView* MainWindow::currentTableView() const { return gridView(currentPage()); }

int MainWindow::currentPage() const { return tables_->currentIndex() + 1; }

void MainWindow::showPage(WindowPage page) { pages_->setCurrentIndex(page == WindowPage::Start ? 0 : 1); }

const RowFilterBar* MainWindow::rowFilter(int page) const { return tablePage(page)->rowFilter(); }

void MainWindow::onTablePageChanged() {
  const int page = tables_->currentIndex() + 1;
  tablePage(page);
  QStringList titles;
  // The pages of undecoded tables have no titles to search by.
  if (container::infoOf(container::tableOfPage(page)).decoded) {
    const views::Grid& grid = book_.grid(page);
    for (int column = 1; column < grid.columnCount(); ++column) titles << columnTitleOf(book_, page, column);
  }
  search_->fillChoosers(titles);
}

void MainWindow::onWorkbookChanged(const workbook::CellChange& change) {
  if (change.page < 1 || change.page > container::kPageCount) return;
  // A page not built yet reads the grid as it is when it is built.
  TablePage* page = tablePages_.at(static_cast<std::size_t>(change.page - 1));
  if (page) page->grid()->gridModel()->refresh(change);
}

bool MainWindow::openPath(const QString& path) { return openFile(path, false); }

bool MainWindow::openBackup(const QString& path) { return openFile(path, true); }

bool MainWindow::openStarted(const QString& path, SaveRead& read) { return openFile(path, false, &read); }

bool MainWindow::openFile(const QString& path, bool fromBackup, SaveRead* started) {
  // Opening replaces the edits held: the same question as closing first.
  if (!settleUnsavedEdits()) return false;
  // The open file stays in sight while the other one loads: a cancelled or
  // refused open keeps it.
  status_->show();
  status_->showMessage(Text::tr("正在打开“%1”…").arg(QFileInfo(path).fileName()));
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  const FileCommands::OpenResult result = started ? files_.openStarted(*started) : files_.openPath(path);
  QGuiApplication::restoreOverrideCursor();
  status_->clearMessage();
  const bool opened = result == FileCommands::OpenResult::Opened;
  if (result == FileCommands::OpenResult::Cancelled) {
    status_->showMessage(
        errorText({.kind = container::ErrorKind::OpenCancelled, .file = QFileInfo(path).fileName().toStdString()})
            .summary,
        WindowStatus::kMessageMilliseconds);
  }
  // A refused open keeps the file, the edits and their history.
  if (opened) {
    history_.restart();
    forgetSortIndicators();
    forgetFileTools();
    fromBackup_ = fromBackup;
    // A backup is no file to come back to: its save goes elsewhere.
    if (!fromBackup) rememberRecentFile(QDir::toNativeSeparators(path), started != nullptr);
    // The file was asked for to be edited: show its tables.
    pages_->setCurrentIndex(1);
    // The pages not yet looked at are decoded meanwhile, once the window
    // has had its turn.
    QTimer::singleShot(0, this, [this] { book_.decodeRestInBackground(); });
  }
  showOpenFile();
  return opened;
}

void MainWindow::rememberRecentFile(const QString& path, bool namedAtStart) {
  // Writing the list is nothing the window needs to show the file: the file
  // the program was started with joins it once the first frame is out.
  if (namedAtStart)
    afterFirstFrame(this, [path] { settings::rememberRecentFile(path); });
  else
    settings::rememberRecentFile(path);
}

void MainWindow::openSave() {
  // The pages stay hidden while the dialog runs.
  tables_->setVisible(false);
  const std::optional<QString> path = files_.dialogs().chooseOpenPath(this);
  tables_->setVisible(book_.fileOpen());
  if (path) openPath(*path);
}

bool MainWindow::settleUnsavedEdits() {
  if (!book_.modified()) return true;
  switch (askSaveBeforeClose(this, files_.targetPath())) {
    case QMessageBox::Yes:
      // A save that fails keeps everything as it was: the message says why.
      return saveFile();
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

void MainWindow::showOpenFile() {
  const bool open = book_.fileOpen();
  tables_->setVisible(open);
  menus_->enableFileCommands(open);
  // A file that may not be written is saved only under another name.
  fileMenu_->save()->setEnabled(open && !book_.readOnly() && !fromBackup_);
  showFileState();
  showWindowTitle();
  showPageNotes();
  if (open && testMode_ && loadTimeButton_) loadTimeButton_->setText(QString::number(book_.lastLoadMilliseconds()));
}

void MainWindow::showWindowTitle() {
  setWindowTitle(book_.fileOpen() ? windowTitleWithFile(files_.fileName()) : kWindowTitle);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

void MainWindow::retranslate() {
  retranslateTexts(this);
  for (int p = 1; p <= container::kPageCount; ++p) {
    tables_->setTabText(p - 1, tabCaptionOf(p));
    if (TablePage* built = tablePages_.at(static_cast<std::size_t>(p - 1)))
      built->grid()->gridModel()->retranslateHeader();
  }
  showWindowTitle();
  showPageNotes();
  onTablePageChanged();
}

void MainWindow::forgetSortIndicators() {
  // The rows of a file just opened or closed stand in record order.
  for (TablePage* page : builtTablePages()) page->grid()->forgetSortIndicator();
}

void MainWindow::showPageNotes() {
  for (TablePage* page : builtTablePages()) page->showNote(pageNote(book_, page->page()));
}

void MainWindow::saveSave() {
  if (book_.fileOpen()) saveFile();
}

void MainWindow::saveSaveAs() {
  if (book_.fileOpen()) saveFileAs();
}

bool MainWindow::saveFile() {
  // Reached from the questions before closing or opening: a file opened
  // read-only can only be saved elsewhere.
  if (book_.readOnly() || fromBackup_) return saveFileAs();
  // The game or another editor wrote the file since it was opened or last
  // saved: overwriting would lose that.
  if (book_.changedOnDisk()) {
    const QString path = files_.targetPath();
    switch (book_.goneFromDisk() ? askSaveGoneFile(this, path) : askOverwriteChangedFile(this, path)) {
      case ChangedFileAnswer::Overwrite:
        break;
      case ChangedFileAnswer::SaveAs:
        return saveFileAs();
      case ChangedFileAnswer::Cancel:
        return false;
    }
  }
  if (!files_.save()) return false;
  history_.markSaved();
  showSaved();
  return true;
}

void MainWindow::showSaved() {
  const QString backup = files_.lastBackupPath();
  status_->showMessage(backup.isEmpty() ? Text::tr("已保存（没有备份）")
                                        : Text::tr("已保存；备份为“%1”").arg(QFileInfo(backup).fileName()),
                       WindowStatus::kMessageMilliseconds);
}

bool MainWindow::saveFileAs() {
  if (!files_.saveAs()) return false;
  fromBackup_ = false;
  settings::rememberRecentFile(QDir::toNativeSeparators(files_.targetPath()));
  // Another file: the steps so far were made to the old one.
  history_.restart();
  showOpenFile();
  showSaved();
  return true;
}

const QLabel* MainWindow::readOnlyNote() const { return status_->readOnlyNote(); }

void MainWindow::showFileState() {
  // A change after the session's question (a logout another program
  // cancelled) is asked about again.
  sessionSettled_ = false;
  status_->showFileState(book_.fileOpen(), book_.readOnly(), fromBackup_, book_.modified());
}

void MainWindow::showCheckNotes(int page, const std::vector<workbook::CheckNote>& notes) {
  status_->showCheckLines(checkLines(book_, page, notes));
}

void MainWindow::closeSave() {
  // Closing forgets the file and its edits for good: they are asked about
  // first, as at every other way out.
  if (!settleUnsavedEdits()) return;
  book_.close();
  forgetSortIndicators();
  forgetFileTools();
  fromBackup_ = false;
  history_.restart();
  showOpenFile();
}

// "退出" is the close box by another name: unsaved edits are asked about.
void MainWindow::exitProgram() { close(); }

void MainWindow::settleForSessionEnd(QSessionManager& manager) {
  if (!book_.modified()) return;
  // Without leave to ask, nothing can be settled here; the close that
  // follows asks if it still may.
  if (!manager.allowsInteraction()) return;
  const bool settled = settleUnsavedEdits();
  manager.release();
  if (!settled) {
    manager.cancel();
    return;
  }
  // Answered: the close that ends the session asks no second time.
  sessionSettled_ = true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!sessionSettled_ && !settleUnsavedEdits()) {
    event->ignore();
    return;
  }
  trimTimer_->stop();
  event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* dropped = event->mimeData();
  if (dropped->hasUrls() && !dropped->urls().isEmpty() && dropped->urls().first().isLocalFile() &&
      isSaveFile(dropped->urls().first().toLocalFile())) {
    event->acceptProposedAction();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.first().isLocalFile()) return;
  event->acceptProposedAction();
  // Opened once the drop has ended: the open may ask about unsaved edits,
  // and a question box must not hold the dragging program waiting.
  const QString path = urls.first().toLocalFile();
  QTimer::singleShot(0, this, [this, path] { openPath(path); });
}

void MainWindow::forgetFileTools() {
  compare_->endComparison();
  check_->closeList();
  // Another file's rows are other records: no filter, nor an expression in
  // its box that would filter nothing, stays from the last one.
  for (TablePage* page : tablePages_)
    if (page) page->rowFilter()->clear();
}

void MainWindow::showRowMenu(const QPoint& globalPosition) { menus_->rowMenu->popup(globalPosition); }

void MainWindow::showStep(int page) {
  pages_->setCurrentIndex(1);
  tables_->setCurrentIndex(page - 1);
  gridView(page)->showGridCursor();
}

void MainWindow::search(bool downward) {
  GridView* view = currentTableView();
  if (findRow(book_, view->page(), search_->request(downward))) view->showGridCursor();
}

void MainWindow::showRecordCell(const ListedCell& cell) {
  if (cell.page < 1 || cell.page > container::kPageCount) return;
  pages_->setCurrentIndex(1);
  tables_->setCurrentIndex(cell.page - 1);
  GridView* view = gridView(cell.page);
  const views::Grid& grid = book_.grid(cell.page);
  // Found by record number: a sort may have moved the row.
  const int row = compare::RowLocator(cell.page, grid).byRecord(cell.record.toStdString());
  if (row == 0) return;
  if (grid.rowHidden(row)) {
    status_->showHiddenRowNote(cell.record);
    return;
  }
  const int column = std::max(cell.column, 1);
  if (view->isColumnHidden(column - 1)) status_->showHiddenColumnNote(QString::fromStdString(grid.cell(0, column)));
  const QModelIndex index = view->model()->index(row - 1, column - 1);
  view->setCurrentIndex(index);
  view->scrollTo(index);
}

}  // namespace shell
