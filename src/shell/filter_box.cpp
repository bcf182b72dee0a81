/*
 * Shows or hides groups of a page's columns through check boxes, and wraps those boxes to the
 * width it is given. Two separate paths run here. On a resize, lineStartsFor works out where lines
 * break and layOutLines rebuilds the rows if the breaks moved. The box states reach the workbook
 * only when apply or applyAll is called; nothing here connects the boxes to it.
 */
#include "shell/filter_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "shell/page_catalog.h"
#include "shell/ui_text.h"
#include "workbook/workbook.h"

namespace shell {

namespace {
// Used both to measure a line and to lay it out; two different values would make the breaks miss
// the real widths.
constexpr int kSpacing = 6;
}  // namespace

FilterBox::FilterBox(int page, std::vector<FilterGroup> groups, QWidget* parent)
    : QGroupBox(parent), page_(page), groups_(std::move(groups)), lines_(new QVBoxLayout(this)) {
  setObjectName(filterBoxNameOf(page));
  // As wide as the page, whatever its boxes would like: they wrap instead.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  lines_->setContentsMargins(6, 2, 6, 2);
  lines_->setSpacing(2);
  auto* label = new QLabel(this);
  setUiText(label, QT_TRANSLATE_NOOP("shell::Text", "列筛选"));
  label->setObjectName(tabTextOf(page) + QStringLiteral("_列筛选"));
  controls_.push_back(label);
  for (const FilterGroup& group : groups_) {
    auto* box = new QCheckBox(this);
    setUiText(box, group.text.toUtf8().constData());
    box->setObjectName(group.name);
    box->setChecked(true);
    controls_.push_back(box);
    // Boxes are added in step with groups_, so one index serves both; controls_ is shifted by the
    // label in front.
    boxes_.push_back(box);
  }
  // The final width is not known yet, so all controls start on one line and a later resize wraps
  // them.
  layOutLines({0});
}

void FilterBox::addTrailingWidget(QWidget* widget) {
  widget->setParent(this);
  controls_.push_back(widget);
  layOutLines(lineStartsFor(lineWidth()));
}

int FilterBox::lineWidth() const {
  const QMargins margins = lines_->contentsMargins();
  return contentsRect().width() - margins.left() - margins.right();
}

// Fills lines greedily by preferred width. With 200 to fill and controls of 60, 70 and 80, the
// first two take 60 + 6 + 70 = 136; the third would reach 222, so it starts a new line and the
// result is {0, 2}. A control wider than the line is still placed, since an empty line accepts it.
// Without a usable width everything stays on one line.
std::vector<std::size_t> FilterBox::lineStartsFor(int width) const {
  std::vector<std::size_t> starts{0};
  if (width <= 0) return starts;
  int used = 0;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const int wanted = controls_[i]->sizeHint().width();
    if (used > 0 && used + kSpacing + wanted > width) {
      starts.push_back(i);
      used = 0;
    }
    used += (used > 0 ? kSpacing : 0) + wanted;
  }
  return starts;
}

void FilterBox::layOutLines(const std::vector<std::size_t>& starts) {
  lineStarts_ = starts;
  // takeAt hands over ownership, so the layout items are deleted here. Deleting an item leaves its
  // widget alive, which lets the same controls go into the new rows.
  while (QLayoutItem* line = lines_->takeAt(0)) {
    if (QLayout* controls = line->layout()) {
      while (QLayoutItem* control = controls->takeAt(0)) delete control;
    }
    delete line;
  }
  for (std::size_t k = 0; k < starts.size(); ++k) {
    auto* line = new QHBoxLayout;
    line->setSpacing(kSpacing);
    lines_->addLayout(line);
    const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : controls_.size();
    for (std::size_t i = starts[k]; i < end; ++i) line->addWidget(controls_[i]);
    line->addStretch(1);
  }
}

void FilterBox::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  const std::vector<std::size_t> starts = lineStartsFor(lineWidth());
  // A new height alone (the lines laid out again) changes nothing here.
  if (starts != lineStarts_) layOutLines(starts);
}

// A group number out of range throws through at(). A group of zero columns changes no width.
void FilterBox::apply(workbook::Workbook& book, int group) const {
  const FilterGroup& g = groups_.at(static_cast<std::size_t>(group));
  const int width = boxes_.at(static_cast<std::size_t>(group))->isChecked() ? kShownGroupColumnWidth : 0;
  for (int column = g.firstColumn; column < g.firstColumn + g.columnCount; ++column)
    book.setColumnWidth(page_, column, width);
}

void FilterBox::applyAll(workbook::Workbook& book) const {
  for (int group = 0; group < static_cast<int>(groups_.size()); ++group) apply(book, group);
}

}  // namespace shell
