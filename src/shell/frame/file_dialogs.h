#pragma once
// The common file dialog of "打开" and "另存为". It remembers, like the one
// dialog of the toolbar did, the path last chosen and the filter Save As
// last set, and starts in the saves folder read at start-up. Tests put a
// scripted chooser in place of the real dialog.
#include <QString>
#include <memory>
#include <optional>

#include "container/save_kind.h"

class QFileDialog;
class QWidget;

namespace shell {

// The dialog's filter list, label and patterns per entry; entry k (0-based)
// after the first is kind k.
QStringList saveFileFilters();

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The open dialog as chooseOpenPath shows it, not yet shown.
  std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent) const;
  // Open mode: the path chosen, or nothing when cancelled.
  virtual std::optional<QString> chooseOpenPath(QWidget* parent);
  // The save to compare the open one with ("比较…"), offered in the open
  // save's folder; the open dialog's memory is left as it was.
  std::unique_ptr<QFileDialog> makeCompareDialog(QWidget* parent, const QString& openPath) const;
  virtual std::optional<QString> chooseComparePath(QWidget* parent, const QString& openPath);
  // Save mode, preset for the open kind: the path chosen, or nothing.
  virtual std::optional<QString> chooseSaveAsPath(QWidget* parent, container::SaveKind kind,
                                                  const QString& currentPath);

  // A table's file to write (CSV or XLSX, as its extension says), offered
  // under `suggestedName`; one to read; a folder to write a CSV per table
  // into. Nothing when cancelled.
  virtual std::optional<QString> chooseCsvToWrite(QWidget* parent, const QString& suggestedName);
  virtual std::optional<QString> chooseCsvToRead(QWidget* parent);
  virtual std::optional<QString> chooseFolder(QWidget* parent);
  // Another document to write (a patch, a changelog) or to read, in the
  // folder of the last CSV or document; `filter` as QFileDialog takes it.
  virtual std::optional<QString> chooseDocumentToWrite(QWidget* parent, const QString& title, const QString& filter,
                                                       const QString& suggestedName);
  virtual std::optional<QString> chooseDocumentToRead(QWidget* parent, const QString& title, const QString& filter);

  void setInitialFolder(const QString& folder) { initialFolder_ = folder; }
  const QString& lastPath() const { return lastPath_; }
  int filterIndex() const { return filterIndex_; }

 protected:
  void remember(const QString& path) { lastPath_ = path; }
  void setFilterIndex(int index) { filterIndex_ = index; }

 private:
  QString csvFolder() const;

  QString initialFolder_;
  QString lastPath_;
  int filterIndex_ = 0;
  // Where the last CSV was written or read: tables go to one folder.
  QString csvFolder_;
};

}  // namespace shell
