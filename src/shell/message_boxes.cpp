#include "shell/message_boxes.h"

#include "shell/window_texts.h"

namespace shell {

void showFileMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, kMessageCaption, text, QMessageBox::Ok, parent);
  box.exec();
}

QString closePromptText(const QString& path) {
  return QStringLiteral("关闭前是否保存至") + QLatin1Char('"') + path + QLatin1Char('"');
}

QMessageBox::StandardButton askSaveBeforeClose(QWidget* parent, const QString& path) {
  QMessageBox box(QMessageBox::Question, kWindowTitle, closePromptText(path),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool askSaveWithoutBackup(QWidget* parent, const QString& reason) {
  QMessageBox box(QMessageBox::Warning, kMessageCaption,
                  QStringLiteral("备份存档失败：") + reason + QStringLiteral("\n\n是否不备份直接保存？"),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace shell
