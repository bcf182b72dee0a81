/*
 * Puts the script command in the tools menu and brings up one script window, built on first use
 * and reused afterwards.
 */
#include "shell/recipes/recipe_commands.h"

#include <QAction>
#include <QMenu>

#include "shell/frame/main_menus.h"
#include "shell/recipes/recipe_dialog.h"
#include "shell/texts/ui_text.h"

namespace shell {

RecipeCommands::RecipeCommands(WindowContext& window, MainMenus& menus, QObject* parent)
    : QObject(parent), window_(window) {
  action_ =
      addCommand({.menu = menus.tools}, QT_TRANSLATE_NOOP("shell::Text", "脚本…"), QKeySequence(Qt::CTRL | Qt::Key_R));
  action_->setObjectName(QStringLiteral("脚本"));
  connect(action_, &QAction::triggered, this, [this] {
    RecipeDialog& shown = dialog();
    shown.show();
    shown.raise();
    shown.activateWindow();
  });
}

RecipeDialog& RecipeCommands::dialog() {
  // A QPointer becomes null when its dialog is destroyed, so the next call builds another instead
  // of returning a dangling reference.
  if (!dialog_) dialog_ = new RecipeDialog(window_, window_.dialogParent());
  return *dialog_;
}

}  // namespace shell
