#include "compare/diff_line_bound.h"

#include "container/table_directory.h"
#include "workbook/workbook.h"

namespace compare {

namespace {

constexpr std::size_t kSlack = 64;  // as an import allows past twice the capacity

}  // namespace

std::size_t diffLinesAllowed(std::string_view table) {
  // Named as a patch finds its table: slug, tab text or page number.
  const std::optional<container::TableId> id = container::findTable(table);
  if (!id) return kSlack;
  const tables::Table* shown = workbook::Workbook::tableOf(container::pageOf(*id));
  const std::size_t columns =
      shown ? (shown->decoded() ? shown->columns.size() : static_cast<std::size_t>(shown->untitledColumns)) : 0;
  return (2 * container::infoOf(*id).capacity + kSlack) * (columns + 1);
}

std::optional<std::string> DiffLineBound::take(std::string_view table) {
  auto found = lines_.find(table);
  if (found == lines_.end()) found = lines_.emplace(std::string(table), Count{0, diffLinesAllowed(table)}).first;
  const std::size_t allowed = found->second.allowed;
  if (++found->second.lines <= allowed) return std::nullopt;
  return "more than " + std::to_string(allowed) + " lines for table \"" + std::string(table) +
         "\"; no two saves differ in more of its cells";
}

}  // namespace compare
