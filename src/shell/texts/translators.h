#pragma once
// The translators of the interface language: the program's own and Qt's
// (buttons of message boxes, file dialogs, context menus). Installing them
// makes Qt send every widget a LanguageChange event.
#include "settings/interface_language.h"

namespace shell {

// Replaces the installed translators with those of `language`.
void applyLanguage(settings::InterfaceLanguage language);
settings::InterfaceLanguage appliedLanguage();
// Stores `language` as the setting and applies it at once.
void chooseLanguage(settings::InterfaceLanguage language);

}  // namespace shell
