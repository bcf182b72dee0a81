#pragma once
// The web pages of the help menu, the about window and the sponsor picture.
// Their addresses are settings in the group "Links" beside the directory
// settings, empty until configured; an empty address leaves its control
// disabled.
#include <QString>
#include <QUrl>

namespace settings {

enum class WebPage { VersionNews, Blog, LightBlog, Microblog, SponsorForum, SponsorSite, Donation };

// The setting key of `page` inside the group "Links" ("Blog", "Donation"...).
QString linkKey(WebPage page);

// The stored address of `page`, as written.
QString linkAddress(WebPage page);

// The page to open: the stored address, with "http://" put in front when it
// has no scheme (the sponsor's site is often written that way). Only web
// addresses (http, https) are accepted; anything else gives an invalid URL,
// so that a setting can never make the program open a local program or file.
QUrl linkUrl(WebPage page);

// The sponsor forum's name for its menu item ("SponsorForumName"), or a
// neutral caption when none is stored.
QString sponsorForumCaption();

// Opens `page` in the user's default browser; false when no usable address
// is stored.
bool openWebPage(WebPage page);

}  // namespace settings
