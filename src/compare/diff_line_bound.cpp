/*
 * Limits how much of a diff is taken in per table. take() finds the running count for the line's
 * table, works out both bounds when that table name first turns up, then counts the line and the
 * records it names and answers with a message once a bound is passed. The bounds come from the
 * table's capacity and its number of columns.
 */
#include "compare/diff_line_bound.h"

#include "container/table_directory.h"
#include "workbook/workbook.h"

namespace compare {

namespace {

constexpr std::size_t kSlack = 64;  // as an import allows past twice the capacity

}  // namespace

std::size_t diffRecordsAllowed(std::string_view table) {
  // Named as a patch finds its table: slug, tab text or page number.
  const std::optional<container::TableId> id = container::findTable(table);
  // A capacity of 100 allows 2 * 100 + 64 = 264 records; with 10 columns that makes 264 * 11 =
  // 2904 lines. An unknown table gets 64 of each.
  return id ? 2 * container::infoOf(*id).capacity + kSlack : kSlack;
}

std::size_t diffLinesAllowed(std::string_view table) {
  const std::optional<container::TableId> id = container::findTable(table);
  if (!id) return kSlack;
  const tables::Table* shown = workbook::Workbook::tableOf(container::pageOf(*id));
  const std::size_t columns =
      shown ? (shown->decoded() ? shown->columns.size() : static_cast<std::size_t>(shown->untitledColumns)) : 0;
  return diffRecordsAllowed(table) * (columns + 1);
}

std::optional<std::string> DiffLineBound::take(const DiffLine& line) {
  auto found = tables_.find(line.table);
  if (found == tables_.end()) {
    Count count;
    count.linesAllowed = diffLinesAllowed(line.table);
    count.recordsAllowed = diffRecordsAllowed(line.table);
    found = tables_.emplace(line.table, std::move(count)).first;
  }
  Count& count = found->second;
  const auto table = [&line] { return "table \"" + line.table + "\""; };
  if (++count.lines > count.linesAllowed) {
    return "more than " + std::to_string(count.linesAllowed) + " lines for " + table() +
           "; no two saves differ in more of its cells";
  }
  for (const std::optional<std::string>* record : {&line.rowA, &line.rowB}) {
    // A known record is skipped before the size is tested, so a full set still takes lines about
    // records already in it, and one name in both rowA and rowB counts once.
    if (!*record || count.records.count(**record)) continue;
    if (count.records.size() == count.recordsAllowed) {
      return "more than " + std::to_string(count.recordsAllowed) + " records of " + table() +
             "; no two saves hold more";
    }
    count.records.insert(**record);
  }
  return std::nullopt;
}

}  // namespace compare
