/*
 * Turns the --table value into a table id through findTable; a missing value and an unknown one
 * each get their own message, and both return nothing.
 */
#include "cli/table_argument.h"

namespace cli {

std::optional<container::TableId> tableArgument(const std::optional<std::string>& value, const char* command,
                                                std::ostream& err) {
  if (!value) {
    err << command << ": needs --table T (page 1-29, tab text or slug)\n";
    return std::nullopt;
  }
  const auto table = container::findTable(*value);
  if (!table) err << command << ": unknown table \"" << *value << "\" (use a page 1-29, a tab text or a slug)\n";
  return table;
}

}  // namespace cli
