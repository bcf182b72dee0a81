#pragma once
// The commands of the menu "文件" that open, save and close: "打开",
// "最近打开", "从备份恢复…", "保存", "另存为", "关闭" and "退出". What they do
// to the open file belongs to the FileSession; the family builds the items,
// the recent list and the choice of a backup.
#include <QObject>
#include <QString>

#include "shell/file/file_session.h"
#include "shell/frame/window_context.h"

class QAction;
class QMenu;

namespace shell {

struct MainMenus;

class FileMenuCommands : public QObject {
  Q_OBJECT
 public:
  FileMenuCommands(WindowContext& window, FileSession& session, MainMenus& menus, QObject* parent);

  QAction* open() const { return open_; }
  QMenu* recent() const { return recent_; }  // "最近打开": filled each time it opens
  QAction* restoreBackup() const { return restoreBackup_; }
  QAction* save() const { return save_; }
  QAction* saveAs() const { return saveAs_; }
  QAction* close() const { return close_; }
  QAction* exit() const { return exit_; }

 private:
  void fillRecentMenu();
  // A file that may not be written is saved only under another name.
  void enableSave();
  // "从备份恢复…": lists the open file's backups; the one chosen opens as a
  // new file, saved only with "另存为".
  void restoreFromBackup();

  WindowContext& window_;
  FileSession& session_;
  workbook::Workbook& book_;
  QAction* open_;
  QMenu* recent_;
  QAction* restoreBackup_;
  QAction* save_;
  QAction* saveAs_;
  QAction* close_;
  QAction* exit_;
};

}  // namespace shell
