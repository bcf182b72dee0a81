/*
 * Picks the guide's page by the applied language, on construction and again at each language
 * change.
 */
#include "shell/tools/user_guide.h"

#include <QEvent>

#include "shell/texts/translators.h"

namespace shell {

QUrl userGuideUrl() {
  return QUrl(appliedLanguage() == settings::InterfaceLanguage::English
                  ? QStringLiteral("qrc:/tools/user-guide.en.html")
                  : QStringLiteral("qrc:/tools/user-guide.html"));
}

UserGuideBrowser::UserGuideBrowser(QWidget* parent) : QTextBrowser(parent) { setSource(userGuideUrl()); }

void UserGuideBrowser::changeEvent(QEvent* event) {
  // The applied language must already be the new one when this event arrives; an unchanged page is
  // not loaded again.
  if (event->type() == QEvent::LanguageChange && source() != userGuideUrl()) setSource(userGuideUrl());
  QTextBrowser::changeEvent(event);
}

}  // namespace shell
