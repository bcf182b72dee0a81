#pragma once
// "从备份恢复…": the backups of the open file's kind, newest first with their
// time and size, one of which is opened as a new file.
#include <QDialog>
#include <optional>
#include <vector>

#include "shell/file/backup_list.h"

class QTreeWidget;

namespace shell {

class RestoreDialog : public QDialog {
  Q_OBJECT
 public:
  RestoreDialog(std::vector<BackupFile> backups, QWidget* parent = nullptr);

  QTreeWidget* list() const { return list_; }
  // The backup chosen, if any.
  std::optional<QString> chosenPath() const;

 private:
  std::vector<BackupFile> backups_;
  QTreeWidget* list_;
};

}  // namespace shell
