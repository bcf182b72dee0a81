#pragma once
// A table page's grid as a Qt model. The model holds no values: every read
// goes to the workbook's grid, every edit goes through the workbook's edit
// protocol, and the model hears the workbook's change notices itself.
//
// Grid row 0 (the titles) is the horizontal header and grid column 0 (the
// record indexes) the vertical header, so both stay fixed while the cells
// scroll. Model (r, c) is grid (r + 1, c + 1).
#include <QAbstractTableModel>

#include "shell/frame/edit_history.h"
#include "workbook/workbook.h"

namespace compare {
class Comparison;
}

namespace shell {

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  GridModel(EditHistory& history, int page, QObject* parent = nullptr);
  ~GridModel() override;

  int page() const { return page_; }
  const views::Grid& grid() const { return book_.grid(page_); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // An in-place edit: the typed text goes to the table check, which stores
  // the accepted, normalised or previous text.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // Tints the cells that differ from a compared save and names its value;
  // null ends the comparison.
  void setComparison(const compare::Comparison* comparison);

  // The column titles in the interface language, after it changed.
  void retranslateHeader();

 private:
  // Called for every change the workbook announces on this page.
  void refresh(const workbook::CellChange& change);

  EditHistory& history_;
  workbook::Workbook& book_;
  int page_;
  int shownRows_ = 0;
  int shownColumns_ = 0;
  const compare::Comparison* comparison_ = nullptr;
  int changeListener_ = 0;
};

}  // namespace shell
