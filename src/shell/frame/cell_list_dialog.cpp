/*
 * Builds windows that list cells and ties each row to its cell through three data roles on column
 * 0: addCell writes them, cellOf reads them back, and activating a row sends the result out as
 * cellChosen. layOutList sets up the summary and the list, and hands back the layout so that the
 * caller can add its own widgets below.
 */
#include "shell/frame/cell_list_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shell {

namespace {
constexpr int kPageRole = Qt::UserRole;
constexpr int kRecordRole = Qt::UserRole + 1;
constexpr int kColumnRole = Qt::UserRole + 2;
}  // namespace

QVBoxLayout* layOutList(QDialog* window, QLabel* summary, QTreeWidget* list, const QStringList& headers) {
  auto* layout = new QVBoxLayout(window);
  summary->setWordWrap(true);
  summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(summary);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setHeaderLabels(headers);
  list->header()->setSectionResizeMode(QHeaderView::Interactive);
  layout->addWidget(list, 1);
  return layout;
}

CellListDialog::CellListDialog(const QString& title, const QStringList& headers, QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), list_(new QTreeWidget(this)), buttons_(new QDialogButtonBox(this)) {
  setWindowTitle(title);
  resize(720, 420);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layOutList(this, summary_, list_, headers)->addWidget(buttons_);
  connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    // Page 0 stands for the whole file and has no cell to jump to, so such a row emits nothing.
    if (const std::optional<ListedCell> cell = cellOf(item); cell && cell->page > 0) emit cellChosen(*cell);
  });
}

void CellListDialog::clearCells() { list_->clear(); }

QTreeWidgetItem* CellListDialog::addCell(const ListedCell& cell, const QStringList& texts) {
  auto* item = new QTreeWidgetItem(list_, texts);
  item->setData(0, kPageRole, cell.page);
  item->setData(0, kRecordRole, cell.record);
  item->setData(0, kColumnRole, cell.column);
  return item;
}

// A row made without addCell has nothing under these roles and reads as page 0, an empty record
// and column 0, which activation ignores; only a null item gives nullopt.
std::optional<ListedCell> CellListDialog::cellOf(const QTreeWidgetItem* item) {
  if (!item) return std::nullopt;
  return ListedCell{item->data(0, kPageRole).toInt(), item->data(0, kRecordRole).toString(),
                    item->data(0, kColumnRole).toInt()};
}

}  // namespace shell
