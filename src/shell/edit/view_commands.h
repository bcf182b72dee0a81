#pragma once
// The menu "视图(&V)": "适合列宽", every shown column of the current page to
// its contents.
#include <QObject>

#include "shell/frame/window_context.h"

class QAction;

namespace shell {

struct MainMenus;

class ViewCommands : public QObject {
  Q_OBJECT
 public:
  ViewCommands(WindowContext& window, MainMenus& menus, QObject* parent);

  QAction* fitColumnsAction() const { return fitColumns_; }

 private:
  WindowContext& window_;
  QAction* fitColumns_;
};

}  // namespace shell
