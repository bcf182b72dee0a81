/*
 * Goes through the cells of a save and reports values that point outside their target or that
 * their column's check would not leave alone. Each decoded page is walked row by row; a cell is
 * first tested by its kind, against its shown value or the stored bytes, and then by the column's
 * own check. Cells that the caller says are edited skip the tests on stored bytes. Findings gather
 * in one report in page, row and column order, with the one about the spill area last.
 */
#include "compare/save_check.h"

#include <cstdint>
#include <string_view>

#include "container/codec.h"
#include "container/string_pool.h"
#include "tables/table.h"
#include "tables/table_engine.h"
#include "views/cell_number.h"

namespace compare {

namespace {

using container::TableId;
using tables::FieldKind;

// A cell read as a whole number: the number it holds, else its text read
// whole.
std::optional<long long> wholeNumber(const views::Grid& grid, int row, int column) {
  // The stored bits are taken as signed, so 0xFFFFFFFF reads as -1. Without stored bits the cell's
  // text is parsed instead.
  if (grid.columnFormat(column) == views::CellFormat::Integer) {
    if (const std::optional<std::uint32_t> bits = grid.storedBits(row, column)) return static_cast<std::int32_t>(*bits);
  }
  char buffer[views::kCellTextBuffer];
  return views::exactInteger<long long>(grid.cellView(row, column, buffer));
}

// Holds references to the book, the edited test and the report, so all three must outlive it.
// checkPage sets table_ before it calls checkCell, which relies on it.
class Checker {
 public:
  Checker(const workbook::Workbook& book, const EditedCell& edited, CheckReport& report)
      : book_(book), edited_(edited), report_(report) {}

  void checkPage(int page) {
    const tables::Table* table = book_.tableOf(page);
    if (!table || !table->decoded()) return;
    const container::TableRegion& region = book_.tables().region(table->id);
    const views::Grid& grid = book_.grid(page);
    table_ = table;
    for (int row = 1; row < grid.rowCount(); ++row) {
      const auto record = wholeNumber(grid, row, 0);
      // The first column gives the record's index in the table, which need not follow the grid
      // row. A row whose number is unreadable or outside the region is skipped, as its bytes could
      // not be located.
      if (!record || *record < 0 || static_cast<std::size_t>(*record) >= region.count) continue;
      // With a region starting at byte 1000 and records of 50 bytes, record 3 starts at 1000 + 3 *
      // 50 = 1150.
      const std::size_t recordStart = region.start + static_cast<std::size_t>(*record) * region.recordSize;
      for (std::size_t i = 0; i < table->columns.size(); ++i) {
        // Grid column 0 is the record number, so the table's column i stands at i + 1.
        const int column = static_cast<int>(i) + 1;
        if (column >= grid.columnCount()) break;
        checkCell(page, row, column, table->columns[i], recordStart);
      }
    }
  }

  void checkSpillArea() {
    const container::StringPool& pool = book_.tables().pool();
    report_.spillBytes = pool.spillSize();
    // When no start of free space is found, the free size is 0, which is reported just like a full
    // area.
    const auto freeStart = container::freeSpaceStart(pool.spillBytes());
    report_.spillFreeBytes = freeStart ? pool.spillBytes().size() - *freeStart : 0;
    if (report_.spillFreeBytes == 0) {
      Finding full;
      full.problem = Problem::SpillFull;
      report_.findings.push_back(std::move(full));
    }
  }

 private:
  // A finding of a cell; its facts are filled in by the caller.
  Finding& add(int page, int row, int column, Problem problem) {
    // The texts are copied into the finding, so the report does not depend on the grid. The
    // reference returned holds only until the next finding is added, since the vector may then
    // move its elements.
    const views::Grid& grid = book_.grid(page);
    Finding finding;
    finding.page = page;
    finding.row = row;
    finding.column = column;
    finding.record = grid.cell(row, 0);
    finding.title = grid.cell(0, column);
    finding.value = grid.cell(row, column);
    finding.problem = problem;
    report_.findings.push_back(std::move(finding));
    return report_.findings.back();
  }

  // The tests by kind come first and return once they have reported something, so a cell gets one
  // finding at most. An empty edited_ function means that no cell is edited.
  void checkCell(int page, int row, int column, const tables::Column& c, std::size_t recordStart) {
    // The bytes of an edited cell are rewritten from its text at the next
    // save: only the text is checked.
    const auto stored = [&] { return !edited_ || !edited_(page, row, column); };
    switch (c.kind) {
      case FieldKind::Reference:
        // The reference test looks at the shown value and so covers edited cells too; alignment is
        // a matter of stored bytes and is left out for them.
        if (checkReference(page, row, column, c) || (stored() && checkAlignment(page, row, column, c, recordStart)))
          return;
        break;
      case FieldKind::StatIndex:
        if (stored() && checkStatIndex(page, row, column, c, recordStart)) return;
        break;
      case FieldKind::Text:
        if (stored() && checkTextPointer(page, row, column, recordStart + c.field.offset)) return;
        break;
      default:
        break;
    }
    // A column whose check admits a single value is closed to edits; the
    // file may hold anything there, so its check says nothing of the value.
    if (!c.checked || (c.limit == tables::RecordLimit::Fixed && c.minimum == c.maximum)) return;
    const views::Grid& grid = book_.grid(page);
    // The text is copied and the full check run only for cells this quicker question does not
    // settle.
    if (tables::checkKeepsCell(*table_, book_.checkContext(), grid, row, column)) return;
    const std::string text = grid.cell(row, column);
    // The cell's own text is given as both the old and the new one, as if typed again unchanged.
    // Being put back, or coming out different, is a finding; the different text is kept in
    // changedTo.
    const views::CheckOutcome outcome = tables::checkCell(*table_, book_.checkContext(), grid, row, column, text, text);
    if (outcome.result == views::CheckResult::PutBack) {
      add(page, row, column, Problem::Refused);
    } else if (outcome.text != text) {
      add(page, row, column, Problem::Refused).changedTo = outcome.text;
    }
  }

  // True when it found something to say.
  bool checkReference(int page, int row, int column, const tables::Column& c) {
    const auto index = wholeNumber(book_.grid(page), row, column);
    // A value that is no whole number is not judged here; the column's check still gets to see it.
    if (!index) return false;
    if (*index == -1) {
      const views::Grid& grid = book_.grid(page);
      // Whether a column may name no record is not stored apart: its check is asked if it would
      // accept "-1". Any answer but Accepted makes the null a finding.
      if (tables::checkCell(*table_, book_.checkContext(), grid, row, column, grid.cell(row, column), "-1").result ==
          views::CheckResult::Accepted)
        return false;
      add(page, row, column, Problem::ReferenceNull);
      return true;
    }
    const container::TableRegion& target = book_.tables().region(c.target);
    if (*index >= 0 && static_cast<std::size_t>(*index) < target.count) return false;
    // An index past the players is followed as if their table ran on. With players from byte 1000
    // at 100 bytes each, index 25 lands at 3500; in a table starting at 3200 with the same record
    // size that is record (3500 - 3200) / 100 = 3.
    if (c.target == TableId::Players && *index > 0) {
      const std::size_t at = target.start + static_cast<std::size_t>(*index) * target.recordSize;
      for (TableId later :
           {TableId::Players0, TableId::Players1, TableId::CustomTemplates, TableId::MpTemplates, TableId::Legends}) {
        const container::TableRegion& r = book_.tables().region(later);
        // The end is exclusive, so an empty table can never match.
        if (at >= r.start && at < r.start + r.count * r.recordSize) {
          Finding& found = add(page, row, column, Problem::LaterCategory);
          found.target = later;
          found.targetRecords = static_cast<std::int64_t>(r.count);
          found.landsOnRecord = static_cast<std::int64_t>((at - r.start) / r.recordSize);
          return true;
        }
      }
    }
    // Reached by negative indexes other than -1 and by those past the end that land in none of the
    // tables above.
    Finding& found = add(page, row, column, Problem::ReferenceOutside);
    found.target = c.target;
    found.targetRecords = static_cast<std::int64_t>(target.count);
    return true;
  }

  // A pointer into a record rather than at its start shows the record it
  // lands in, and a save turns it into a pointer at that record's start.
  bool checkAlignment(int page, int row, int column, const tables::Column& c, std::size_t recordStart) {
    // The pointer is resolved from its own position in the file together with the word stored
    // there, so both are needed.
    const std::size_t position = recordStart + c.field.offset;
    const auto stored = static_cast<std::int32_t>(container::readWord(book_.image().bytes, position));
    const container::TableRegion& target = book_.tables().region(c.target);
    const std::int64_t at = container::pointerTarget(position, stored);
    const auto start = static_cast<std::int64_t>(target.start);
    // A zero word is not followed, and a target before the table gives no offset into a record. A
    // record size of 0 must stop here, or the remainder below would divide by zero.
    if (stored == 0 || at < start || target.recordSize == 0) return false;
    // For a table at 2000 with records of 60 bytes, a target of 2120 leaves 0 and is fine, while
    // 2130 leaves 130 % 60 = 10 bytes into a record.
    const std::int64_t into = (at - start) % static_cast<std::int64_t>(target.recordSize);
    if (into == 0) return false;
    Finding& found = add(page, row, column, Problem::ReferenceOutside);
    found.target = c.target;
    found.targetRecords = static_cast<std::int64_t>(target.count);
    found.bytesIntoRecord = into;
    return true;
  }

  bool checkStatIndex(int page, int row, int column, const tables::Column& c, std::size_t recordStart) {
    // The cell shows -1 for an index past the statistics, so the stored one
    // is read.
    const std::int64_t stored = container::readLeInt(book_.image().bytes, recordStart + c.field.offset, 2);
    const auto count = static_cast<std::int64_t>(book_.tables().region(TableId::PlayerStats).count);
    // -1 is allowed besides the real indexes: with 500 statistics records, 499 passes and 500 is
    // reported.
    if (stored >= -1 && stored < count) return false;
    Finding& found = add(page, row, column, Problem::ReferenceOutside);
    found.target = TableId::PlayerStats;
    found.targetRecords = count;
    found.storedIndex = stored;
    return true;
  }

  bool checkTextPointer(int page, int row, int column, std::size_t position) {
    const auto stored = static_cast<std::int32_t>(container::readWord(book_.image().bytes, position));
    // A zero word is not treated as a pointer, so there is nothing to test.
    if (stored == 0) return false;
    const std::int64_t target = container::pointerTarget(position, stored);
    const container::StringPool& pool = book_.tables().pool();
    const auto first = static_cast<std::int64_t>(pool.spillStart());
    const auto end = static_cast<std::int64_t>(book_.tables().mainTextEnd());
    // Text may lie from the start of the spill area up to, but not including, the end of the main
    // text. The finding carries end - 1, because its range is worded with both ends included.
    if (target >= first && target < end) return false;
    Finding& found = add(page, row, column, Problem::TextOutside);
    found.aimsAt = target;
    found.textFirst = first;
    found.textLast = end - 1;
    return true;
  }

  const workbook::Workbook& book_;
  const EditedCell& edited_;
  CheckReport& report_;
  const tables::Table* table_ = nullptr;  // the page's
};

}  // namespace

CheckReport checkSave(const workbook::Workbook& book, const EditedCell& edited) {
  CheckReport report;
  // Without tables there are no pages to walk, and the report comes back with its default values.
  if (!book.hasTables()) return report;
  report.checksum = book.checksumOrder();
  Checker checker(book, edited, report);
  // Pages count from 1, and the last one is included.
  for (int page = 1; page <= container::kPageCount; ++page) checker.checkPage(page);
  checker.checkSpillArea();
  return report;
}

// One fixed word per problem. There is no default case, so a compiler can warn when a new Problem
// is added without a name; the empty text after the switch covers values outside the enum.
const char* problemName(Problem problem) {
  switch (problem) {
    case Problem::ReferenceOutside:
      return "reference-outside";
    case Problem::ReferenceNull:
      return "reference-null";
    case Problem::LaterCategory:
      return "later-category";
    case Problem::TextOutside:
      return "text-outside";
    case Problem::Refused:
      return "refused";
    case Problem::SpillFull:
      return "spill-full";
  }
  return "";
}

// Words a finding from the facts its check filled in, so each branch reads only fields set for
// that problem. The place of the cell is not part of the sentence.
std::string describeInEnglish(const Finding& f) {
  const auto tab = [](TableId id) { return std::string(container::infoOf(id).tab); };
  switch (f.problem) {
    case Problem::ReferenceOutside:
      // Three checks share this problem. Only checkStatIndex sets storedIndex and only
      // checkAlignment sets bytesIntoRecord, so testing these two first leaves the plain case for
      // checkReference.
      if (f.storedIndex) {
        return "stored index " + std::to_string(*f.storedIndex) + " is outside the " + std::to_string(f.targetRecords) +
               " records of " + tab(f.target);
      }
      if (f.bytesIntoRecord > 0) {
        return "aims at byte " + std::to_string(f.bytesIntoRecord) + " inside a record of " + tab(f.target) +
               ", not at its start";
      }
      return "outside the " + std::to_string(f.targetRecords) + " records of " + tab(f.target);
    case Problem::ReferenceNull:
      return "names no record, but the column always names one";
    case Problem::LaterCategory:
      return "lands on record " + std::to_string(f.landsOnRecord) + " of " + tab(f.target) + ", past the players of " +
             tab(TableId::Players);
    case Problem::TextOutside:
      return "its pointer aims at byte " + std::to_string(f.aimsAt) + ", outside the text areas (bytes " +
             std::to_string(f.textFirst) + " to " + std::to_string(f.textLast) + ")";
    case Problem::Refused:
      // With changedTo the check would have rewritten the text; without it the value would have
      // been put back.
      if (f.changedTo) return "the column's check would change it to \"" + *f.changedTo + "\"";
      return "the column's check would refuse this value";
    case Problem::SpillFull:
      return "the spill area has no free space: a save that adds a new text will be refused";
  }
  return {};
}

}  // namespace compare
