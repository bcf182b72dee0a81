#pragma once
// "批量修改…" (Ctrl+H) in the menu "编辑". It opens the mass-edit dialog on
// the current page with the rows the filter shows, the rows selected and
// all rows, and tells the status bar what the edit did.
#include <QObject>

#include "shell/frame/window_context.h"

class QAction;

namespace shell {

struct MainMenus;
struct MassEditScopes;

class MassEditCommands : public QObject {
  Q_OBJECT
 public:
  MassEditCommands(WindowContext& window, MainMenus& menus, QObject* parent);

  QAction* action() const { return action_; }
  // The rows of the current page for each scope.
  MassEditScopes scopesOfCurrentPage() const;
  // Shows what a mass edit did.
  void showResult(int applied, int normalised, int rejected);

 private:
  void run();

  WindowContext& window_;
  QAction* action_;
};

}  // namespace shell
