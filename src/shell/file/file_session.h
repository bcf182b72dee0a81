#pragma once
// The life of the open file: "打开" with the question about unsaved edits,
// "保存", "另存为", "关闭", the question at closing the window and at the end
// of a session (a logout). It announces what happened through FileSignals,
// so that the window and the command families follow without being called
// one by one.
#include <QString>

#include "shell/file/file_access.h"
#include "shell/frame/file_signals.h"

class QSessionManager;
class QWidget;

namespace shell {

class EditHistory;
class SaveRead;
class WindowStatus;

class FileSession : public FileSignals {
  Q_OBJECT
 public:
  // `window` parents the dialogs and message boxes.
  FileSession(workbook::Workbook& book, EditHistory& history, WindowStatus& status, QWidget* window);

  FileAccess& files() { return files_; }
  const FileAccess& files() const { return files_; }
  // The open file is a backup: "保存" would write into the backup folder.
  bool openedFromBackup() const { return fromBackup_; }

  // Opens a save as "打开" does after its dialog: unsaved edits are asked
  // about first, as at closing.
  bool openPath(const QString& path);
  // The same for a read of `path` started before the window was ready.
  bool openStarted(const QString& path, SaveRead& read);
  // Opens a backup as a new file, saved only with "另存为".
  bool openBackup(const QString& path);
  // What the commands of "文件" do to the open file.
  void openSave();
  void saveSave();
  void saveSaveAs();
  void closeSave();
  // The window is closing: true when it may, unsaved edits settled.
  bool mayClose();
  // Unsaved edits: asks whether to save them first (Yes / No / Cancel).
  // True when the caller may go on and drop them.
  bool settleUnsavedEdits();
  // The status bar's line of the file's state.
  void showFileState();

 private:
  bool openFile(const QString& path, bool fromBackup, SaveRead* started = nullptr);
  // Puts `path` first in "最近打开".
  void rememberRecentFile(const QString& path, bool namedAtStart);
  // A session ending (a logout) asks the closing question while it may.
  void settleForSessionEnd(QSessionManager& manager);
  // "保存" and "另存为" with what follows a save: the history's saved
  // state, or a new history under the new name.
  bool saveFile();
  bool saveFileAs();
  // "已保存" in the status bar, with the name of the backup taken.
  void showSaved();

  workbook::Workbook& book_;
  EditHistory& history_;
  WindowStatus& status_;
  QWidget* window_;
  FileAccess files_;
  // The session's end has had its answer about unsaved edits.
  bool sessionSettled_ = false;
  bool fromBackup_ = false;
};

}  // namespace shell
