/*
 * Adds a view menu item that fits the current page's columns to their contents.
 */
#include "shell/edit/view_commands.h"

#include <QAction>

#include "shell/frame/main_menus.h"
#include "shell/grid/grid_view.h"

namespace shell {

ViewCommands::ViewCommands(WindowContext& window, MainMenus& menus, QObject* parent)
    : QObject(parent), window_(window) {
  fitColumns_ = addCommand({.menu = menus.view}, QT_TRANSLATE_NOOP("shell::Text", "适合列宽"));
  menus.enableWithFile(fitColumns_);
  // The page is looked up at each trigger, so the item follows a page change.
  connect(fitColumns_, &QAction::triggered, this,
          [this] { window_.gridView(window_.currentPage())->fitColumnsToContents(); });
}

}  // namespace shell
