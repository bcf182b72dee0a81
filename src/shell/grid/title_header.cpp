#include "shell/grid/title_header.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTimer>
#include <algorithm>

namespace shell {

namespace {

constexpr int kTitleLines = 2;

// Where the first line of `title` ends: after the last word that fits, or,
// in a title without a space there (Chinese, or one long word), after the
// last character that fits. At least one character goes on the line.
qsizetype lineBreakOf(const QString& title, const QFontMetrics& metrics, int room) {
  qsizetype fits = 0;
  for (qsizetype end = 1; end <= title.size(); ++end) {
    // Never between the two halves of a character outside the BMP.
    if (end < title.size() && title.at(end).isLowSurrogate()) continue;
    if (metrics.horizontalAdvance(title.left(end)) > room) break;
    fits = end;
  }
  if (fits == 0) return title.size() > 1 && title.at(1).isLowSurrogate() ? 2 : 1;
  if (fits == title.size()) return fits;
  // Ending at a space, or in one: the words before it fit.
  const qsizetype space = title.lastIndexOf(QLatin1Char(' '), fits);
  return space > 0 ? space : fits;
}

}  // namespace

QString fittedTitle(const QString& title, const QFontMetrics& metrics, int room, int lines) {
  room = std::max(room, 0);
  if (lines <= 1 || metrics.horizontalAdvance(title) <= room) return metrics.elidedText(title, Qt::ElideRight, room);
  const qsizetype end = lineBreakOf(title, metrics, room);
  const QString first = title.left(end).trimmed();
  const QString rest = title.mid(end).trimmed();
  if (rest.isEmpty()) return metrics.elidedText(first, Qt::ElideRight, room);
  return first + QLatin1Char('\n') + fittedTitle(rest, metrics, room, lines - 1);
}

TitleHeader::TitleHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // As the header a table view makes for itself.
  setSectionsClickable(true);
  // Checked once the change is done: a page fitted whole asks once.
  auto* check = new QTimer(this);
  check->setSingleShot(true);
  check->setInterval(0);
  connect(check, &QTimer::timeout, this, &TitleHeader::checkLines);
  checkSoon_ = [check] { check->start(); };
  connect(this, &QHeaderView::sectionResized, check, checkSoon_);
  connect(this, &QHeaderView::sectionCountChanged, check, checkSoon_);
  connect(this, &QHeaderView::sortIndicatorChanged, check, checkSoon_);
}

void TitleHeader::setModel(QAbstractItemModel* model) {
  QHeaderView::setModel(model);
  // Titles in another language have other widths.
  if (model) connect(model, &QAbstractItemModel::headerDataChanged, this, checkSoon_);
}

int TitleHeader::roomOf(const QStyleOptionHeader& option, int logicalIndex) const {
  // The room the style leaves for the label: the section less its margins
  // and, where it shows, the sort mark.
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
  int room = sectionSize(logicalIndex) - 2 * margin;
  if (option.sortIndicator != QStyleOptionHeader::None)
    room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, &option, this) + margin;
  return std::max(room, 0);
}

void TitleHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  option->text =
      fittedTitle(option->text, option->fontMetrics, roomOf(*option, logicalIndex), twoLines_ ? kTitleLines : 1);
}

void TitleHeader::checkLines() {
  bool needed = false;
  if (model()) {
    for (int section = 0; section < count() && !needed; ++section) {
      if (isSectionHidden(section) || sectionSize(section) == 0) continue;
      QStyleOptionHeader option;
      initStyleOption(&option);
      if (sortIndicatorSection() == section && isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
      const QString title = model()->headerData(section, orientation(), Qt::DisplayRole).toString();
      needed = fontMetrics().horizontalAdvance(title) > roomOf(option, section);
    }
  }
  if (needed == twoLines_) return;
  twoLines_ = needed;
  updateGeometry();
  // The table view takes the header's new height from its size hint.
  emit geometriesChanged();
  viewport()->update();
}

QSize TitleHeader::sizeHint() const {
  QSize hint(length(), 0);
  if (model() && count() > 0) {
    // A title in each of the scripts the titles use: the tallest line any
    // of them can make.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = 0;
    option.text = QStringLiteral("Ag\u540d");
    const QSize text = option.fontMetrics.size(0, option.text);
    hint.setHeight(style()->sizeFromContents(QStyle::CT_HeaderSection, &option, text, this).height());
  }
  if (twoLines_) hint.setHeight(hint.height() + fontMetrics().lineSpacing());
  return hint;
}

}  // namespace shell
