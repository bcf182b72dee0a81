/*
 * Lays a second table view over the grid's left columns and keeps the two in step through signals.
 * Widths and vertical scroll positions pass both ways, and place() recomputes the overlay's
 * rectangle whenever a section, a header or the grid changes size. followGrid() is the full pass
 * over hidden states and widths, with which construction ends.
 */
#include "shell/grid/frozen_columns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include "shell/grid/title_header.h"

namespace shell {

FrozenColumns::FrozenColumns(QTableView* grid, int count) : QTableView(grid), grid_(grid), count_(count) {
  setObjectName(QStringLiteral("固定列"));
  // Before the model: Qt's own header would measure hundreds of titles.
  setHorizontalHeader(new TitleHeader(this));
  // The grid must already have its model, which followGrid() reads below. The selection model
  // comes second because setModel() installs a new one of its own.
  setModel(grid->model());
  setSelectionModel(grid->selectionModel());
  setSelectionMode(grid->selectionMode());
  setEditTriggers(grid->editTriggers());
  setWordWrap(false);
  // The keys stay with the grid, whose commands (paste, delete, copy) act
  // on the shared selection.
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(grid->verticalScrollMode());
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(grid->verticalHeader()->defaultSectionSize());
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // With a larger minimum, a column narrower than that in the grid would come out wider here and
  // the columns would no longer line up.
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setHighlightSections(false);
  // Both are children of the grid, so stacking decides which of them is seen where they overlap.
  grid->viewport()->stackUnder(this);

  // Rows scroll together, whichever view the wheel turned.
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, grid->verticalScrollBar(), &QAbstractSlider::setValue);
  // setValue() emits nothing for an unchanged value, so the two connections do not call each other
  // endlessly.
  connect(grid->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
  // A frozen column resized here is resized in the grid, which keeps the
  // width; one resized there is shown here.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    // The comparison ends the echo: a width of 90 set here goes to the grid, whose own signal then
    // finds 90 here and sets nothing.
    if (covers(section) && grid_->columnWidth(section) != size) grid_->setColumnWidth(section, size);
    place();
  });
  connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (covers(section) && columnWidth(section) != size) setColumnWidth(section, size);
    place();
  });
  connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, &FrozenColumns::place);
  connect(grid->verticalHeader(), &QHeaderView::geometriesChanged, this, &FrozenColumns::place);
  grid->installEventFilter(this);
  followGrid();
}

int FrozenColumns::coveredWidth() const {
  int width = 0;
  // The second bound covers a model with fewer columns than are to be frozen.
  for (int section = 0; section < count_ && section < model()->columnCount(); ++section) {
    if (!grid_->isColumnHidden(section)) width += grid_->columnWidth(section);
  }
  return width;
}

void FrozenColumns::followGrid() {
  for (int section = 0; section < model()->columnCount(); ++section) {
    const bool hidden = !covers(section) || grid_->isColumnHidden(section);
    if (isColumnHidden(section) != hidden) setColumnHidden(section, hidden);
    // A hidden column reports width 0, so widths are compared for visible ones only.
    if (!hidden && columnWidth(section) != grid_->columnWidth(section))
      setColumnWidth(section, grid_->columnWidth(section));
  }
  place();
}

void FrozenColumns::place() {
  const int width = coveredWidth();
  setVisible(width > 0 && model()->rowCount() > 0);
  if (width == 0) return;
  // Equal header heights make the first row start at the same height in both views.
  horizontalHeader()->setFixedHeight(grid_->horizontalHeader()->height());
  // In the grid's coordinates: a frame of 1, a row header of 40 and a covered width of 160 give x
  // 41, y 1 and width 160. The height stops at the viewport's bottom, leaving a horizontal scroll
  // bar uncovered.
  setGeometry(grid_->verticalHeader()->width() + grid_->frameWidth(), grid_->frameWidth(), width,
              grid_->viewport()->height() + grid_->horizontalHeader()->height());
  verticalScrollBar()->setValue(grid_->verticalScrollBar()->value());
}

bool FrozenColumns::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) place();
  return QTableView::eventFilter(watched, event);
}

}  // namespace shell
