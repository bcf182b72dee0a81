#pragma once
// The program's message boxes: core errors under the caption "信息：", the
// question before closing with unsaved edits, and the question when the
// backup copy could not be written.
#include <QMessageBox>
#include <QString>

namespace shell {

// An error the core returned, with an OK button.
void showFileMessage(QWidget* parent, const QString& text);

// "关闭前是否保存至" + the quoted path; Yes, No or Cancel.
QString closePromptText(const QString& path);
QMessageBox::StandardButton askSaveBeforeClose(QWidget* parent, const QString& path);

// The backup copy failed: save without one? Yes or No.
bool askSaveWithoutBackup(QWidget* parent, const QString& reason);

}  // namespace shell
