/*
 * Each dialog function first tests a process-wide slot holding a replacement and opens the Qt
 * dialog only when that slot is empty. The setters assign to the same slots, so a replacement
 * takes effect from the next call on.
 */
#include "shell/tools/tools_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "shell/texts/window_texts.h"

namespace shell {

namespace {

// The local static is built on first use, so a setter may run even during another file's static
// initialisation.
InformationFunction& informationFunction() {
  static InformationFunction function;
  return function;
}
ConfirmationFunction& confirmationFunction() {
  static ConfirmationFunction function;
  return function;
}
FolderChooserFunction& folderChooserFunction() {
  static FolderChooserFunction function;
  return function;
}
}  // namespace

void showInformation(QWidget* parent, const QString& text) {
  if (informationFunction()) return informationFunction()(parent, text);
  QMessageBox::information(parent, messageCaption(), text, QMessageBox::Ok);
}

bool askConfirmation(QWidget* parent, const QString& text) {
  if (confirmationFunction()) return confirmationFunction()(parent, text);
  // Only Yes gives true; Escape counts as No.
  return QMessageBox::question(parent, messageCaption(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

QString chooseFolder(QWidget* parent, const QString& prompt, const QString& start) {
  if (folderChooserFunction()) return folderChooserFunction()(parent, prompt, start);
  // A cancelled browser gives an empty text, which the separator conversion leaves empty. A
  // replacement's answer is returned unconverted.
  return QDir::toNativeSeparators(QFileDialog::getExistingDirectory(parent, prompt, start));
}

void setInformationFunction(InformationFunction function) { informationFunction() = std::move(function); }
void setConfirmationFunction(ConfirmationFunction function) { confirmationFunction() = std::move(function); }
void setFolderChooserFunction(FolderChooserFunction function) { folderChooserFunction() = std::move(function); }

}  // namespace shell
