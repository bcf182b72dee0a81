/*
 * Builds the file menu's items and connects them to the session, which does the opening, saving
 * and closing. The list of recent files is rebuilt whenever its menu is about to show, and the
 * state of the save item is set again whenever the session reports a shown file. Restoring looks
 * for backups with the open file's extension and lets the user choose one in a dialog that does
 * not block the caller.
 */
#include "shell/file/file_menu_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include "settings/recent_files.h"
#include "shell/file/backup_list.h"
#include "shell/file/restore_dialog.h"
#include "shell/frame/backup_folder.h"
#include "shell/frame/main_menus.h"
#include "shell/frame/message_boxes.h"
#include "shell/texts/ui_text.h"

namespace shell {

FileMenuCommands::FileMenuCommands(WindowContext& window, FileSession& session, MainMenus& menus, QObject* parent)
    : QObject(parent), window_(window), session_(session), book_(window.book()) {
  open_ = addCommand(menus.opening, QT_TRANSLATE_NOOP("shell::Text", "打开"), QKeySequence(Qt::CTRL | Qt::Key_O));
  recent_ = new QMenu(menus.opening.menu);
  // Inserted by hand before the group's anchor action, since this entry is a submenu and not a
  // plain command.
  menus.opening.menu->insertMenu(menus.opening.before, recent_);
  recent_->setObjectName(QStringLiteral("最近打开"));
  setUiText(recent_, QT_TRANSLATE_NOOP("shell::Text", "最近打开"));
  restoreBackup_ = addCommand(menus.opening, QT_TRANSLATE_NOOP("shell::Text", "从备份恢复…"));
  save_ = addCommand(menus.saving, QT_TRANSLATE_NOOP("shell::Text", "保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
  saveAs_ = addCommand(menus.saving, QT_TRANSLATE_NOOP("shell::Text", "另存为"), QKeySequence(Qt::CTRL | Qt::Key_L));
  close_ = addCommand(menus.saving, QT_TRANSLATE_NOOP("shell::Text", "关闭"), QKeySequence(Qt::CTRL | Qt::Key_F4));
  exit_ = addCommand({.menu = menus.file}, QT_TRANSLATE_NOOP("shell::Text", "退出"));
  // "保存" is narrowed further below: a file opened read-only or from a
  // backup is saved only under another name.
  for (QAction* action : {restoreBackup_, save_, saveAs_, close_}) menus.enableWithFile(action);

  connect(open_, &QAction::triggered, this, [this] { session_.openSave(); });
  connect(save_, &QAction::triggered, this, [this] { session_.saveSave(); });
  connect(saveAs_, &QAction::triggered, this, [this] { session_.saveSaveAs(); });
  connect(close_, &QAction::triggered, this, [this] { session_.closeSave(); });
  // "退出" is the close box by another name: unsaved edits are asked about.
  connect(exit_, &QAction::triggered, this, [this] { window_.dialogParent()->window()->close(); });
  connect(recent_, &QMenu::aboutToShow, this, &FileMenuCommands::fillRecentMenu);
  connect(restoreBackup_, &QAction::triggered, this, &FileMenuCommands::restoreFromBackup);
  connect(&session_, &FileSignals::fileShown, this, &FileMenuCommands::enableSave);
}

void FileMenuCommands::enableSave() {
  // All three conditions must hold. A backup may itself be writable, so the read-only test alone
  // would not keep it from being overwritten.
  save_->setEnabled(book_.fileOpen() && !book_.readOnly() && !session_.openedFromBackup());
}

void FileMenuCommands::fillRecentMenu() {
  // The menu owns the entries it created, so clearing deletes them along with their connections.
  recent_->clear();
  const QStringList paths = settings::recentFiles();
  for (const QString& path : paths) {
    QAction* entry = recent_->addAction(path);
    // A file moved or deleted since stays listed, so that the user sees
    // what became of it, but cannot be chosen.
    entry->setEnabled(QFileInfo::exists(path));
    // The path is captured by value because the entry is triggered long after the loop has ended.
    connect(entry, &QAction::triggered, this, [this, path] { session_.openPath(path); });
  }
  if (paths.isEmpty()) recent_->addAction(Text::tr("（无）"))->setEnabled(false);
}

void FileMenuCommands::restoreFromBackup() {
  if (!book_.fileOpen()) return;
  const QString folder = backupFolder();
  // Takes the part after the last dot and puts the dot back: "a.b.ROS" gives ".ROS". The letter
  // case is kept, as backupsOf compares it exactly.
  const QString extension = QLatin1Char('.') + QFileInfo(session_.files().targetPath()).suffix();
  std::vector<BackupFile> backups = backupsOf(folder, extension);
  if (backups.empty()) {
    showFileMessage(window_.dialogParent(),
                    Text::tr("备份文件夹“%1”中没有 %2 文件的备份。").arg(QDir::toNativeSeparators(folder), extension));
    return;
  }
  auto* dialog = new RestoreDialog(std::move(backups), window_.dialogParent());
  // open() returns at once, so the dialog has to live on the heap beyond this function and delete
  // itself when closed.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The choice is read while the dialog still exists. An empty choice opens nothing, and a
  // rejected dialog never gets here.
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    if (const std::optional<QString> path = dialog->chosenPath()) session_.openBackup(*path);
  });
  dialog->open();
}

}  // namespace shell
