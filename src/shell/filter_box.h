#pragma once
// The column-filter box above a grid: the label "列筛选" and one check box
// per column group. A checked box shows its group's columns (width 80), a
// cleared one hides them (width 0); hidden columns keep their values. The
// boxes wrap onto more lines where the page is too narrow for them in one
// (beside the player card): each keeps its whole text.
#include <QGroupBox>
#include <vector>

#include "shell/filter_groups.h"

class QCheckBox;
class QVBoxLayout;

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
  // Another control after the boxes (a page's own button), wrapped with them.
  void addTrailingWidget(QWidget* widget);
  int lineCount() const { return static_cast<int>(lineStarts_.size()); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The room a line has, and the index of the first control of each line
  // for lines `width` wide.
  int lineWidth() const;
  std::vector<std::size_t> lineStartsFor(int width) const;
  void layOutLines(const std::vector<std::size_t>& starts);

  int page_;
  std::vector<FilterGroup> groups_;
  std::vector<QCheckBox*> boxes_;
  std::vector<QWidget*> controls_;  // the label, the boxes, then any others
  std::vector<std::size_t> lineStarts_;
  QVBoxLayout* lines_;
};

}  // namespace shell
