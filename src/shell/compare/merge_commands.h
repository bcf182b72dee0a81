#pragma once
// "合并修改…" in the menu "文件": the edits made from a BASE save to a MINE
// save, carried onto the open save (THEIRS, a newer roster made from the
// same BASE). BASE and MINE are read off the interface thread as Open reads;
// a list shows every change with its state (applies, conflict, unmatched),
// by player name where the page has names; the ticked ones are typed into
// the open save through the checks as one undo step, and nothing is saved.
#include <QObject>
#include <QString>
#include <memory>

#include "compare/save_merge.h"
#include "shell/compare/merge_dialog.h"
#include "shell/frame/window_context.h"

class QAction;

namespace shell {

struct MainMenus;

class MergeCommands : public QObject {
  Q_OBJECT
 public:
  MergeCommands(WindowContext& window, MainMenus& menus, QObject* parent);

  QAction* action() const { return action_; }
  // Asks for BASE and MINE, shows the list and applies what is ticked.
  void mergeChosen();
  // Reads BASE and MINE and plans the merge onto the open save: the list
  // to tick, or nothing when a read was cancelled or refused (said in a
  // message box).
  std::unique_ptr<MergeDialog> prepare(const QString& basePath, const QString& minePath);
  // Types MINE's text of every ticked change; returns how many cells changed.
  int apply(const MergeDialog& dialog);

 private:
  WindowContext& window_;
  QAction* action_;
};

}  // namespace shell
