#pragma once
// A list of changes a command would make (a merge, a patch), each entry
// ticked to be taken or not, with "应用" to take the ticked ones and
// "取消". Entries that cannot be taken (a record not found) are listed
// without a tick box.
#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace shell {

class TickListDialog : public QDialog {
  Q_OBJECT
 public:
  TickListDialog(const QString& title, const QStringList& headers, QWidget* parent);

  QLabel* summary() const { return summary_; }
  QTreeWidget* list() const { return list_; }
  QPushButton* applyButton() const { return apply_; }

  // An entry; `index` (the caller's number for it) makes it tickable.
  QTreeWidgetItem* addEntry(const QStringList& texts, std::optional<int> index, bool ticked);
  // The indexes of the ticked entries, in list order.
  std::vector<int> tickedEntries() const;
  // Ticks (or unticks) every tickable entry.
  void tickAll(bool ticked);

 private:
  QLabel* summary_;
  QTreeWidget* list_;
  QPushButton* apply_;
};

}  // namespace shell
