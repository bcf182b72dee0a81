#pragma once
// "工具" → "脚本…" (Ctrl+R): the script window over the open save, made
// once and kept, so that a script in the editor outlives closing it.
#include <QObject>
#include <QPointer>

#include "shell/frame/window_context.h"

class QAction;

namespace shell {

struct MainMenus;
class RecipeDialog;

class RecipeCommands : public QObject {
  Q_OBJECT
 public:
  RecipeCommands(WindowContext& window, MainMenus& menus, QObject* parent);

  QAction* action() const { return action_; }
  // The script window, made on first use.
  RecipeDialog& dialog();

 private:
  WindowContext& window_;
  QAction* action_;
  QPointer<RecipeDialog> dialog_;
};

}  // namespace shell
