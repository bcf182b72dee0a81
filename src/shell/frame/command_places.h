#pragma once
// How a window command is added: a family of commands (one file each) takes
// the WindowContext and a CommandPlace in a menu, and builds its actions
// there with addCommand. The menu bar itself (MainMenus) only lays out the
// menus and the places in them.
#include <QKeySequence>

class QAction;
class QMenu;

namespace shell {

// Where a family's actions go: before `before` in `menu`, at its end when
// `before` is null.
struct CommandPlace {
  QMenu* menu = nullptr;
  QAction* before = nullptr;
};

// Adds an action named by its Chinese text whatever the language, with its
// text in the interface language.
QAction* addCommand(const CommandPlace& place, const char* source, const QKeySequence& shortcut = {});

}  // namespace shell
