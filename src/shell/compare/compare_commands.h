#pragma once
// "比较…" in the menu "文件": a second save of the same kind, read-only; its
// differing cells tinted in the grids and listed in a window of their own,
// its values taken over with "采用对方的值". The list follows every change.
#include <QObject>
#include <memory>

#include "shell/frame/window_context.h"

class QAction;
class QTimer;

namespace compare {
class Comparison;
struct PatchHeader;
}  // namespace compare

namespace shell {

class CellListDialog;
struct MainMenus;

class CompareCommands : public QObject {
  Q_OBJECT
 public:
  CompareCommands(WindowContext& window, MainMenus& menus, QObject* parent);
  ~CompareCommands() override;

  QAction* action() const { return action_; }
  void compareWith();
  bool compareWithPath(const QString& path);
  // Ends the comparison and its tints, and closes its list.
  void endComparison();
  const compare::Comparison* comparison() const { return comparison_.get(); }
  // "导出补丁…" and "导出更新日志…" once their file is chosen: the selected
  // differences of the list (all when none is selected) as a patch, the
  // whole comparison as a changelog. False, after a message, when the file
  // cannot be written.
  bool exportPatchTo(const QString& path, const compare::PatchHeader& header);
  bool exportChangelogTo(const QString& path);
  CellListDialog* comparisonWindow() const { return comparisonWindow_; }

 private:
  void listDifferencesAgain();
  // Lists them again once the present change is done: several changes in a
  // row are listed once.
  void listDifferencesSoon();
  void adoptSelectedDifferences();
  void exportPatch();
  void exportChangelog();

  WindowContext& window_;
  workbook::Workbook& book_;
  EditHistory& history_;
  QAction* action_;
  std::unique_ptr<compare::Comparison> comparison_;
  CellListDialog* comparisonWindow_ = nullptr;
  QTimer* relistDifferences_ = nullptr;
};

}  // namespace shell
