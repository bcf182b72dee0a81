#pragma once
// The window's status bar: what the user should know about the open file
// and about the last change. It says "已修改" while the file has unsaved
// edits, notes a file opened read-only, and tells for a few seconds why a
// check put a value back or changed it; a change that touched several such
// cells offers the whole list.
#include <QStatusBar>
#include <QStringList>

class QLabel;
class QPushButton;

namespace shell {

class WindowStatus : public QStatusBar {
  Q_OBJECT
 public:
  static constexpr int kMessageMilliseconds = 8000;

  explicit WindowStatus(QWidget* parent = nullptr);

  // `fromBackup`: the open file is a backup, to be saved only elsewhere.
  void showFileState(bool open, bool readOnly, bool fromBackup, bool modified);
  // One line per cell a check did not keep as typed; nothing for none.
  void showCheckLines(const QStringList& lines);
  // The lines no longer stand (their change was undone): the list goes.
  void withdrawCheckLines();
  // Tells that a column the user went to is hidden by the column filter.
  void showHiddenColumnNote(const QString& title);
  // Tells that a record the user went to is hidden by the row filter.
  void showHiddenRowNote(const QString& record);

  const QLabel* readOnlyNote() const { return readOnlyNote_; }
  const QLabel* backupNote() const { return backupNote_; }
  const QLabel* modifiedNote() const { return modifiedNote_; }
  QPushButton* listButton() const { return listButton_; }
  const QStringList& listedLines() const { return lines_; }

 private:
  void showList();

  QLabel* readOnlyNote_;
  QLabel* backupNote_;
  QLabel* modifiedNote_;
  QPushButton* listButton_;
  QStringList lines_;
};

}  // namespace shell
