#include "shell/tool_menus.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "settings/folder_tools.h"
#include "settings/links.h"
#include "shell/about_window.h"
#include "shell/tools_dialogs.h"

// The guide is compiled into this static library; its resource has to be
// registered by hand before the first use.
static void registerUserGuide() { Q_INIT_RESOURCE(tools_guide); }

namespace shell {

namespace {

enum class FolderAction { Open, Clear };

struct FolderItem {
  const char* caption;
  const char* valueName;
  FolderAction action;
  const char* emptyMessage;
};

constexpr FolderItem kFolderItems[] = {
    {"游戏目录", "Program", FolderAction::Open, "请在设置界面中设置游戏运行目录！"},
    {"存档目录", "Saves", FolderAction::Open, "请在设置界面中设置游戏存档目录！"},
    {"缓存目录", "CaChe", FolderAction::Open, "请在设置界面中设置游戏缓存目录！"},
    {"球鞋目录", "shoes", FolderAction::Open, "请在设置界面中设置游戏球鞋目录！"},
    {"在线数据", "Online Data", FolderAction::Open, "请在设置界面中设置游戏在线数据！"},
    {"备份存档目录", "Backup", FolderAction::Open, "请在设置界面中设置游戏备份存档！"},
    {"清除缓存", "CaChe", FolderAction::Clear, "请在设置界面中设置游戏缓存目录！"},
    {"清除备份存档", "Backup", FolderAction::Clear, "请在设置界面中设置备份存档目录！"},
};

void runFolderItem(const FolderItem& item, QWidget* parent) {
  const QString valueName = QString::fromUtf8(item.valueName);
  settings::FolderOutcome outcome = settings::FolderOutcome::Done;
  if (item.action == FolderAction::Open) {
    outcome = settings::openFolder(valueName);
  } else {
    // Moving the folder away is undoable from the recycle bin, but the user
    // must know which folder goes before it goes.
    outcome = settings::clearFolder(valueName, [parent](const QString& folder) {
      return askConfirmation(
          parent,
          QStringLiteral("文件夹“%1”及其中的全部内容将被移到回收站，然后重新建立为空文件夹。\n是否继续？").arg(folder));
    });
  }
  const QString folder = settings::storedFolder(valueName);
  switch (outcome) {
    case settings::FolderOutcome::Done:
    case settings::FolderOutcome::Declined:
      break;
    case settings::FolderOutcome::EmptyValue:
      showInformation(parent, QString::fromUtf8(item.emptyMessage));
      break;
    case settings::FolderOutcome::NotAFolder:
      showInformation(parent, QStringLiteral("“%1”是一个文件，不是文件夹，没有清除任何内容。").arg(folder));
      break;
    case settings::FolderOutcome::TrashFailed:
      showInformation(parent, QStringLiteral("无法把文件夹“%1”移到回收站，文件夹保持原样。").arg(folder));
      break;
  }
}

struct LinkItem {
  const char* caption;  // nullptr: the sponsor forum's own name
  settings::WebPage page;
};

constexpr LinkItem kHelpLinks[] = {
    {"检查更新", settings::WebPage::VersionNews}, {"我的博客", settings::WebPage::Blog},
    {"我的轻博客", settings::WebPage::LightBlog}, {"我的微博", settings::WebPage::Microblog},
    {nullptr, settings::WebPage::SponsorForum},
};

QAction* addLinkAction(QMenu* menu, const QString& caption, settings::WebPage page) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(settings::linkKey(page));
  QObject::connect(action, &QAction::triggered, menu, [page] { settings::openWebPage(page); });
  return action;
}

// Addresses are settings that may change while the program runs, so each
// opening of a menu looks at them again.
void refreshLinkActions(const QList<QPair<QAction*, settings::WebPage>>& links) {
  for (const auto& [action, page] : links) {
    action->setEnabled(settings::linkUrl(page).isValid());
    if (page == settings::WebPage::SponsorForum) action->setText(settings::sponsorForumCaption());
  }
}

void keepLinksCurrent(QMenu* menu, const QList<QPair<QAction*, settings::WebPage>>& links) {
  refreshLinkActions(links);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [links] { refreshLinkActions(links); });
}

}  // namespace

void fillFolderMenu(QMenu* openFolderMenu, QWidget* parent) {
  for (const FolderItem& item : kFolderItems) {
    QAction* action = openFolderMenu->addAction(QString::fromUtf8(item.caption));
    QObject::connect(action, &QAction::triggered, openFolderMenu, [&item, parent] { runFolderItem(item, parent); });
  }
}

void fillHelpMenus(QMenu* help, QMenu* support, QWidget* parent) {
  QObject::connect(help->addAction(QStringLiteral("教程")), &QAction::triggered, help,
                   [parent] { showUserGuide(parent); });
  QObject::connect(help->addAction(QStringLiteral("关于")), &QAction::triggered, help,
                   [parent] { showAboutWindow(parent); });
  QList<QPair<QAction*, settings::WebPage>> helpLinks;
  for (const LinkItem& link : kHelpLinks) {
    const QString caption = link.caption ? QString::fromUtf8(link.caption) : settings::sponsorForumCaption();
    helpLinks.append({addLinkAction(help, caption, link.page), link.page});
  }
  keepLinksCurrent(help, helpLinks);

  QAction* donate = addLinkAction(support, QStringLiteral("我要捐助"), settings::WebPage::Donation);
  keepLinksCurrent(support, {{donate, settings::WebPage::Donation}});
}

void showUserGuide(QWidget* parent) {
  static QPointer<QTextBrowser> guide;
  if (!guide) {
    registerUserGuide();
    guide = new QTextBrowser(parent);
    guide->setWindowFlag(Qt::Window);
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->setObjectName(QStringLiteral("教程"));
    guide->setWindowTitle(QStringLiteral("教程"));
    guide->setOpenLinks(true);
    guide->setOpenExternalLinks(false);
    guide->setSource(QUrl(QStringLiteral("qrc:/tools/user-guide.html")));
    guide->resize(640, 560);
    guide->show();
  }
  guide->raise();
  guide->activateWindow();
}

}  // namespace shell
