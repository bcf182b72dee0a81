/*
 * Builds one menu action owned by its menu, which therefore must not be null; an empty shortcut
 * leaves the action without one.
 */
#include "shell/frame/command_places.h"

#include <QAction>
#include <QMenu>

#include "shell/texts/ui_text.h"

namespace shell {

QAction* addCommand(const CommandPlace& place, const char* source, const QKeySequence& shortcut) {
  auto* action = new QAction(place.menu);
  place.menu->insertAction(place.before, action);
  action->setObjectName(QString::fromUtf8(source));
  setUiText(action, source);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

}  // namespace shell
