#pragma once
// The commands of the menu "文件" that open, save and close: "打开",
// "最近打开", "从备份恢复…", "保存", "另存为", "关闭" and "退出". What they do
// to the open file belongs to the window's life cycle (FileLifeCycle); the
// family builds the items, the recent list and the choice of a backup.
#include <QObject>
#include <QString>

#include "shell/frame/window_context.h"

class QAction;
class QMenu;

namespace shell {

struct MainMenus;

// What the file commands ask of the window's life cycle.
class FileLifeCycle {
 public:
  // Each asks about unsaved edits first where they would be lost.
  virtual void openSave() = 0;  // with the open dialog
  virtual bool openPath(const QString& path) = 0;
  // Opens a backup as a new file, saved only with "另存为".
  virtual bool openBackup(const QString& path) = 0;
  virtual void saveSave() = 0;
  virtual void saveSaveAs() = 0;
  virtual void closeSave() = 0;
  virtual void exitProgram() = 0;
  // The path a save writes to.
  virtual QString targetPath() const = 0;

 protected:
  ~FileLifeCycle() = default;
};

class FileMenuCommands : public QObject {
  Q_OBJECT
 public:
  FileMenuCommands(WindowContext& window, FileLifeCycle& life, MainMenus& menus, QObject* parent);

  QAction* open() const { return open_; }
  QMenu* recent() const { return recent_; }  // "最近打开": filled each time it opens
  QAction* restoreBackup() const { return restoreBackup_; }
  QAction* save() const { return save_; }
  QAction* saveAs() const { return saveAs_; }
  QAction* close() const { return close_; }
  QAction* exit() const { return exit_; }

 private:
  void fillRecentMenu();
  // "从备份恢复…": lists the open file's backups; the one chosen opens as a
  // new file, saved only with "另存为".
  void restoreFromBackup();

  WindowContext& window_;
  FileLifeCycle& life_;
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
