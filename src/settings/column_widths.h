#pragma once
// The column widths the user chose, per table page, kept beside the
// directory settings so that they outlive the program. Each entry names its
// column by position and by title: a program with other columns at that
// position (a newer version, another page layout) finds the title changed
// and leaves the entry unused.
#include <QList>
#include <QString>

namespace settings {

struct ColumnWidth {
  int column = 0;  // grid column, the row-number column being 0
  QString title;   // the column's own (untranslated) title
  int width = 0;   // pixels
  bool operator==(const ColumnWidth&) const = default;
};

// Wider than any screen the window fits on: a stored width beyond it is
// taken for garbage.
inline constexpr int kWidestStoredColumn = 4000;

// The stored widths of a page. Entries that do not read as a column, a
// width between 1 and kWidestStoredColumn and a title are left out; so is
// a page number outside 1 to 99.
QList<ColumnWidth> storedColumnWidths(int page);
// Adds these widths to the page's stored ones, replacing those of the same
// column; invalid entries are not stored.
void storeColumnWidths(int page, const QList<ColumnWidth>& widths);

}  // namespace settings
