/*
 * Keeps two maps by grid column: chosen_ holds the widths in force, read from the settings at
 * construction and added to by choose(), and unstored_ holds those not yet written. choose()
 * starts a zero timer, and either the timer or the destructor has store() write the second map.
 * Titles are read from the workbook at that moment, so the workbook must outlive this object.
 */
#include "shell/grid/column_width_memory.h"

#include <QTimer>

#include "settings/column_widths.h"
#include "workbook/workbook.h"

namespace shell {

namespace {
QString titleOf(const workbook::Workbook& book, int page, int column) {
  // The grid's own title, whatever the language shown: a stored width
  // outlives a change of language.
  return QString::fromStdString(book.grid(page).cell(0, column));
}
}  // namespace

ColumnWidthMemory::ColumnWidthMemory(const workbook::Workbook& book, int page, QObject* parent)
    : QObject(parent), book_(book), page_(page), storeSoon_(new QTimer(this)) {
  storeSoon_->setSingleShot(true);
  storeSoon_->setInterval(0);
  connect(storeSoon_, &QTimer::timeout, this, &ColumnWidthMemory::store);
  const int columns = book_.grid(page_).columnCount();
  for (const settings::ColumnWidth& stored : settings::storedColumnWidths(page_)) {
    // The bound is tested first, so no title is read past the last column of a narrower grid.
    if (stored.column < columns && stored.title == titleOf(book_, page_, stored.column))
      chosen_[stored.column] = stored.width;
  }
}

ColumnWidthMemory::~ColumnWidthMemory() { store(); }

std::optional<int> ColumnWidthMemory::chosenWidth(int column) const {
  const auto found = chosen_.find(column);
  if (found == chosen_.end()) return std::nullopt;
  return found->second;
}

void ColumnWidthMemory::choose(int column, int width) {
  // Column 0, the record indexes, is refused too.
  if (width <= 0 || column < 1 || column >= book_.grid(page_).columnCount()) return;
  chosen_[column] = width;
  unstored_[column] = width;
  storeSoon_->start();
}

void ColumnWidthMemory::store() {
  if (unstored_.empty()) return;
  QList<settings::ColumnWidth> widths;
  for (const auto& [column, width] : unstored_)
    widths.push_back({.column = column, .title = titleOf(book_, page_, column), .width = width});
  // Emptied so that the destructor does not write the same widths again.
  unstored_.clear();
  settings::storeColumnWidths(page_, widths);
}

}  // namespace shell
