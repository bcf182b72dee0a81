/*
 * Each box is built on the stack and run with exec(), so a call returns only after the user has
 * answered.
 */
#include "shell/message_boxes.h"

#include "shell/window_texts.h"

namespace shell {

void showFileMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, messageCaption(), text, QMessageBox::Ok, parent);
  box.exec();
}

QString closePromptText(const QString& path) { return Text::tr("关闭前是否保存至\"%1\"").arg(path); }

QMessageBox::StandardButton askSaveBeforeClose(QWidget* parent, const QString& path) {
  QMessageBox box(QMessageBox::Question, kWindowTitle, closePromptText(path),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  // Enter saves, while Escape or closing the box counts as Cancel, so dismissing the question
  // never reads as "No".
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool askSaveWithoutBackup(QWidget* parent, const QString& reason) {
  QMessageBox box(QMessageBox::Warning, messageCaption(),
                  Text::tr("备份存档失败：%1\n\n是否不备份直接保存？").arg(reason), QMessageBox::Yes | QMessageBox::No,
                  parent);
  // Enter must not skip the backup: only an explicit Yes returns true.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace shell
