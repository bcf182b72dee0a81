#pragma once
// One page of "项目选择夹": the column-filter box, when the page has one,
// above the page's grid.
#include <QWidget>

#include "workbook/workbook.h"

class QLabel;
class QPushButton;

namespace shell {

class EditHistory;
class FilterBox;
class GridView;
class RowFilterBar;

class TablePage : public QWidget {
  Q_OBJECT
 public:
  TablePage(workbook::Workbook& book, EditHistory& history, int page, QWidget* parent = nullptr);

  int page() const { return page_; }
  GridView* grid() const { return view_; }
  FilterBox* filterBox() const { return filter_; }
  RowFilterBar* rowFilter() const { return rowFilter_; }
  // The box's extra button ("设置2" on the first player page), if any;
  // `caption` is a source text marked for translation.
  QPushButton* addFilterButton(const QString& name, const char* caption);
  // The line above the grid of a page with nothing to edit; hidden when
  // empty.
  void showNote(const QString& note);
  const QLabel* note() const { return note_; }

 private:
  workbook::Workbook& book_;
  int page_;
  FilterBox* filter_ = nullptr;
  QLabel* note_ = nullptr;
  GridView* view_ = nullptr;
  RowFilterBar* rowFilter_ = nullptr;
};

}  // namespace shell
