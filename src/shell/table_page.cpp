/*
 * Stacks the parts of one table page from top to bottom: the column-filter box if the page has
 * filter groups, a note line that starts hidden, the row filter bar and the grid. Ticking a filter
 * box applies its group to the workbook and then has the grid restore the chosen column widths,
 * the same order as at construction.
 */
#include "shell/table_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/filter_box.h"
#include "shell/grid_view.h"
#include "shell/page_catalog.h"
#include "shell/row_filter_bar.h"
#include "shell/ui_text.h"

namespace shell {

TablePage::TablePage(workbook::Workbook& book, EditHistory& history, int page, QWidget* parent)
    : QWidget(parent), book_(book), page_(page) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  if (std::vector<FilterGroup> groups = filterGroupsOf(page); !groups.empty()) {
    filter_ = new FilterBox(page, std::move(groups), this);
    layout->addWidget(filter_);
  }
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("说明"));
  note_->setWordWrap(true);
  note_->setContentsMargins(6, 4, 6, 4);
  note_->hide();
  layout->addWidget(note_);
  view_ = new GridView(book, history, page, this);
  view_->setObjectName(QString::fromUtf8(pageAt(page).gridName));
  // The bar needs the grid's pointer, so the grid is built first although the layout puts the bar
  // above it.
  rowFilter_ = new RowFilterBar(book, view_, this);
  layout->addWidget(rowFilter_);
  layout->addWidget(view_, 1);
  if (filter_) {
    // Every box runs once so that the columns shown match the boxes.
    filter_->applyAll(book_);
    view_->restoreChosenWidths();
    // Connected only after applyAll(), so these handlers play no part in the first pass. The index
    // of a check box is also its group's index.
    for (int group = 0; group < static_cast<int>(filter_->groups().size()); ++group) {
      connect(filter_->checkBox(group), &QCheckBox::toggled, this, [this, group] {
        filter_->apply(book_, group);
        view_->restoreChosenWidths();
      });
    }
  }
}

// An empty note hides the label, which gives its height back to the grid.
void TablePage::showNote(const QString& note) {
  note_->setText(note);
  note_->setVisible(!note.isEmpty());
}

// Returns null on a page without a filter box, so callers must test the result. The button belongs
// to the filter box and is deleted with it.
QPushButton* TablePage::addFilterButton(const QString& name, const char* caption) {
  if (!filter_) return nullptr;
  auto* button = new QPushButton(filter_);
  button->setObjectName(name);
  setUiText(button, caption);
  button->setFixedSize(66, 24);
  filter_->addTrailingWidget(button);
  return button;
}

}  // namespace shell
