#include "shell/app/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "settings/directory_settings.h"
#include "shell/card/player_card_commands.h"
#include "shell/compare/compare_commands.h"
#include "shell/compare/merge_commands.h"
#include "shell/compare/patch_commands.h"
#include "shell/compare/save_check_commands.h"
#include "shell/edit/edit_commands.h"
#include "shell/edit/mass_edit_commands.h"
#include "shell/edit/view_commands.h"
#include "shell/file/csv_commands.h"
#include "shell/frame/memory_trim.h"
#include "shell/frame/window_status.h"
#include "shell/grid/grid_actions.h"
#include "shell/grid/grid_view.h"
#include "shell/grid/row_filter_bar.h"
#include "shell/grid/search_bar.h"
#include "shell/grid/table_page.h"
#include "shell/recipes/recipe_commands.h"
#include "shell/texts/check_reason_texts.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/translators.h"
#include "shell/texts/ui_text.h"
#include "shell/texts/window_texts.h"
#include "shell/tools/settings_commands.h"
#include "shell/tools/start_page.h"

namespace shell {

namespace {

constexpr int kTrimPeriodMilliseconds = 1000;

bool isSaveFile(const QString& path) {
  const QString suffix = QLatin1Char('.') + QFileInfo(path).suffix();
  return container::classifyKind(suffix.toStdString()).has_value();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(kWindowTitle);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  setMaximumSize(kMaximumWidth, kMaximumHeight);
  setGeometry(kWindowLeft, kWindowTop, kWindowWidth, kWindowHeight);
  setAcceptDrops(true);

  menus_ = std::make_unique<MainMenus>(this);
  status_ = new WindowStatus(this);
  setStatusBar(status_);
  status_->hide();
  session_ = new FileSession(book_, history_, *status_, this);
  // Before the file menu's own: the menus are enabled for the file first,
  // then "保存" narrowed.
  connect(session_, &FileSignals::fileShown, this, &MainWindow::showOpenFile);
  connect(session_, &FileSignals::opened, this, [this] {
    tables_->forgetSortIndicators();
    tables_->clearRowFilters();
    // The file was asked for to be edited: show its tables.
    pages_->setCurrentIndex(1);
  });
  connect(session_, &FileSignals::closed, this, [this] {
    tables_->forgetSortIndicators();
    tables_->clearRowFilters();
  });
  connect(session_, &FileSignals::choosingFile, this,
          [this](bool choosing) { tables_->setVisible(!choosing && book_.fileOpen()); });
  fileMenu_ = new FileMenuCommands(*this, *session_, *menus_, this);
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

  files().dialogs().setInitialFolder(QString::fromStdString(settings::readDirectorySetting("Saves")));
  connectMenus();
  compare_ = new CompareCommands(*this, *menus_, this);
  check_ = new SaveCheckCommands(*this, *menus_, this);
  merge_ = new MergeCommands(*this, *menus_, this);
  patch_ = new PatchCommands(*this, *menus_, this);
  csv_ = new CsvCommands(*this, *menus_, this);
  massEdit_ = new MassEditCommands(*this, *menus_, this);
  recipes_ = new RecipeCommands(*this, *menus_, this);
  playerCard_ = new PlayerCardCommands(*this, *menus_, this, this);
  connect(tables_, &QTabWidget::currentChanged, playerCard_, &PlayerCardCommands::followPage);
  tables_->setVisible(false);
  onTablePageChanged();
}

MainWindow::~MainWindow() {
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

  tables_ = new TableTabs(book_, history_, page);
  connect(tables_, &TableTabs::pageBuilt, this, &MainWindow::connectTablePage);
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
  connect(&history_, &EditHistory::checksNoted, this, &MainWindow::showCheckNotes);
  connect(&history_, &EditHistory::checksWithdrawn, status_, &WindowStatus::withdrawCheckLines);
}

TablePage* MainWindow::tablePage(int page) { return tables_->page(page); }

void MainWindow::connectTablePage(TablePage* tablePage) {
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
  if (compare_) view->gridModel()->setComparison(compare_->comparison());
}

GridView* MainWindow::gridView(int page) { return tablePage(page)->grid(); }

std::vector<GridView*> MainWindow::builtGridViews() const { return tables_->builtGridViews(); }

GridView* MainWindow::currentTableView() { return gridView(currentPage()); }

int MainWindow::currentPage() const { return tables_->currentPage(); }

void MainWindow::showPage(WindowPage page) { pages_->setCurrentIndex(page == WindowPage::Start ? 0 : 1); }

const RowFilterBar* MainWindow::rowFilter(int page) { return tablePage(page)->rowFilter(); }

void MainWindow::onTablePageChanged() {
  const int page = tables_->currentPage();
  tablePage(page);
  QStringList titles;
  // The pages of undecoded tables have no titles to search by.
  if (container::infoOf(container::tableOfPage(page)).decoded) {
    const views::Grid& grid = book_.grid(page);
    for (int column = 1; column < grid.columnCount(); ++column) titles << columnTitleOf(book_, page, column);
  }
  search_->fillChoosers(titles);
}

void MainWindow::showOpenFile() {
  const bool open = book_.fileOpen();
  tables_->setVisible(open);
  menus_->enableFileCommands(open);
  session_->showFileState();
  showWindowTitle();
  tables_->showPageNotes();
  if (open && testMode_ && loadTimeButton_) loadTimeButton_->setText(QString::number(book_.lastLoadMilliseconds()));
}

void MainWindow::showWindowTitle() {
  setWindowTitle(book_.fileOpen() ? windowTitleWithFile(files().fileName()) : kWindowTitle);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

void MainWindow::retranslate() {
  retranslateTexts(this);
  tables_->retranslate();
  showWindowTitle();
  tables_->showPageNotes();
  onTablePageChanged();
}

const QLabel* MainWindow::readOnlyNote() const { return status_->readOnlyNote(); }

void MainWindow::showCheckNotes(int page, const std::vector<workbook::CheckNote>& notes) {
  status_->showCheckLines(checkLines(book_, page, notes));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!session_->mayClose()) {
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
  QTimer::singleShot(0, this, [this, path] { session_->openPath(path); });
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
  tables_->showRecordCell(cell, *status_);
}

}  // namespace shell
