/*
 * Shows the six folder settings in edit boxes and moves values between the boxes and the settings.
 * The table kRows ties everything together: its index is the grid row, the index into edits_ and
 * the number passed to browse() and showText(). Reading, resetting and browsing change the boxes
 * only, while saving writes all of them; setting the folders under the game writes its folders at
 * once. showSettingsWindow() keeps at most one such window open.
 */
#include "shell/tools/settings_window.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/directory_settings.h"
#include "shell/texts/ui_text.h"
#include "shell/tools/tools_dialogs.h"

namespace shell {

namespace {

// One row of the window. `valueName` is the settings key and `buttonName` the browse button's
// object name; `label` and `prompt` are source texts for translation.
struct SettingsRow {
  const char* valueName;
  const char* label;  // also the edit box's name
  const char* buttonName;
  const char* prompt;
};

constexpr SettingsRow kRows[6] = {
    {"Program", QT_TRANSLATE_NOOP("shell::Text", "游戏目录"), "游戏目录打开",
     QT_TRANSLATE_NOOP("shell::Text", "请选择游戏目录")},
    {"Saves", QT_TRANSLATE_NOOP("shell::Text", "存档目录"), "存档目录打开",
     QT_TRANSLATE_NOOP("shell::Text", "请选择存档目录")},
    {"CaChe", QT_TRANSLATE_NOOP("shell::Text", "缓存目录"), "缓存目录打开",
     QT_TRANSLATE_NOOP("shell::Text", "请选择缓存目录")},
    {"shoes", QT_TRANSLATE_NOOP("shell::Text", "球鞋目录"), "球鞋目录打开",
     QT_TRANSLATE_NOOP("shell::Text", "请选择球鞋目录")},
    {"Online Data", QT_TRANSLATE_NOOP("shell::Text", "在线数据"), "在线数据打开",
     QT_TRANSLATE_NOOP("shell::Text", "请选择在线数据目录")},
    {"Backup", QT_TRANSLATE_NOOP("shell::Text", "备份存档"), "备份存档打开",
     QT_TRANSLATE_NOOP("shell::Text", "请选择备份存档目录")},
};

// Turns a settings key into its row, or -1 when no row has it. The comparison is case-sensitive:
// "CaChe" gives 2, "cache" gives -1. showText() uses the result directly as an index, so the keys
// in folder assignments have to be those of kRows.
int rowOfValue(const QString& valueName) {
  for (int row = 0; row < 6; ++row)
    if (valueName == QLatin1String(kRows[row].valueName)) return row;
  return -1;
}

// A button named by its Chinese caption whatever the language.
QPushButton* namedButton(const char* caption, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromUtf8(caption));
  setUiText(button, caption);
  return button;
}

}  // namespace

SettingsWindow::SettingsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("设置"));
  setUiWindowTitle(this, QT_TRANSLATE_NOOP("shell::Text", "设置"));
  resize(486, 259);

  auto* rows = new QGridLayout;
  for (int row = 0; row < 6; ++row) {
    auto* label = new QLabel(this);
    setUiText(label, kRows[row].label);
    rows->addWidget(label, row, 0);
    edits_[row] = new QLineEdit(this);
    edits_[row]->setObjectName(QString::fromUtf8(kRows[row].label));
    rows->addWidget(edits_[row], row, 1);
    auto* browseButton = new QPushButton(this);
    setUiText(browseButton, QT_TRANSLATE_NOOP("shell::Text", "打开"));
    // All six browse buttons show the same caption, so each is named from its own row to be told
    // apart.
    browseButton->setObjectName(QString::fromUtf8(kRows[row].buttonName));
    browseButton->setFixedWidth(60);
    // The row is captured by value, because the loop variable is gone when the button is clicked.
    connect(browseButton, &QPushButton::clicked, this, [this, row] { browse(row); });
    rows->addWidget(browseButton, row, 2);
  }

  auto* buttons = new QHBoxLayout;
  QPushButton* reset = namedButton(QT_TRANSLATE_NOOP("shell::Text", "重置目录"), this);
  QPushButton* underGame = namedButton(QT_TRANSLATE_NOOP("shell::Text", "一键设置至游戏目录"), this);
  QPushButton* read = namedButton(QT_TRANSLATE_NOOP("shell::Text", "读取"), this);
  QPushButton* save = namedButton(QT_TRANSLATE_NOOP("shell::Text", "保存"), this);
  connect(reset, &QPushButton::clicked, this, &SettingsWindow::resetFolders);
  connect(underGame, &QPushButton::clicked, this, &SettingsWindow::setFoldersUnderGame);
  connect(read, &QPushButton::clicked, this, &SettingsWindow::readStoredValues);
  connect(save, &QPushButton::clicked, this, &SettingsWindow::saveValues);
  for (QPushButton* button : {reset, underGame, read, save}) buttons->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  layout->addStretch();
  layout->addLayout(buttons);

  // Has to come after the loop above, which creates the edit boxes that this fills.
  readStoredValues();
}

// Replaces whatever the boxes hold, including changes that were not saved.
void SettingsWindow::readStoredValues() {
  for (int row = 0; row < 6; ++row) showText(row, settings::readSetting(QLatin1String(kRows[row].valueName)));
}

void SettingsWindow::saveValues() {
  // All six rows are written, empty ones too, before the game is looked for. The message below is
  // therefore only a warning: the values stay stored.
  for (int row = 0; row < 6; ++row) settings::writeSetting(QLatin1String(kRows[row].valueName), edits_[row]->text());
  // The game picture may have stored the executable itself; either form
  // counts as long as the game is there.
  const QString program = settings::readSetting(QStringLiteral("Program"));
  const QString executable =
      settings::withTrailingSeparator(settings::gameFolder(program)) + QString::fromLatin1(settings::kGameExecutable);
  // An empty value is tested by itself, so it brings the warning whatever path was built from it.
  if (program.isEmpty() || !QFileInfo(executable).isFile())
    showInformation(this, Text::tr("请确保游戏运行目录中含有nba2k12.exe文件"));
}

// Fills the boxes only: like every other change in the window, the
// defaults reach the settings with "保存".
void SettingsWindow::resetFolders() {
  // Assignments name their setting by key, so their order need not match the rows. A row without
  // an assignment keeps its text.
  for (const settings::FolderAssignment& assignment :
       settings::applicationDataFolders(settings::applicationDataFolder()))
    showText(rowOfValue(assignment.valueName), assignment.folder);
}

void SettingsWindow::setFoldersUnderGame() {
  // The stored value, not the edit box: a folder browsed but not yet saved
  // is not the game's folder yet.
  const QString game = settings::gameFolder(settings::readSetting(QStringLiteral("Program")));
  if (game.isEmpty()) {
    // Without a game folder there is nothing to derive the others from, so neither boxes nor
    // settings are touched.
    showInformation(this, Text::tr("请先设置游戏目录，并确保游戏目录下有nba2k12.exe"));
    return;
  }
  for (const settings::FolderAssignment& assignment : settings::gameDataFolders(game)) {
    showText(rowOfValue(assignment.valueName), assignment.folder);
    // Stored together with the change of the box, so these folders need no "保存". Edits in rows
    // without an assignment remain unsaved.
    settings::writeSetting(assignment.valueName, assignment.folder);
  }
}

// The folder browser starts from the text in the box, saved or not, and the choice goes back to
// the box alone.
void SettingsWindow::browse(int row) {
  const QString chosen =
      chooseFolder(this, Text::tr(kRows[row].prompt), settings::withoutTrailingSeparator(edits_[row]->text()));
  // A cancelled browser changes nothing.
  if (!chosen.isEmpty()) showText(row, chosen);
}

void SettingsWindow::showText(int row, const QString& text) {
  edits_[row]->setText(text);
  // Paths are told apart by their beginnings (the drive, the game folder).
  edits_[row]->setCursorPosition(0);
}

// A window belonging to another parent is deleted, along with its unsaved edits, and the QPointer
// then reads null, so the next test builds a new one. The same happens after closing, as the
// window deletes itself. For that reason the returned pointer is good only until the window
// closes.
SettingsWindow* showSettingsWindow(QWidget* parent) {
  static QPointer<SettingsWindow> window;
  if (window && window->parentWidget() != parent) delete window.data();
  if (!window) {
    window = new SettingsWindow(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Placed relative to the parent: with the parent at (50, 50) the window opens at (250, 200).
    // Done only on creation, so raising an open window leaves it where the user moved it.
    if (parent) window->move(parent->pos() + QPoint(200, 150));
    window->show();
  }
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace shell
