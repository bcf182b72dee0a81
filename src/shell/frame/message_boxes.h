#pragma once
// The program's message boxes: core errors under the caption "错误", the
// question before closing with unsaved edits, the question when the backup
// copy could not be written, and the one before overwriting a file that
// something else changed.
#include <QMessageBox>
#include <QString>

#include "container/error.h"

namespace shell {

// A warning about files ("警告"), with an OK button.
void showFileMessage(QWidget* parent, const QString& text);
// An error the core returned: what happened and what to do, and the
// technical detail behind the box's "详细信息" button.
void showFileMessage(QWidget* parent, const container::Error& error);

// "关闭前是否保存至" + the quoted path; Yes, No or Cancel.
QString closePromptText(const QString& path);
QMessageBox::StandardButton askSaveBeforeClose(QWidget* parent, const QString& path);

// The backup copy failed: save without one? Yes or No.
bool askSaveWithoutBackup(QWidget* parent, const QString& reason);

// The file changed on disk since it was opened or last saved: "覆盖"
// (overwrite it), "另存为" (save elsewhere) or "取消".
enum class ChangedFileAnswer { Overwrite, SaveAs, Cancel };
QString changedOnDiskText(const QString& path);
ChangedFileAnswer askOverwriteChangedFile(QWidget* parent, const QString& path);
// The file was deleted or moved away since: "保存" writes it again where it
// was, "另存为" elsewhere, or "取消".
QString goneFromDiskText(const QString& path);
ChangedFileAnswer askSaveGoneFile(QWidget* parent, const QString& path);

}  // namespace shell
