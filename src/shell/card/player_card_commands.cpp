/*
 * Ties a dockable player card to the main window's grid: the dock, its menu commands, and the
 * saving of its place and pictures. Control runs one way: setWanted or a history change leads to
 * followPage, which decides through showDock whether the dock is visible, listens to the current
 * page's grid and ends in followRow, which hands page and row to the card. Stepping to a neighbour
 * only moves the grid's current cell, and the card follows from the signal. The card is built on
 * first need, so code that must not create it tests card_ instead of calling card(). The flag
 * placing_ mutes the dock's visibility signal while this code itself shows or hides the dock.
 */
#include "shell/card/player_card_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "container/table_directory.h"
#include "settings/directory_settings.h"
#include "shell/card/compare_player_dialog.h"
#include "shell/frame/main_menus.h"
#include "shell/frame/window_status.h"
#include "shell/grid/grid_view.h"
#include "shell/texts/ui_text.h"

namespace shell {

namespace {

const QString kStateKey = QStringLiteral("PlayerCard/WindowState");
// The wish to see the card is kept apart from the window state, because a wanted dock is still
// hidden on pages without players or with no file open.
const QString kWantedKey = QStringLiteral("PlayerCard/Shown");
constexpr int kStoreDelayMilliseconds = 400;

// The range is checked first, so tableOfPage is asked only about pages 1 to kPageCount.
bool isPlayerPage(int page) {
  return page >= 1 && page <= container::kPageCount && container::isPlayerCategory(container::tableOfPage(page));
}

// A player's name as a file name: the characters a file system refuses
// (and Windows' reserved ones, where the picture is likely to go) become
// "_".
QString safeFileName(const QString& name) {
  // For example "A/B?" becomes "A_B_". A name made only of dots and spaces is chopped to nothing
  // and falls back to the card's title.
  QString result;
  for (const QChar c : name) {
    const bool refused = c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c);
    result += refused ? QLatin1Char('_') : c;
  }
  // Windows drops a name's trailing dots and spaces.
  while (result.endsWith(QLatin1Char('.')) || result.endsWith(QLatin1Char(' '))) result.chop(1);
  return result.isEmpty() ? Text::tr("球员卡") : result;
}

// A name such as "J.R. Smith" has a dot but no picture's ending.
QString withPngSuffix(const QString& path) {
  return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".png");
}

// The cell of the first row and column shown, in the grid's order and
// filter; none when the filter shows no row.
QModelIndex firstShownCell(const GridView& view) {
  const QAbstractItemModel* model = view.model();
  int row = 0;
  while (row < model->rowCount() && view.isRowHidden(row)) ++row;
  const QHeaderView* header = view.horizontalHeader();
  // Columns are walked in visual order and mapped back to logical ones, since a moved header
  // section makes the two differ. If the row loop ran off the end, this loop is not entered.
  for (int visual = 0; row < model->rowCount() && visual < header->count(); ++visual) {
    if (const int column = header->logicalIndex(visual); !view.isColumnHidden(column)) return model->index(row, column);
  }
  return {};
}

// Notes moves and resizes of the dock, which Qt tells by events only, and
// its own close button, which closes the dock and nothing else.
class DockWatch : public QObject {
 public:
  DockWatch(QTimer* timer, std::function<void()> closed, QObject* parent)
      : QObject(parent), timer_(timer), closed_(std::move(closed)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) timer_->start();
    // The callback runs before the dock handles the event. The event is then passed on as usual,
    // so watching it does not stop the dock from closing.
    if (event->type() == QEvent::Close) closed_();
    return QObject::eventFilter(watched, event);
  }

 private:
  QTimer* timer_;
  std::function<void()> closed_;
};

}  // namespace

PlayerCardCommands::PlayerCardCommands(WindowContext& window, MainMenus& menus, QMainWindow* mainWindow,
                                       QObject* parent)
    : QObject(parent), window_(window), mainWindow_(mainWindow) {
  dock_ = new QDockWidget(mainWindow);
  // saveState and restoreState find a dock by its object name; a changed name would no longer
  // match the states already stored.
  dock_->setObjectName(QStringLiteral("球员卡停靠窗"));
  setUiWindowTitle(dock_, QT_TRANSLATE_NOOP("shell::Text", "球员卡"));
  mainWindow->addDockWidget(Qt::RightDockWidgetArea, dock_);
  dock_->hide();

  menus.view->addSeparator();
  const CommandPlace place{.menu = menus.view};
  show_ = addCommand(place, QT_TRANSLATE_NOOP("shell::Text", "球员卡"), QKeySequence(Qt::Key_F4));
  show_->setCheckable(true);
  previous_ = addCommand(place, QT_TRANSLATE_NOOP("shell::Text", "上一个球员"), QKeySequence(Qt::ALT | Qt::Key_Left));
  next_ = addCommand(place, QT_TRANSLATE_NOOP("shell::Text", "下一个球员"), QKeySequence(Qt::ALT | Qt::Key_Right));
  compare_ = addCommand(place, QT_TRANSLATE_NOOP("shell::Text", "对比…"));
  endCompare_ = addCommand(place, QT_TRANSLATE_NOOP("shell::Text", "取消对比"));
  copyImage_ = addCommand(place, QT_TRANSLATE_NOOP("shell::Text", "复制为图片"));
  saveImage_ = addCommand(place, QT_TRANSLATE_NOOP("shell::Text", "保存为图片…"));
  // show_ is left out of this list: the wish may change with no file open, and showDock tests for
  // the file itself.
  for (QAction* action : {previous_, next_, compare_, endCompare_, copyImage_, saveImage_})
    menus.enableWithFile(action);
  endCompare_->setVisible(false);

  storeTimer_ = new QTimer(this);
  storeTimer_->setSingleShot(true);
  // Every start() begins the wait anew, so a drag that sends many moves leads to one write, 400 ms
  // after the last of them.
  storeTimer_->setInterval(kStoreDelayMilliseconds);
  connect(storeTimer_, &QTimer::timeout, this, &PlayerCardCommands::storePlace);
  dock_->installEventFilter(new DockWatch(
      storeTimer_, [this] { setWanted(false); }, this));
  // The overload without arguments is picked on purpose: start(int) would take the signal's area,
  // or the bool of the next one, as an interval in milliseconds.
  connect(dock_, &QDockWidget::dockLocationChanged, storeTimer_, qOverload<>(&QTimer::start));
  connect(dock_, &QDockWidget::topLevelChanged, storeTimer_, qOverload<>(&QTimer::start));
  connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    // While placing_ is set the row is not followed from here, because followPage calls followRow
    // itself once showDock is done.
    if (visible && !placing_) followRow();
  });

  connect(show_, &QAction::toggled, this, &PlayerCardCommands::setWanted);
  connect(previous_, &QAction::triggered, this, [this] { showNeighbour(-1); });
  connect(next_, &QAction::triggered, this, [this] { showNeighbour(1); });
  connect(compare_, &QAction::triggered, this, &PlayerCardCommands::chooseComparedPlayer);
  connect(endCompare_, &QAction::triggered, this, &PlayerCardCommands::endComparison);
  connect(copyImage_, &QAction::triggered, this, &PlayerCardCommands::copyImage);
  connect(saveImage_, &QAction::triggered, this, &PlayerCardCommands::chooseImagePath);
  // A player pinned to compare with is a record of the file he was pinned
  // in: another file's record of that number is someone else.
  connect(&window.fileSignals(), &FileSignals::opened, this, &PlayerCardCommands::endComparison);
  connect(&window.fileSignals(), &FileSignals::closed, this, &PlayerCardCommands::endComparison);
  // Open and close come here as a new history: the card's rows are new.
  connect(&window.history(), &EditHistory::stateChanged, this, &PlayerCardCommands::followPage);
  // Comes last, since it runs through showWanted and followPage, which use the dock, the actions
  // and the timer made above.
  restorePlace();
}

// Builds the card on the first call and gives it to the dock. Its tool bar gets the same QAction
// objects as the menu, so enabling an action or hiding endCompare_ takes effect in both places.
PlayerCard* PlayerCardCommands::card() const {
  if (!card_) {
    card_ = new PlayerCard(window_.history(), dock_);
    dock_->setWidget(card_);
    for (QAction* action : {previous_, next_, compare_, endCompare_, copyImage_, saveImage_})
      card_->tools()->addAction(action);
  }
  return card_;
}

bool PlayerCardCommands::playerPageInSight() const { return isPlayerPage(window_.currentPage()); }

// The path for a choice made by the user, from the menu or the dock's close button: it applies the
// wish and stores it at once. showWanted alone applies it without storing.
void PlayerCardCommands::setWanted(bool wanted) {
  showWanted(wanted);
  settings::gameSettings().setValue(kWantedKey, wanted);
}

void PlayerCardCommands::showWanted(bool wanted) {
  wanted_ = wanted;
  {
    // Without the blocker setChecked would emit toggled, which calls setWanted and so writes the
    // setting even when it was only read.
    const QSignalBlocker quiet(show_);
    show_->setChecked(wanted);
  }
  followPage();
}

void PlayerCardCommands::showDock() {
  const bool visible = wanted_ && window_.book().fileOpen() && playerPageInSight();
  // Hidden and visible are opposites, so unequal values mean the dock is already as it should be:
  // not hidden (false) and wanted visible (true) returns here. isHidden is asked rather than
  // isVisible, which is also false while the main window itself is not yet shown.
  if (dock_->isHidden() != visible) return;
  if (visible) card();
  placing_ = true;
  dock_->setVisible(visible);
  placing_ = false;
}

// Can be called repeatedly: the connections are exchanged only when the page differs from
// followedPage_, while dock and row are brought up to date each time. showDock must precede
// followRow, which does nothing for a hidden dock.
void PlayerCardCommands::followPage() {
  const int page = window_.currentPage();
  showDock();
  if (page != followedPage_) {
    // The former page's grid must be let go, or changes in it would go on driving the card.
    for (const QMetaObject::Connection& connection : pageConnections_) disconnect(connection);
    pageConnections_.clear();
    followedPage_ = page;
    if (isPlayerPage(page)) {
      GridView* view = window_.gridView(page);
      pageConnections_.push_back(
          connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &PlayerCardCommands::followRow));
      pageConnections_.push_back(connect(view->model(), &QAbstractItemModel::dataChanged, this, [this] {
        // The test also keeps card() from building a card merely because a cell changed while the
        // dock is hidden.
        if (!dock_->isHidden()) card()->refresh();
      }));
      pageConnections_.push_back(
          connect(view->model(), &QAbstractItemModel::modelReset, this, &PlayerCardCommands::followRow));
    }
  }
  followRow();
}

void PlayerCardCommands::followRow() {
  // A hidden card is brought up to date when it is shown again.
  if (dock_->isHidden()) return;
  const int page = window_.currentPage();
  if (!isPlayerPage(page)) {
    card()->showPlayer(0, 0);
    return;
  }
  GridView* view = window_.gridView(page);
  // A file just opened (at the start too) has no current row until a click:
  // the card and the grid start together on the first player shown.
  if (!view->currentIndex().isValid() && window_.book().fileOpen()) {
    // Setting the current cell emits currentChanged, which enters followRow again through the
    // page's connection. The index is valid by then, so it goes no deeper.
    if (const QModelIndex first = firstShownCell(*view); first.isValid()) view->setCurrentIndex(first);
  }
  const QModelIndex current = view->currentIndex();
  // Model rows count from 0 and the card's from 1: model row 0 is shown as row 1, and 0 is left to
  // mean no player.
  card()->showPlayer(page, current.isValid() ? current.row() + 1 : 0);
}

void PlayerCardCommands::showNeighbour(int step) {
  const int page = window_.currentPage();
  if (!isPlayerPage(page) || !window_.book().fileOpen()) return;
  // A card never built holds no typed value.
  if (card_) card_->commitPendingEdit();
  GridView* view = window_.gridView(page);
  const QModelIndex current = view->currentIndex();
  const int rows = view->model()->rowCount();
  // With no current row the search starts just outside the grid: of 10 rows, a step of 1 first
  // tries row 0 and a step of -1 first tries row 9.
  int row = current.isValid() ? current.row() : (step > 0 ? -1 : rows);
  // Moves at least once, then on over filtered rows: from row 4 with 5 and 6 hidden it lands on 7.
  // Past either end nothing happens; it does not wrap around.
  do {
    row += step;
  } while (row >= 0 && row < rows && view->isRowHidden(row));
  if (row < 0 || row >= rows) return;
  const QModelIndex next = view->model()->index(row, current.isValid() ? current.column() : 0);
  view->setCurrentIndex(next);
  view->scrollTo(next);
}

void PlayerCardCommands::chooseComparedPlayer() {
  // The shell:: prefix is needed, since the member function of the same name would hide the free
  // one. An empty result leaves a running comparison as it is.
  if (const std::optional<ComparedPlayer> player =
          shell::chooseComparedPlayer(window_.book(), window_.currentPage(), window_.dialogParent()))
    compareWith(*player);
}

void PlayerCardCommands::compareWith(const ComparedPlayer& player) {
  card()->setCompared(player);
  endCompare_->setVisible(true);
}

void PlayerCardCommands::endComparison() {
  // Uses card_ directly, so that opening or closing a file does not build a card just to clear it.
  if (card_) card_->setCompared(std::nullopt);
  endCompare_->setVisible(false);
}

void PlayerCardCommands::copyImage() {
  const QImage image = card()->shareImage();
  if (image.isNull()) return;
  QApplication::clipboard()->setImage(image);
  window_.windowStatus()->showMessage(Text::tr("已将“%1”的球员卡图片复制到剪贴板").arg(card()->playerName()),
                                      WindowStatus::kMessageMilliseconds);
}

// Returns true only once the picture is written; a null image, a declined replacement and a failed
// write all give false.
bool PlayerCardCommands::saveImage(const QString& chosenPath) {
  const QImage image = card()->shareImage();
  if (image.isNull()) return false;
  const QString path = withPngSuffix(chosenPath);
  // The dialog asked about replacing the name chosen, not the one with
  // ".png" added.
  if (path != chosenPath && QFileInfo::exists(path) &&
      QMessageBox::question(window_.dialogParent(), Text::tr("保存为图片…"),
                            Text::tr("“%1”已存在。要替换它吗？").arg(QDir::toNativeSeparators(path))) !=
          QMessageBox::Yes)
    return false;
  const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  if (!image.save(path, "PNG")) {
    window_.windowStatus()->showMessage(Text::tr("无法写入图片“%1”").arg(shown), WindowStatus::kMessageMilliseconds);
    return false;
  }
  // Remembered only after a successful write, as the starting folder for the next suggestion.
  imageFolder_ = QFileInfo(path).absolutePath();
  window_.windowStatus()->showMessage(Text::tr("球员卡图片已保存到“%1”").arg(shown),
                                      WindowStatus::kMessageMilliseconds);
  return true;
}

QString PlayerCardCommands::suggestedImagePath() const {
  QString folder = imageFolder_;
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // A remembered folder that has since gone leads to the home folder, not back to the pictures
  // folder.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  // The name is cleaned before it is joined, because a "/" in it would otherwise be read as part
  // of the path.
  return QDir(folder).filePath(safeFileName(card()->playerName()) + QStringLiteral(".png"));
}

void PlayerCardCommands::chooseImagePath() {
  if (!card()->showsPlayer()) return;
  const QString path = QFileDialog::getSaveFileName(window_.dialogParent(), Text::tr("保存为图片…"),
                                                    suggestedImagePath(), Text::tr("PNG 图片 (*.png)"));
  if (!path.isEmpty()) saveImage(path);
}

void PlayerCardCommands::storePlace() {
  QSettings settings = settings::gameSettings();
  // The state covers the whole main window, so its other docks and tool bars are stored along with
  // this one.
  settings.setValue(kStateKey, mainWindow_->saveState());
}

void PlayerCardCommands::restorePlace() {
  QSettings settings = settings::gameSettings();
  const QByteArray state = settings.value(kStateKey).toByteArray();
  placing_ = true;
  if (!state.isEmpty()) mainWindow_->restoreState(state);
  // restoreState may have shown the dock as it was when stored. It is hidden again, so that
  // showWanted below decides from the wish, the file and the page.
  dock_->hide();
  placing_ = false;
  // Read, not written back: a start that changes nothing writes no settings.
  showWanted(settings.value(kWantedKey, false).toBool());
}

}  // namespace shell
