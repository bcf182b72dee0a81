/*
 * Fills the folder, help and support menus and carries out what their entries do. Folder entries
 * come from a table and run through runFolderItem(), which opens or clears a folder and turns the
 * outcome into a message. Web entries are enabled or disabled according to the current link
 * settings, once when the menu is filled and again before each opening. The user guide is a single
 * window, made on demand and reused while it stays open.
 */
#include "shell/tool_menus.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "settings/folder_tools.h"
#include "settings/links.h"
#include "shell/about_window.h"
#include "shell/backup_list.h"
#include "shell/tools_dialogs.h"
#include "shell/ui_text.h"
#include "shell/user_guide.h"

// The guide is compiled into this static library; its resource has to be
// registered by hand before the first use.
static void registerUserGuide() { Q_INIT_RESOURCE(tools_guide); }

namespace shell {

namespace {

enum class FolderAction { Open, Clear };

// One entry of the folder menu. `valueName` is the settings key and is never shown; `caption` and
// `emptyMessage` are source texts that are translated when used.
struct FolderItem {
  const char* caption;
  const char* valueName;
  FolderAction action;
  const char* emptyMessage;
};

// The order here is the order in the menu. A key may occur twice with different actions: "CaChe"
// and "Backup" each have an entry that opens the folder and one that clears it, with separate
// captions and messages.
constexpr FolderItem kFolderItems[] = {
    {QT_TRANSLATE_NOOP("shell::Text", "游戏目录"), "Program", FolderAction::Open,
     QT_TRANSLATE_NOOP("shell::Text", "请在设置界面中设置游戏运行目录！")},
    {QT_TRANSLATE_NOOP("shell::Text", "存档目录"), "Saves", FolderAction::Open,
     QT_TRANSLATE_NOOP("shell::Text", "请在设置界面中设置游戏存档目录！")},
    {QT_TRANSLATE_NOOP("shell::Text", "缓存目录"), "CaChe", FolderAction::Open,
     QT_TRANSLATE_NOOP("shell::Text", "请在设置界面中设置游戏缓存目录！")},
    {QT_TRANSLATE_NOOP("shell::Text", "球鞋目录"), "shoes", FolderAction::Open,
     QT_TRANSLATE_NOOP("shell::Text", "请在设置界面中设置游戏球鞋目录！")},
    {QT_TRANSLATE_NOOP("shell::Text", "在线数据"), "Online Data", FolderAction::Open,
     QT_TRANSLATE_NOOP("shell::Text", "请在设置界面中设置游戏在线数据！")},
    {QT_TRANSLATE_NOOP("shell::Text", "备份存档目录"), "Backup", FolderAction::Open,
     QT_TRANSLATE_NOOP("shell::Text", "请在设置界面中设置游戏备份存档！")},
    {QT_TRANSLATE_NOOP("shell::Text", "清除缓存"), "CaChe", FolderAction::Clear,
     QT_TRANSLATE_NOOP("shell::Text", "请在设置界面中设置游戏缓存目录！")},
    {QT_TRANSLATE_NOOP("shell::Text", "清除备份存档"), "Backup", FolderAction::Clear,
     QT_TRANSLATE_NOOP("shell::Text", "请在设置界面中设置备份存档目录！")},
};

// The folder an item works on: the value's own, and for the backups the
// folder that saving writes to and "从备份恢复…" lists, the default one
// while the value is unset.
QString itemFolder(const FolderItem& item) {
  const QString valueName = QString::fromUtf8(item.valueName);
  return valueName == QLatin1String("Backup") ? backupFolder() : settings::storedFolder(valueName);
}

// Both actions report through the same FolderOutcome, so one switch serves opening and clearing.
// The folder is looked up at each click, so a changed setting counts without refilling the menu.
void runFolderItem(const FolderItem& item, QWidget* parent) {
  const QString folder = itemFolder(item);
  settings::FolderOutcome outcome = settings::FolderOutcome::Done;
  if (item.action == FolderAction::Open) {
    outcome = settings::openFolderPath(folder);
  } else {
    // Moving the folder away is undoable from the recycle bin, but the user
    // must know which folder goes before it goes.
    outcome = settings::clearFolderPath(folder, [parent](const QString& folder) {
      // The question names the folder handed to the callback, and its answer is returned to
      // clearFolderPath(). That parameter hides the outer variable of the same name.
      return askConfirmation(
          parent,
          Text::tr("文件夹“%1”及其中的全部内容将被移到回收站，然后重新建立为空文件夹。\n是否继续？").arg(folder));
    });
  }
  switch (outcome) {
    case settings::FolderOutcome::Done:
    // Neither success nor the user's own refusal calls for a message.
    case settings::FolderOutcome::Declined:
      break;
    case settings::FolderOutcome::EmptyValue:
      // The message is kept in the table as a source text and translated only here, so it follows
      // the language in use at the click.
      showInformation(parent, Text::tr(item.emptyMessage));
      break;
    case settings::FolderOutcome::NotAFolder:
      showInformation(parent, Text::tr("“%1”是一个文件，不是文件夹，没有清除任何内容。").arg(folder));
      break;
    case settings::FolderOutcome::TrashFailed:
      showInformation(parent, Text::tr("无法把文件夹“%1”移到回收站，文件夹保持原样。").arg(folder));
      break;
  }
}

struct LinkItem {
  const char* caption;  // nullptr: the sponsor forum's own name
  settings::WebPage page;
};

constexpr LinkItem kHelpLinks[] = {
    {QT_TRANSLATE_NOOP("shell::Text", "检查更新"), settings::WebPage::VersionNews},
    {QT_TRANSLATE_NOOP("shell::Text", "我的博客"), settings::WebPage::Blog},
    {QT_TRANSLATE_NOOP("shell::Text", "我的轻博客"), settings::WebPage::LightBlog},
    {QT_TRANSLATE_NOOP("shell::Text", "我的微博"), settings::WebPage::Microblog},
    {nullptr, settings::WebPage::SponsorForum},
};

// `caption` is a source text; nullptr leaves the text to refreshLinkActions().
QAction* addLinkAction(QMenu* menu, const char* caption, settings::WebPage page) {
  QAction* action = menu->addAction(QString());
  // Without a caption no source is kept on the action, so retranslateTexts() passes over it and
  // does not overwrite the forum's name.
  if (caption) setUiText(action, caption);
  // The name comes from the page's settings key and not from the caption, so it stays the same in
  // every language.
  action->setObjectName(settings::linkKey(page));
  // The menu is the context object: the connection ends when the menu is destroyed.
  QObject::connect(action, &QAction::triggered, menu, [page] { settings::openWebPage(page); });
  return action;
}

// Addresses are settings that may change while the program runs, so each
// opening of a menu looks at them again.
void refreshLinkActions(const QList<QPair<QAction*, settings::WebPage>>& links) {
  for (const auto& [action, page] : links) {
    // An entry without a valid address stays visible but cannot be chosen.
    action->setEnabled(settings::linkUrl(page).isValid());
    if (page == settings::WebPage::SponsorForum) action->setText(settings::sponsorForumCaption());
  }
}

// The first refresh gives the entries their state, and the forum its caption, before the menu has
// ever been opened. The lambda holds its own copy of the list; the action pointers in it stay
// usable because the menu owns the actions and is also the context of the connection.
void keepLinksCurrent(QMenu* menu, const QList<QPair<QAction*, settings::WebPage>>& links) {
  refreshLinkActions(links);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [links] { refreshLinkActions(links); });
}

}  // namespace

void fillFolderMenu(QMenu* openFolderMenu, QWidget* parent) {
  for (const FolderItem& item : kFolderItems) {
    QAction* action = openFolderMenu->addAction(QString());
    setUiText(action, item.caption);
    // Capturing `item` by reference is sound only because it refers to an element of the static
    // table, which outlives the menu. A loop variable taken by value would be gone by the time of
    // the click.
    QObject::connect(action, &QAction::triggered, openFolderMenu, [&item, parent] { runFolderItem(item, parent); });
  }
}

void fillHelpMenus(QMenu* help, QMenu* support, QWidget* parent) {
  QAction* guide = help->addAction(QString());
  setUiText(guide, QT_TRANSLATE_NOOP("shell::Text", "教程"));
  QObject::connect(guide, &QAction::triggered, help, [parent] { showUserGuide(parent); });
  QAction* about = help->addAction(QString());
  setUiText(about, QT_TRANSLATE_NOOP("shell::Text", "关于"));
  QObject::connect(about, &QAction::triggered, help, [parent] { showAboutWindow(parent); });
  QList<QPair<QAction*, settings::WebPage>> helpLinks;
  // The same pairs are collected for keepLinksCurrent(), which needs both the action and the page
  // whose address decides its state.
  for (const LinkItem& link : kHelpLinks) helpLinks.append({addLinkAction(help, link.caption, link.page), link.page});
  keepLinksCurrent(help, helpLinks);

  QAction* donate = addLinkAction(support, QT_TRANSLATE_NOOP("shell::Text", "我要捐助"), settings::WebPage::Donation);
  keepLinksCurrent(support, {{donate, settings::WebPage::Donation}});
}

// The QPointer turns null when the closed window deletes itself, so the next call builds a new
// one. `parent` matters only for that building; a guide that is already open is just brought to
// the front.
void showUserGuide(QWidget* parent) {
  static QPointer<QTextBrowser> guide;
  if (!guide) {
    // This must come before the browser is made, since the guide's pages are in the resource.
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence the helper at global scope.
    registerUserGuide();
    guide = new UserGuideBrowser(parent);
    // Makes the browser a window of its own; with a parent and no such flag it would be drawn
    // inside the parent.
    guide->setWindowFlag(Qt::Window);
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->setObjectName(QStringLiteral("教程"));
    setUiWindowTitle(guide, QT_TRANSLATE_NOOP("shell::Text", "教程"));
    guide->setOpenLinks(true);
    // Links are followed within the browser, but external ones are not handed to the desktop's web
    // browser.
    guide->setOpenExternalLinks(false);
    guide->resize(640, 560);
    guide->show();
  }
  guide->raise();
  guide->activateWindow();
}

}  // namespace shell
