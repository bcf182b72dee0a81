#pragma once
// "批量修改…" (Ctrl+H) in the menu "编辑", and the wiring of each page's row
// filter to the search bar's case rule. It opens the mass-edit dialog on
// the current page with the rows the filter shows, the rows selected and
// all rows, and tells the status bar what the edit did.
#include <QObject>

class QAction;

namespace shell {

class MainWindow;
struct MassEditScopes;

class MassEditCommand : public QObject {
  Q_OBJECT
 public:
  explicit MassEditCommand(MainWindow& window);

  QAction* action() const { return action_; }
  // The rows of the current page for each scope.
  MassEditScopes scopesOfCurrentPage() const;
  // Shows what a mass edit did.
  void showResult(int applied, int normalised, int rejected);

 private:
  void run();

  MainWindow& window_;
  QAction* action_;
};

}  // namespace shell
