#include "shell/title_header.h"

#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>

namespace shell {

TitleHeader::TitleHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // As the header a table view makes for itself.
  setSectionsClickable(true);
}

void TitleHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  // The room the style leaves for the label: the section less its margins
  // and, where it shows, the sort mark.
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
  int room = sectionSize(logicalIndex) - 2 * margin;
  if (option->sortIndicator != QStyleOptionHeader::None)
    room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, option, this) + margin;
  option->text = option->fontMetrics.elidedText(option->text, Qt::ElideRight, std::max(room, 0));
}

}  // namespace shell
