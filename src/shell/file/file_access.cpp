/*
 * Carries out opening and saving for one workbook, with the questions and messages around them.
 * Both ways of opening end in openStarted, which hands the loaded data to the workbook only after
 * a successful read. Both ways of saving pass their workbook call to finishSave, which adds the
 * backup folder, runs the write and deals with failures.
 */
#include "shell/file/file_access.h"

#include <QDir>

#include "settings/directory_settings.h"
#include "shell/frame/background_open.h"
#include "shell/frame/busy_work.h"
#include "shell/frame/message_boxes.h"
#include "shell/texts/error_texts.h"

namespace shell {

FileAccess::FileAccess(workbook::Workbook& book, QWidget* parent)
    : book_(book), parent_(parent), dialogs_(std::make_unique<FileDialogs>()) {}

FileAccess::OpenResult FileAccess::openPath(const QString& path) {
  SaveRead read(saveReadPath(path), container::OpenAccess::WriteIfAllowed, workbook::PageDecoding::FirstPageNow);
  return openStarted(read);
}

FileAccess::OpenResult FileAccess::openStarted(SaveRead& read) {
  const container::Status status = waitForSaveRead(read, parent_);
  if (!status) {
    // Cancelling was the user's own choice, so it gets no message.
    if (status.error().kind == container::ErrorKind::OpenCancelled) return OpenResult::Cancelled;
    showFileMessage(parent_, status.error());
    return OpenResult::Refused;
  }
  // Reached only on success; until here the workbook still holds the previous file. The read gives
  // up its data.
  book_.adopt(std::move(read.loaded()));
  return OpenResult::Opened;
}

bool FileAccess::save() {
  return finishSave([this](const workbook::SaveOptions& options) { return book_.save(options); });
}

bool FileAccess::saveAs() {
  const std::optional<QString> path = dialogs_->chooseSaveAsPath(parent_, book_.image().kind, targetPath());
  if (!path) return false;
  const std::string target = QDir::toNativeSeparators(*path).toStdString();
  return finishSave([this, target](const workbook::SaveOptions& options) { return book_.saveAs(target, options); });
}

// May call the given function twice: once with a backup and, if just the backup failed and the
// user agrees, once without. It therefore has to be repeatable.
bool FileAccess::finishSave(const std::function<workbook::SaveResult(const workbook::SaveOptions&)>& write) {
  workbook::SaveOptions options;
  // Read at every save: the folder may have been changed in "目录设置".
  options.backupFolder = settings::readDirectorySetting("Backup");
  // The busy cursor only while writing: never over a question. The window
  // paints meanwhile but takes no input, so nothing changes the cells the
  // save reads.
  const auto writeBusy = [this, &write](const workbook::SaveOptions& chosen) {
    BusyWork work(parent_);
    workbook::SaveResult result;
    work.wait([&] { result = write(chosen); });
    return result;
  };
  workbook::SaveResult result = writeBusy(options);
  if (result.failedAt == workbook::SaveStage::Backup) {
    const ErrorText failed = errorText(result.status.error());
    // The detail names the folder or file concerned; the summary stands in when there is none.
    if (!askSaveWithoutBackup(parent_, failed.detail.isEmpty() ? failed.summary : failed.detail)) return false;
    options.backup = false;
    // Any failure of this second attempt is reported by the check below.
    result = writeBusy(options);
  }
  if (!result.ok()) {
    showFileMessage(parent_, result.status.error());
    return false;
  }
  lastBackupPath_ = QString::fromStdString(result.backupPath);
  return true;
}

QString FileAccess::targetPath() const { return QString::fromStdString(book_.image().fullPath); }

QString FileAccess::fileName() const { return QString::fromStdString(book_.image().fileName); }

}  // namespace shell
