/*
 * Turns the link settings into web addresses and opens them. A page gives a key, the key gives
 * trimmed text from the "Links" group, and linkUrl makes that text a URL. An invalid QUrl stands
 * for every unusable address, which is what openWebPage tests before it hands anything to the
 * desktop.
 */
#include "settings/links.h"

#include <QCoreApplication>

#include <QDesktopServices>

#include "settings/directory_settings.h"

namespace settings {

namespace {
QString linkSetting(const QString& key) { return readSetting(QStringLiteral("Links/") + key).trimmed(); }
}  // namespace

QString linkKey(WebPage page) {
  switch (page) {
    case WebPage::VersionNews:
      return "VersionNews";
    case WebPage::Blog:
      return "Blog";
    case WebPage::LightBlog:
      return "LightBlog";
    case WebPage::Microblog:
      return "Microblog";
    case WebPage::SponsorForum:
      return "SponsorForum";
    case WebPage::SponsorSite:
      return "SponsorSite";
    case WebPage::Donation:
      return "Donation";
  }
  return {};
}

QString linkAddress(WebPage page) { return linkSetting(linkKey(page)); }

QUrl linkUrl(WebPage page) {
  const QString address = linkAddress(page);
  if (address.isEmpty()) return {};
  // Without "://" the text is a bare host ("www.example.com/forum",
  // "example.com:8080"), whatever QUrl would take for a scheme.
  const QString withScheme = address.contains(QStringLiteral("://")) ? address : QStringLiteral("http://") + address;
  // Strict parsing rejects a malformed address instead of letting QUrl repair it into something
  // else.
  const QUrl url(withScheme, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) return {};
  return url;
}

QString sponsorForumCaption() {
  const QString name = linkSetting("SponsorForumName");
  return name.isEmpty() ? QCoreApplication::translate("settings::Links", "赞助论坛") : name;
}

bool openWebPage(WebPage page) {
  const QUrl url = linkUrl(page);
  if (!url.isValid()) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace settings
