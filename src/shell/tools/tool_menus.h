#pragma once
// The menu entries of the folder tools and of the help and donation menus.
#include <QWidget>

class QMenu;

namespace shell {

// Fills the submenu "打开目录" of "设置(&S)" with its eight items.
void fillFolderMenu(QMenu* openFolderMenu, QWidget* parent);

// Fills "帮助" ("教程", "关于", "检查更新", "我的博客", "我的轻博客",
// "我的微博", the sponsor forum) and "支持软件开发(&D)" ("我要捐助").
// Items whose web address is not configured are disabled; addresses and the
// forum's caption are read each time the menu opens.
void fillHelpMenus(QMenu* help, QMenu* support, QWidget* parent);

// Shows the program's user guide ("教程") in a window of its own.
void showUserGuide(QWidget* parent);

}  // namespace shell
