/*
 * Combines lasting notes about the file, kept as permanent widgets, with messages that expire.
 * showFileState derives the notes from its flags alone. showCheckLines stores its lines in lines_,
 * which showList reads when the button is clicked; withdrawing them or closing the file empties
 * it. The button is offered only for two or more lines and outlives the timed message.
 */
#include "shell/window_status.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui_text.h"
#include "shell/window_texts.h"

namespace shell {

WindowStatus::WindowStatus(QWidget* parent)
    : QStatusBar(parent),
      readOnlyNote_(new QLabel(this)),
      backupNote_(new QLabel(this)),
      modifiedNote_(new QLabel(this)),
      listButton_(new QPushButton(this)) {
  setObjectName(QStringLiteral("状态栏"));
  readOnlyNote_->setObjectName(QStringLiteral("只读提示"));
  setUiText(readOnlyNote_,
            QT_TRANSLATE_NOOP("shell::Text",
                              "此存档以只读方式打开：不能写入，“保存”已停用；可以修改，用“另存为”保存到别处。"));
  backupNote_->setObjectName(QStringLiteral("备份提示"));
  setUiText(backupNote_, QT_TRANSLATE_NOOP("shell::Text", "这是一份备份：“保存”已停用，用“另存为”把它存为存档。"));
  modifiedNote_->setObjectName(QStringLiteral("已修改"));
  setUiText(modifiedNote_, QT_TRANSLATE_NOOP("shell::Text", "已修改"));
  listButton_->setObjectName(QStringLiteral("列出"));
  setUiText(listButton_, QT_TRANSLATE_NOOP("shell::Text", "列出…"));
  listButton_->setFlat(true);
  // Permanent widgets stand at the right in the order added, and a temporary message does not
  // cover them.
  addPermanentWidget(readOnlyNote_);
  addPermanentWidget(backupNote_);
  addPermanentWidget(listButton_);
  addPermanentWidget(modifiedNote_);
  // Hidden explicitly, since child widgets would otherwise appear together with the bar.
  readOnlyNote_->hide();
  backupNote_->hide();
  modifiedNote_->hide();
  listButton_->hide();
  connect(listButton_, &QPushButton::clicked, this, &WindowStatus::showList);
}

void WindowStatus::showFileState(bool open, bool readOnly, bool fromBackup, bool modified) {
  setVisible(open);
  readOnlyNote_->setVisible(open && readOnly);
  // A backup that is also read-only shows just the read-only note, so the two explanations never
  // stand side by side.
  backupNote_->setVisible(open && fromBackup && !readOnly);
  modifiedNote_->setVisible(open && modified);
  // While a file is open the lines are left alone, so a mere change of the modified flag does not
  // take the list away.
  if (!open) {
    lines_.clear();
    listButton_->hide();
    clearMessage();
  }
}

void WindowStatus::showCheckLines(const QStringList& lines) {
  // An empty list leaves earlier lines, message and button as they are.
  if (lines.isEmpty()) return;
  lines_ = lines;
  // A single line is itself the message. The button may still be showing from an earlier, longer
  // list, so it is hidden.
  if (lines.size() == 1) {
    showMessage(lines.front(), kMessageMilliseconds);
    listButton_->hide();
    return;
  }
  showMessage(Text::tr("%1 个单元格未按输入写入：已恢复或已改写").arg(lines.size()), kMessageMilliseconds);
  // The list stays on offer until the next change that has one.
  listButton_->show();
}

void WindowStatus::withdrawCheckLines() {
  // With no lines held, the current message may be a hidden-column or hidden-row note, which must
  // not be cleared.
  if (lines_.isEmpty()) return;
  lines_.clear();
  listButton_->hide();
  clearMessage();
}

void WindowStatus::showList() {
  // The dialog lives on the stack and owns its children, so all of them go when exec() returns.
  QDialog dialog(window());
  dialog.setObjectName(QStringLiteral("检查结果"));
  dialog.setWindowTitle(messageCaption());
  auto* list = new QPlainTextEdit(lines_.join(QLatin1Char('\n')), &dialog);
  list->setReadOnly(true);
  list->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // Close has the reject role: its click arrives as rejected(), and without this connection would
  // not close the dialog.
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(list);
  layout->addWidget(buttons);
  dialog.resize(640, 360);
  dialog.exec();
}

void WindowStatus::showHiddenColumnNote(const QString& title) {
  showMessage(Text::tr("“%1”已被列筛选隐藏：勾选它所在的分组即可显示").arg(title), kMessageMilliseconds);
}

void WindowStatus::showHiddenRowNote(const QString& record) {
  showMessage(Text::tr("序号 %1 已被行筛选隐藏：清除筛选即可显示").arg(record), kMessageMilliseconds);
}

}  // namespace shell
