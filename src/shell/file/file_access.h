#pragma once
// "打开", "保存" and "另存为": the dialogs, the calls into the workbook, and
// the messages for what the workbook refuses. A refused open or save keeps
// the previous state: the workbook changes nothing when it fails.
#include <QString>
#include <functional>
#include <memory>

#include "shell/frame/file_dialogs.h"
#include "workbook/workbook.h"

class QWidget;

namespace shell {

class SaveRead;

class FileAccess {
 public:
  FileAccess(workbook::Workbook& book, QWidget* parent);

  FileDialogs& dialogs() { return *dialogs_; }
  void setDialogs(std::unique_ptr<FileDialogs> dialogs) { dialogs_ = std::move(dialogs); }

  enum class OpenResult { Opened, Refused, Cancelled };
  // Opens a path, loading it off the window's thread (see
  // background_open.h); a refusal is shown under "信息：". Refused or
  // cancelled, the open file stays as it was.
  OpenResult openPath(const QString& path);
  // The same for a read already started (see SaveRead).
  OpenResult openStarted(SaveRead& read);
  // Writes the open file to its path, after a backup into the "Backup"
  // folder; asks whether to go on without a backup when that fails.
  bool save();
  // Asks for a new path, then saves there; that path is used from then on.
  bool saveAs();

  // The backup the last successful save wrote; empty when it wrote none.
  const QString& lastBackupPath() const { return lastBackupPath_; }

  // The path a save writes to, for the caption and the close prompt.
  QString targetPath() const;
  QString fileName() const;

 private:
  bool finishSave(const std::function<workbook::SaveResult(const workbook::SaveOptions&)>& write);

  workbook::Workbook& book_;
  QWidget* parent_;
  std::unique_ptr<FileDialogs> dialogs_;
  QString lastBackupPath_;
};

}  // namespace shell
