/*
 * Writes the differences of two saves as Markdown, a heading for each page and a list item for
 * each record. The text is appended to the block of a BlockWriter, which passes it to the stream
 * in large pieces, and whose destructor sends the rest. Records are named from the save that holds
 * them, column titles come from the older one, and texts taken from the saves are escaped on the
 * way.
 */
#include "compare/changelog.h"

#include <string>
#include <string_view>

#include "compare/block_writer.h"
#include "compare/save_merge.h"
#include "container/table_directory.h"

namespace compare {

namespace {

using tables::TitleLanguage;

// Texts a name or value may hold that Markdown would read as markup.
void appendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    // A backslash goes before each markup character, so "a*b" becomes "a\*b" and shows as typed.
    if (std::string_view("\\`*_[]<>|#").find(c) != std::string_view::npos) out += '\\';
    // A line break inside a cell would end the list item.
    out += c == '\n' || c == '\r' ? ' ' : c;
  }
}

void appendValue(std::string& out, std::string_view text, TitleLanguage language) {
  // An empty text gets a visible word, or a value that was cleared would leave nothing beside the
  // arrow.
  if (text.empty()) {
    out += language == TitleLanguage::English ? "(empty)" : "（空）";
  } else {
    appendEscaped(out, text);
  }
}

// "姓 名", or "序号 12" where the page has no names or the record none.
void appendRecord(std::string& out, const views::Grid& grid, int row, const RecordKey& key, TitleLanguage language) {
  // With an empty key recordName is not called, and the number in column 0 is used instead.
  const std::string name = key.empty() ? std::string() : recordName(grid, row, key);
  if (!name.empty()) {
    appendEscaped(out, name);
    return;
  }
  out += tables::rowNumberTitle(language);
  out += ' ';
  appendEscaped(out, grid.cell(row, 0));
}

std::string_view titleOf(const workbook::Workbook& book, int page, int column, TitleLanguage language) {
  const tables::Table* table = book.tableOf(page);
  // Grid column 0 is the record number, so grid column 3 is columns[2]. Columns outside the table
  // give an empty title.
  if (!table || column < 1 || static_cast<std::size_t>(column) > table->columns.size()) return {};
  return tables::titleOf(table->columns[static_cast<std::size_t>(column - 1)], language);
}

}  // namespace

void writeChangelog(std::ostream& out, const SaveDifference& difference, const workbook::Workbook& a,
                    const workbook::Workbook& b, TitleLanguage language) {
  BlockWriter writer(out);
  // A reference to the writer's own block: lineDone may empty it, but the reference stays good for
  // the next line.
  std::string& text = writer.block();
  const bool english = language == TitleLanguage::English;
  if (difference.empty()) text += english ? "The two saves are the same.\n" : "两个存档相同。\n";
  for (const PageDifference& page : difference.pages) {
    const views::Grid& gridA = a.grid(page.page);
    const views::Grid& gridB = b.grid(page.page);
    // Every page with records of people names them, whatever the saves were
    // matched by.
    const RecordKey key = recordKeyOf(page.page);
    text += "## ";
    text += tables::tabOf(container::infoOf(container::tableOfPage(page.page)), language);
    text += "\n\n";
    for (const RowDifference& row : page.rows) {
      text += "- ";
      // A record found in one save only has a usable row number only there, so each branch reads
      // the grid of the save that has it.
      if (row.onlyInB()) {
        text += english ? "New: " : "新增：";
        appendRecord(text, gridB, row.rowB, key, language);
      } else if (row.onlyInA()) {
        text += english ? "Removed: " : "移除：";
        appendRecord(text, gridA, row.rowA, key, language);
      } else {
        // Named from the older save: if the name itself changed, the line starts with the old name
        // and lists the new one among the cells.
        appendRecord(text, gridA, row.rowA, key, language);
        text += ": ";
        bool first = true;
        for (const CellDifference& cell : row.cells) {
          if (!first) text += ", ";
          first = false;
          text += titleOf(a, page.page, cell.column, language);
          text += ' ';
          appendValue(text, cell.a, language);
          text += " → ";
          appendValue(text, cell.b, language);
        }
      }
      text += '\n';
      // Called once a record, so a block can pass its 64 KiB limit by part of a line before it is
      // written.
      writer.lineDone();
    }
    text += '\n';
  }
}

}  // namespace compare
