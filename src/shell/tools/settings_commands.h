#pragma once
// The menus "设置(&S)", "帮助" and "支持软件开发(&D)": "目录设置", the folders
// of "打开目录", "语言 / Language", the window's two pages "主界面" and
// "修改界面", and the guide, about box and web pages of the help menus.
#include <QObject>

#include "shell/frame/window_context.h"

class QAction;
class QMenu;

namespace shell {

struct MainMenus;

class SettingsCommands : public QObject {
  Q_OBJECT
 public:
  SettingsCommands(WindowContext& window, MainMenus& menus, QObject* parent);

  QAction* directorySettings() const { return directorySettings_; }
  QMenu* openFolder() const { return openFolder_; }
  QMenu* language() const { return language_; }  // 中文 and English
  QAction* startPage() const { return startPage_; }
  QAction* tablesPage() const { return tablesPage_; }

 private:
  WindowContext& window_;
  QAction* directorySettings_;
  QMenu* openFolder_;
  QMenu* language_;
  QAction* startPage_;
  QAction* tablesPage_;
};

}  // namespace shell
