/*
 * Shows the backups it is given as a list with time, size and file name, and hands back the path
 * of the current row. It opens nothing itself: the caller runs the dialog and then asks
 * chosenPath(). Rows and backups_ are matched by position alone, so both must keep the same order.
 */
#include "shell/file/restore_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/texts/translators.h"
#include "shell/texts/ui_text.h"

namespace shell {

RestoreDialog::RestoreDialog(std::vector<BackupFile> backups, QWidget* parent)
    : QDialog(parent), backups_(std::move(backups)), list_(new QTreeWidget(this)) {
  setObjectName(QStringLiteral("从备份恢复"));
  setWindowTitle(Text::tr("从备份恢复"));
  resize(520, 360);
  auto* layout = new QVBoxLayout(this);
  auto* note = new QLabel(Text::tr("备份会作为新文件打开，原存档不变；要用它替换存档，请用“另存为”。"), this);
  note->setWordWrap(true);
  layout->addWidget(note);
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({Text::tr("时间"), Text::tr("大小"), Text::tr("文件")});
  // Dates and sizes as the interface speaks, not as the system does.
  const QLocale locale(appliedLanguage() == settings::InterfaceLanguage::English ? QLocale::English : QLocale::Chinese);
  // One row is added per backup, in the order of backups_; chosenPath() uses the row number as the
  // index, so sorting the list or skipping an entry here would return the wrong file.
  for (const BackupFile& backup : backups_) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, locale.toString(backup.time, QLocale::ShortFormat));
    item->setText(1, locale.formattedDataSize(backup.size));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(2, QFileInfo(backup.path).fileName());
    // The column shows only the file name; the tooltip tells apart backups of the same name in
    // different folders.
    item->setToolTip(2, backup.path);
  }
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(list_, 1);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* open = buttons->addButton(Text::tr("打开"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  // Starts disabled and follows the current row. The connection has to stand before the first row
  // is selected below, as that selection is what enables the button; with no backups it stays
  // disabled.
  open->setEnabled(false);
  connect(list_, &QTreeWidget::currentItemChanged, this,
          [open](QTreeWidgetItem* current) { open->setEnabled(current != nullptr); });
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  if (!backups_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
}

std::optional<QString> RestoreDialog::chosenPath() const {
  // With no current item the index is -1, which gives no path. The answer does not depend on how
  // the dialog ended: after a cancel the current row's path is still returned, so the caller must
  // look at the dialog's result first.
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  if (row < 0 || static_cast<std::size_t>(row) >= backups_.size()) return std::nullopt;
  return backups_[static_cast<std::size_t>(row)].path;
}

}  // namespace shell
