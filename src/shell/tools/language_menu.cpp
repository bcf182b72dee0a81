/*
 * Fills a menu with one checkable action for each language. Triggering one passes its language to
 * chooseLanguage(); the check marks are read back from appliedLanguage(), at filling and before
 * each opening.
 */
#include "shell/tools/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "shell/texts/translators.h"

namespace shell {

namespace {

struct LanguageItem {
  const char* caption;
  settings::InterfaceLanguage language;
};

constexpr LanguageItem kLanguageItems[] = {
    {"中文", settings::InterfaceLanguage::Chinese},
    {"English", settings::InterfaceLanguage::English},
};

}  // namespace

void fillLanguageMenu(QMenu* menu) {
  auto* group = new QActionGroup(menu);
  QList<QPair<QAction*, settings::InterfaceLanguage>> items;
  for (const LanguageItem& item : kLanguageItems) {
    // Set directly and not through setUiText(), so a change of language leaves these names alone.
    QAction* action = menu->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(action->text());
    action->setCheckable(true);
    // An action group is exclusive by default, so checking one language unchecks the other.
    group->addAction(action);
    const settings::InterfaceLanguage language = item.language;
    QObject::connect(action, &QAction::triggered, menu, [language] { chooseLanguage(language); });
    items.append({action, language});
  }
  // The check follows the language in use, however it was chosen.
  const auto showChecked = [items] {
    for (const auto& [action, language] : items) action->setChecked(language == appliedLanguage());
  };
  showChecked();
  QObject::connect(menu, &QMenu::aboutToShow, menu, showChecked);
}

}  // namespace shell
