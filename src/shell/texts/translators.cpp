#include "shell/texts/translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace shell {

namespace {

struct Installed {
  settings::InterfaceLanguage language = settings::InterfaceLanguage::Chinese;
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
  static Installed translators;
  return translators;
}

// A translator loaded from `file`, or none when the file is missing: the
// texts then stay in their source language rather than the program failing.
std::unique_ptr<QTranslator> installedTranslator(const QString& file) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get())) return nullptr;
  return translator;
}

void removeTranslator(std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

}  // namespace

void applyLanguage(settings::InterfaceLanguage language) {
  Installed& now = installed();
  removeTranslator(now.program);
  removeTranslator(now.qt);
  now.language = language;
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/');
  if (language == settings::InterfaceLanguage::English) {
    now.program = installedTranslator(QStringLiteral(":/i18n/corvane_en.qm"));
    now.qt = installedTranslator(qtFolder + QStringLiteral("qtbase_en.qm"));
  } else {
    now.qt = installedTranslator(qtFolder + QStringLiteral("qtbase_zh_CN.qm"));
  }
  // With no translator to install the event is not sent by Qt itself.
  if (!now.program && !now.qt) {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  }
}

settings::InterfaceLanguage appliedLanguage() { return installed().language; }

void chooseLanguage(settings::InterfaceLanguage language) {
  settings::storeInterfaceLanguage(language);
  applyLanguage(language);
}

}  // namespace shell
