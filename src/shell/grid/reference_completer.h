#pragma once
// Names instead of numbers where a cell holds a record index: a reference
// to a player, a college or another record whose table names its records.
// Typing part of a name offers the matching records as "姓 名 — 序号 N";
// choosing one stores N. A typed number still goes in as it stands, and
// "无" stores −1 where the column takes none. The offers are read from the
// target table each time an edit starts, so they follow its edits.
#include <QCompleter>
#include <QStyledItemDelegate>
#include <functional>

#include "workbook/workbook.h"

class QLineEdit;

namespace shell {

// The page whose records a column of a page points at, when that page
// names its records; 0 for any other column.
int namedTargetPage(const workbook::Workbook& book, int page, int column);
bool isReferenceColumn(const tables::Table& table, int column);

class ReferenceCompleter : public QCompleter {
  Q_OBJECT
 public:
  // `page` tells the page of the cell being edited when the edit starts.
  ReferenceCompleter(const workbook::Workbook& book, std::function<int()> page, int column, QObject* parent);

  // Fills the offers from the target table as it stands.
  void refill();
  // What a text typed or chosen stores: the index of an offer, −1 for
  // "无", anything else as typed (the cell's check then judges it).
  QString storedText(const QString& typed) const;

 private:
  const workbook::Workbook& book_;
  std::function<int()> page_;
  int column_;
  QHash<QString, QString> indexOfOffer_;
};

// Gives a line edit the completer of a column; it refills on focus.
ReferenceCompleter* attachReferenceCompleter(QLineEdit* edit, const workbook::Workbook& book, std::function<int()> page,
                                             int column);
// The text an edit box stores: through its reference completer if it has one.
QString storedTextOf(const QLineEdit* edit);

// The grid's editor: a reference cell offers names, every other cell is
// edited as before.
class ReferenceDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  ReferenceDelegate(const workbook::Workbook& book, int page, QObject* parent);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  const workbook::Workbook& book_;
  int page_;
};

}  // namespace shell
