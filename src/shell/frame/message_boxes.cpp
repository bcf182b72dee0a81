/*
 * Shows the file warnings, errors and questions as modal boxes: each is built on the stack and run
 * with exec(), so the caller continues only once the user has answered. The wording of some
 * questions comes from functions of its own, apart from the box. The questions about a changed and
 * a vanished file share askHowToSave and differ only in their text and in the caption of the
 * writing button.
 */
#include "shell/frame/message_boxes.h"

#include <QPushButton>

#include "shell/texts/error_texts.h"
#include "shell/texts/window_texts.h"

namespace shell {

void showFileMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, warningCaption(), text, QMessageBox::Ok, parent);
  box.exec();
}

void showFileMessage(QWidget* parent, const container::Error& error) {
  const ErrorText text = errorText(error);
  QMessageBox box(QMessageBox::Critical, errorCaption(), text.summary, QMessageBox::Ok, parent);
  if (!text.detail.isEmpty()) box.setDetailedText(text.detail);
  box.exec();
}

QString closePromptText(const QString& path) { return Text::tr("关闭前是否保存至\"%1\"").arg(path); }

QMessageBox::StandardButton askSaveBeforeClose(QWidget* parent, const QString& path) {
  QMessageBox box(QMessageBox::Question, kWindowTitle, closePromptText(path),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Yes);
  // Escape and the box's close button count as Cancel, so dismissing the question is not taken for
  // "No".
  box.setEscapeButton(QMessageBox::Cancel);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool askSaveWithoutBackup(QWidget* parent, const QString& reason) {
  QMessageBox box(QMessageBox::Warning, warningCaption(),
                  Text::tr("备份存档失败：%1\n\n是否不备份直接保存？").arg(reason), QMessageBox::Yes | QMessageBox::No,
                  parent);
  // Enter picks No, and so does Escape, as No is the only button with a rejecting role; saving
  // without a backup takes a deliberate Yes.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

QString changedOnDiskText(const QString& path) {
  return Text::tr("\"%1\"在打开或上次保存之后已被其他程序改动。").arg(path) + QLatin1Char('\n') +
         Text::tr("覆盖会丢掉那些改动；另存为则两份都保留。");
}

namespace {

// Writing over the file (or where it was), another name, or nothing.
ChangedFileAnswer askHowToSave(QWidget* parent, const QString& text, const QString& writeCaption) {
  QMessageBox box(QMessageBox::Warning, warningCaption(), text, QMessageBox::NoButton, parent);
  QPushButton* overwrite = box.addButton(writeCaption, QMessageBox::DestructiveRole);
  QPushButton* saveAs = box.addButton(Text::tr("另存为"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(Text::tr("取消"), QMessageBox::RejectRole);
  // Nothing is lost by the key a hurried user presses.
  box.setDefaultButton(saveAs);
  box.setEscapeButton(cancel);
  box.exec();
  // With buttons added by caption, exec() returns no standard button value, so the answer is found
  // by comparing the clicked button's pointer. Whatever is neither of these two counts as Cancel.
  if (box.clickedButton() == overwrite) return ChangedFileAnswer::Overwrite;
  if (box.clickedButton() == saveAs) return ChangedFileAnswer::SaveAs;
  return ChangedFileAnswer::Cancel;
}

}  // namespace

ChangedFileAnswer askOverwriteChangedFile(QWidget* parent, const QString& path) {
  return askHowToSave(parent, changedOnDiskText(path), Text::tr("覆盖"));
}

QString goneFromDiskText(const QString& path) {
  return Text::tr("\"%1\"在打开或上次保存之后已被删除或移走。").arg(path) + QLatin1Char('\n') +
         Text::tr("保存会在原处重新写出它；另存为则写到别处。");
}

ChangedFileAnswer askSaveGoneFile(QWidget* parent, const QString& path) {
  return askHowToSave(parent, goneFromDiskText(path), Text::tr("保存"));
}

}  // namespace shell
