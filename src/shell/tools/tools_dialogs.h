#pragma once
// The few questions the tools ask the user: a message in a box captioned
// "信息：", a yes/no confirmation and the folder browser. Each goes through
// a replaceable function so that automated runs can answer without a click.
#include <QString>

#include <functional>

class QWidget;

namespace shell {

using InformationFunction = std::function<void(QWidget* parent, const QString& text)>;
using ConfirmationFunction = std::function<bool(QWidget* parent, const QString& text)>;
// Returns the chosen folder, or an empty text when the user cancels.
using FolderChooserFunction = std::function<QString(QWidget* parent, const QString& prompt, const QString& start)>;

// Modal message box, caption "信息：", one OK button.
void showInformation(QWidget* parent, const QString& text);
// Modal yes/no question, caption "信息："; true for yes. "No" is the default.
bool askConfirmation(QWidget* parent, const QString& text);
// The system folder browser; the path comes back with native separators.
QString chooseFolder(QWidget* parent, const QString& prompt, const QString& start);

// Replace the standard dialogs; an empty function restores them.
void setInformationFunction(InformationFunction function);
void setConfirmationFunction(ConfirmationFunction function);
void setFolderChooserFunction(FolderChooserFunction function);

}  // namespace shell
