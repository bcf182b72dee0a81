/*
 * Builds one check box per group, all checked, and turns their states into column widths in the
 * workbook's grid. boxes_ and groups_ are filled in the same order, so one group number addresses
 * both. Building the box sets no width; that happens in apply() and applyAll().
 */
#include "shell/grid/filter_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

#include "shell/texts/page_catalog.h"
#include "shell/texts/ui_text.h"
#include "workbook/workbook.h"

namespace shell {

FilterBox::FilterBox(int page, std::vector<FilterGroup> groups, QWidget* parent)
    : QGroupBox(parent), page_(page), groups_(std::move(groups)) {
  setObjectName(filterBoxNameOf(page));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  auto* label = new QLabel(this);
  setUiText(label, QT_TRANSLATE_NOOP("shell::Text", "列筛选"));
  label->setObjectName(tabTextOf(page) + QStringLiteral("_列筛选"));
  layout->addWidget(label);
  for (const FilterGroup& group : groups_) {
    auto* box = new QCheckBox(this);
    setUiText(box, group.text.toUtf8().constData());
    box->setObjectName(group.name);
    box->setChecked(true);
    layout->addWidget(box);
    boxes_.push_back(box);
  }
  layout->addStretch(1);
}

void FilterBox::apply(workbook::Workbook& book, int group) const {
  // at() throws for a group out of range, and for a negative one, which the cast makes huge.
  const FilterGroup& g = groups_.at(static_cast<std::size_t>(group));
  const int width = boxes_.at(static_cast<std::size_t>(group))->isChecked() ? kShownGroupColumnWidth : 0;
  // A first column of 5 and a count of 3 set columns 5, 6 and 7.
  for (int column = g.firstColumn; column < g.firstColumn + g.columnCount; ++column)
    book.setColumnWidth(page_, column, width);
}

void FilterBox::applyAll(workbook::Workbook& book) const {
  for (int group = 0; group < static_cast<int>(groups_.size()); ++group) apply(book, group);
}

}  // namespace shell
