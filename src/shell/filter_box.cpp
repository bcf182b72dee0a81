#include "shell/filter_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

#include "shell/page_catalog.h"
#include "views/grid.h"

namespace shell {

FilterBox::FilterBox(int page, std::vector<FilterGroup> groups, QWidget* parent)
    : QGroupBox(parent), groups_(std::move(groups)) {
  setObjectName(filterBoxNameOf(page));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  auto* label = new QLabel(QStringLiteral("列筛选"), this);
  label->setObjectName(tabTextOf(page) + QStringLiteral("_列筛选"));
  layout->addWidget(label);
  for (const FilterGroup& group : groups_) {
    auto* box = new QCheckBox(group.text, this);
    box->setObjectName(group.name);
    box->setChecked(true);
    layout->addWidget(box);
    boxes_.push_back(box);
  }
  layout->addStretch(1);
}

void FilterBox::apply(views::Grid& grid, int group) const {
  const FilterGroup& g = groups_.at(static_cast<std::size_t>(group));
  const int width = boxes_.at(static_cast<std::size_t>(group))->isChecked() ? kShownGroupColumnWidth : 0;
  for (int column = g.firstColumn; column < g.firstColumn + g.columnCount; ++column) grid.setColumnWidth(column, width);
}

void FilterBox::applyAll(views::Grid& grid) const {
  for (int group = 0; group < static_cast<int>(groups_.size()); ++group) apply(grid, group);
}

}  // namespace shell
