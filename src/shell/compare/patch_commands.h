#pragma once
// "应用补丁…" in the menu "文件": a patch file (the JSON of a diff, as
// "导出补丁…" or `corvane-cli diff --format json` writes it) read and shown
// as the cells it would change, the values the checks would put back and
// the records it cannot find; the ticked cells are typed into the open save
// through the checks as one undo step, and nothing is saved.
#include <QObject>
#include <QString>
#include <memory>

#include "compare/patch_plan.h"
#include "shell/compare/patch_dialog.h"
#include "shell/frame/window_context.h"

class QAction;

namespace shell {

struct MainMenus;

class PatchCommands : public QObject {
  Q_OBJECT
 public:
  PatchCommands(WindowContext& window, MainMenus& menus, QObject* parent);

  QAction* action() const { return action_; }
  // Asks for a patch file, shows its preview and applies what is ticked.
  void patchChosen();
  // Reads a patch file and plans it on the open save: the preview, or
  // nothing when the file cannot be read or applied (said in a message box).
  std::unique_ptr<PatchDialog> prepare(const QString& path);
  // Types the ticked cells; returns how many cells changed.
  int apply(const PatchDialog& dialog);

 private:
  WindowContext& window_;
  QAction* action_;
};

}  // namespace shell
