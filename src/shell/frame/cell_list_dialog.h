#pragma once
// A window listing cells of the open save (the differences from a compared
// save, the findings of a check), each entry jumping to its cell when
// activated. Entries name records by their record number, so that they
// still find their cell after a sort.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "shell/frame/listed_cell.h"

class QDialogButtonBox;
class QLabel;
class QVBoxLayout;
class QTreeWidget;
class QTreeWidgetItem;

namespace shell {

// The layout every list window starts with: a summary line above a list
// of the given columns.
QVBoxLayout* layOutList(QDialog* window, QLabel* summary, QTreeWidget* list, const QStringList& headers);

class CellListDialog : public QDialog {
  Q_OBJECT
 public:
  CellListDialog(const QString& title, const QStringList& headers, QWidget* parent);

  QTreeWidget* list() const { return list_; }
  QLabel* summary() const { return summary_; }
  QDialogButtonBox* buttons() const { return buttons_; }

  void clearCells();
  // An entry for a cell; page 0 for a finding about the whole file.
  QTreeWidgetItem* addCell(const ListedCell& cell, const QStringList& texts);
  static std::optional<ListedCell> cellOf(const QTreeWidgetItem* item);

 signals:
  void cellChosen(const ListedCell& cell);

 private:
  QLabel* summary_;
  QTreeWidget* list_;
  QDialogButtonBox* buttons_;
};

}  // namespace shell
