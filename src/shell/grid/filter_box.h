#pragma once
// The column-filter box above a grid: the label "列筛选" and one check box
// per column group. A checked box shows its group's columns (width 80), a
// cleared one hides them (width 0); hidden columns keep their values.
#include <QGroupBox>
#include <vector>

#include "shell/grid/filter_groups.h"

class QCheckBox;

namespace workbook {
class Workbook;
}

namespace shell {

class FilterBox : public QGroupBox {
  Q_OBJECT
 public:
  FilterBox(int page, std::vector<FilterGroup> groups, QWidget* parent = nullptr);

  const std::vector<FilterGroup>& groups() const { return groups_; }
  QCheckBox* checkBox(int group) const { return boxes_.at(static_cast<std::size_t>(group)); }
  // Puts the widths of every group into the page's grid as the boxes say.
  void applyAll(workbook::Workbook& book) const;
  void apply(workbook::Workbook& book, int group) const;

 private:
  int page_;
  std::vector<FilterGroup> groups_;
  std::vector<QCheckBox*> boxes_;
};

}  // namespace shell
