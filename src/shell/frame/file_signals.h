#pragma once
// What the open file's session announces, for whoever keeps something of
// the open file: a family with a list or a comparison of it forgets them
// when another file opens or the file closes, without the window knowing
// the family has anything to forget.
#include <QObject>

namespace shell {

class FileSignals : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  // Another file is open; the one before is gone with its edits.
  void opened();
  // No file is open any more.
  void closed();
  // The open file was written, to its path or under a new one.
  void saved();
  // What the window shows of the file (its name, whether it is open, may be
  // saved in place) may have changed: after every open, close and save as.
  void fileShown();
  // A file dialog of the session starts (true) or ends (false).
  void choosingFile(bool choosing);
};

}  // namespace shell
