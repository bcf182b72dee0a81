/*
 * Builds the settings menu in its displayed order and connects each entry to its window or page,
 * then has the help and support menus filled. The menus are used only during construction, while
 * the window context is kept for the page commands and must outlive this object.
 */
#include "shell/tools/settings_commands.h"

#include <QAction>
#include <QMenu>

#include "shell/frame/main_menus.h"
#include "shell/texts/ui_text.h"
#include "shell/tools/language_menu.h"
#include "shell/tools/settings_window.h"
#include "shell/tools/tool_menus.h"

namespace shell {

SettingsCommands::SettingsCommands(WindowContext& window, MainMenus& menus, QObject* parent)
    : QObject(parent), window_(window) {
  QMenu* settings = menus.settings;
  // Fetched once and captured by value, so the dialogs opened later all get this same parent.
  QWidget* dialogParent = window.dialogParent();
  directorySettings_ = addCommand({.menu = settings}, QT_TRANSLATE_NOOP("shell::Text", "目录设置"));
  connect(directorySettings_, &QAction::triggered, this, [dialogParent] { showSettingsWindow(dialogParent); });
  openFolder_ = settings->addMenu(QString());
  // The object name stays Chinese while the title set next is translated, so a lookup by name
  // works in either language.
  openFolder_->setObjectName(QStringLiteral("打开目录"));
  setUiText(openFolder_, QT_TRANSLATE_NOOP("shell::Text", "打开目录"));
  fillFolderMenu(openFolder_, dialogParent);
  // Named in both languages, so that it is found whichever is shown.
  language_ = settings->addMenu(kLanguageMenuTitle);
  language_->setObjectName(kLanguageMenuTitle);
  fillLanguageMenu(language_);
  settings->addSeparator();
  startPage_ = addCommand({.menu = settings}, QT_TRANSLATE_NOOP("shell::Text", "主界面"));
  tablesPage_ = addCommand({.menu = settings}, QT_TRANSLATE_NOOP("shell::Text", "修改界面"));
  connect(startPage_, &QAction::triggered, this, [this] { window_.showPage(WindowPage::Start); });
  connect(tablesPage_, &QAction::triggered, this, [this] { window_.showPage(WindowPage::Tables); });

  fillHelpMenus(menus.help, menus.support, dialogParent);
}

}  // namespace shell
