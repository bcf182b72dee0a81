// Web links of the help and donation menus, the sponsor picture and the
// about window; the user guide shipped with the program.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "settings/directory_settings.h"
#include "settings/links.h"
#include "shell/about_window.h"
#include "shell/start_page.h"
#include "shell/tool_menus.h"
#include "tools_fixture.h"

namespace {

using settings::WebPage;
using settings::writeSetting;

// Puts an address under the "Links/" group of the settings, so "Donation" becomes the value
// "Links/Donation".
void storeLink(const QString& key, const QString& address) { writeSetting("Links/" + key, address); }

// Each case stores one address as the donation link and asks for that page. What counts is both
// the returned bool and what reached the recording browser.
TEST_F(ToolsTest, OnlyWebAddressesAreEverOpened) {
  struct Case {
    QString stored;
    QString opened;  // empty: nothing may be opened
  };
  const Case cases[] = {
      {"", ""},
      {"https://blog.example.com/news?id=7", "https://blog.example.com/news?id=7"},
      {"www.sponsor.example.com", "http://www.sponsor.example.com"},
      {"sponsor.example.com:8080/forum", "http://sponsor.example.com:8080/forum"},
      {"file:///bin/sh", ""},
      {"C:\\Windows\\System32\\calc.exe", ""},
      {"javascript:alert(1)", ""},
      {"ftp://files.example.com/", ""},
  };
  for (const Case& c : cases) {
    // The recorder keeps adding to its list, so it is emptied for each case; otherwise an address
    // opened earlier would count against a later refusal.
    opened_.urls.clear();
    storeLink("Donation", c.stored);
    const bool opens = settings::openWebPage(WebPage::Donation);
    EXPECT_EQ(opens, !c.opened.isEmpty()) << c.stored.toStdString();
    EXPECT_EQ(opened_.urls, c.opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(c.opened)}) << c.stored.toStdString();
  }
}

// The menus are never popped up here. The helpers emit aboutToShow themselves, which stands for
// the user opening the menu and lets the items take up the links stored by then.
class HelpMenuTest : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    shell::fillHelpMenus(&help_, &support_, &parent_);
  }
  QStringList captions(QMenu& menu) {
    emit menu.aboutToShow();
    QStringList texts;
    for (QAction* action : menu.actions()) texts.append(action->text());
    return texts;
  }
  // Opens the menu anew before looking, so an item fetched after storeLink reflects the new
  // address. An unknown caption is recorded as a failure and gives null.
  QAction* item(QMenu& menu, const QString& caption) {
    emit menu.aboutToShow();
    for (QAction* action : menu.actions())
      if (action->text() == caption) return action;
    ADD_FAILURE() << "no menu item " << caption.toStdString();
    return nullptr;
  }

  // Declared before the menus and therefore destroyed after them. Windows opened from a menu item
  // are looked up among its children.
  QWidget parent_;
  QMenu help_;
  QMenu support_;
};

TEST_F(HelpMenuTest, UnconfiguredPagesLeaveTheirItemsDisabled) {
  EXPECT_EQ(captions(help_),
            (QStringList{"教程", "关于", "检查更新", "我的博客", "我的轻博客", "我的微博", "赞助论坛"}));
  EXPECT_EQ(captions(support_), QStringList{"我要捐助"});
  // Relies on the captions() calls above having emitted aboutToShow; the enabled states are those
  // of that opening. Only the tutorial and the about window need no stored address.
  for (QAction* action : help_.actions()) {
    const bool always = action->text() == "教程" || action->text() == "关于";
    EXPECT_EQ(action->isEnabled(), always) << action->text().toStdString();
  }
  EXPECT_FALSE(support_.actions().first()->isEnabled());
}

// The links are stored after SetUp has filled the menus, so addresses read just once at filling
// time would fail here. "SponsorForumName" also replaces the default caption "赞助论坛" with "篮球论坛".
TEST_F(HelpMenuTest, AddressesAreReadWhenTheMenuOpensAndOpenInTheDefaultBrowser) {
  storeLink("Microblog", "https://weibo.example.com/corvane");
  storeLink("SponsorForum", "bbs.sponsor.example.com");
  storeLink("SponsorForumName", "篮球论坛");
  storeLink("Donation", "https://donate.example.com/");

  item(help_, "我的微博")->trigger();
  item(help_, "篮球论坛")->trigger();
  item(support_, "我要捐助")->trigger();
  EXPECT_FALSE(item(help_, "我的博客")->isEnabled());

  EXPECT_EQ(opened_.urls, (QList<QUrl>{QUrl("https://weibo.example.com/corvane"),
                                       QUrl("http://bbs.sponsor.example.com"), QUrl("https://donate.example.com/")}));
}

TEST_F(HelpMenuTest, TutorialShowsTheGuideShippedWithTheProgram) {
  item(help_, "教程")->trigger();
  auto* guide = parent_.findChild<QTextBrowser*>("教程");
  ASSERT_NE(guide, nullptr);
  // parent_ is never shown, and a widget inside a hidden window does not count as visible, so the
  // guide must stand in a window of its own.
  EXPECT_TRUE(guide->isVisible());
  EXPECT_TRUE(guide->toPlainText().contains("Corvane 教程"));
  EXPECT_TRUE(guide->toPlainText().contains("nba2k12.exe"));
  EXPECT_TRUE(opened_.urls.isEmpty());
  EXPECT_TRUE(messages_.isEmpty());
}

// The same picture is clicked before and after the link is stored, which shows that the address is
// looked up at the click and not when the page is built.
TEST_F(ToolsTest, SponsorPictureOpensTheSponsorSiteOnceConfigured) {
  shell::StartPage page;
  page.show();  // its pictures are made when it is first shown
  auto* sponsor = page.findChild<shell::SponsorPicture*>();
  ASSERT_NE(sponsor, nullptr);
  EXPECT_EQ(sponsor->size(), QSize(100, 23));
  QTest::mouseClick(sponsor, Qt::LeftButton);
  EXPECT_TRUE(opened_.urls.isEmpty());

  storeLink("SponsorSite", "www.sponsor.example.com");
  QTest::mouseClick(sponsor, Qt::LeftButton);
  EXPECT_EQ(opened_.urls, QList<QUrl>{QUrl("http://www.sponsor.example.com")});
  for (const char* label : {"特别赞助：", "赞助：", "启动游戏"}) {
    bool found = false;
    for (QLabel* text : page.findChildren<QLabel*>()) found = found || text->text() == QString::fromUtf8(label);
    EXPECT_TRUE(found) << label;
  }
}

// The tests build the window themselves instead of in SetUp, so that links can be stored before it
// exists.
class AboutWindowTest : public ToolsTest {
 protected:
  template <typename T>
  T* control(shell::AboutWindow& about, const char* name) {
    auto* widget = about.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
};

TEST_F(AboutWindowTest, ShowsTheProgramTextsAndDisablesUnconfiguredLinks) {
  shell::AboutWindow about;
  EXPECT_EQ(about.windowTitle(), "关于");
  EXPECT_EQ(about.size(), QSize(380, 250));
  EXPECT_EQ(control<QLabel>(about, "透明标签2")->text(), "Corvane");
  EXPECT_EQ(control<QLabel>(about, "透明标签1")->text(), "版本：2.1");
  EXPECT_EQ(control<QLabel>(about, "透明标签3")->text(), "全 新 的 NBA 2K 系 列 修 改 器");
  EXPECT_FALSE(control<QLabel>(about, "图片框1")->pixmap().isNull());
  const std::pair<const char*, const char*> links[] = {
      {"超级链接框1", "我的博客："}, {"超级链接框3", "我的轻博客："}, {"超级链接框2", "我的微博："}};
  // Without an address a label shows its bare caption and is disabled; the next test covers the
  // configured form, where the address follows the caption.
  for (const auto& [name, caption] : links) {
    QLabel* link = control<QLabel>(about, name);
    EXPECT_EQ(link->text(), QString::fromUtf8(caption));
    EXPECT_FALSE(link->isEnabled());
  }
  EXPECT_EQ(control<QPushButton>(about, "超级按钮1")->text(), "捐赠");
  EXPECT_FALSE(control<QPushButton>(about, "超级按钮1")->isEnabled());
  EXPECT_EQ(control<QPushButton>(about, "超级按钮2")->text(), "确定");
}

TEST_F(AboutWindowTest, LinksAndDonationOpenTheSamePagesAsTheMenusAndOkCloses) {
  storeLink("Microblog", "https://weibo.example.com/corvane");
  storeLink("Donation", "https://donate.example.com/");
  shell::AboutWindow about;
  QLabel* microblog = control<QLabel>(about, "超级链接框2");
  EXPECT_TRUE(microblog->isEnabled());
  EXPECT_TRUE(microblog->text().startsWith("我的微博："));
  EXPECT_TRUE(microblog->text().contains("https://weibo.example.com/corvane"));
  // The signal is emitted directly, since a real click would have to hit the link's position
  // inside the label's rich text.
  emit microblog->linkActivated("https://weibo.example.com/corvane");
  control<QPushButton>(about, "超级按钮1")->click();
  EXPECT_EQ(opened_.urls,
            (QList<QUrl>{QUrl("https://weibo.example.com/corvane"), QUrl("https://donate.example.com/")}));

  // Shown first, because a window that never appeared would pass the visibility check below
  // without the button doing anything.
  about.show();
  control<QPushButton>(about, "超级按钮2")->click();
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(AboutWindowTest, LicencesShowCorvanesThenTheNoticesOfTheLibrariesItShips) {
  shell::AboutWindow about;
  about.show();
  QString text;
  // Queued before the click because the click does not return while the licence dialog is open.
  // The dialog's own event loop runs this function, which copies the text out and then closes the
  // dialog; without the reject() the test would hang.
  QTimer::singleShot(0, [&] {
    auto* licences = about.findChild<QDialog*>("许可");
    ASSERT_NE(licences, nullptr);
    text = licences->findChild<QPlainTextEdit*>("许可文本")->toPlainText();
    licences->reject();
  });
  control<QPushButton>(about, "许可按钮")->click();
  EXPECT_TRUE(text.startsWith("MIT License")) << text.left(40).toStdString();
  for (const char* notice : {"Qt 6.4.2", "GNU LESSER GENERAL PUBLIC LICENSE", "GCC RUNTIME LIBRARY EXCEPTION", "zlib"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(notice))) << notice;
}

}  // namespace
