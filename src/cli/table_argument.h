#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "container/table_directory.h"

namespace cli {
// "--table" as page number, tab text or slug; reports an unknown table.
std::optional<container::TableId> tableArgument(const std::optional<std::string>& value, const char* command,
                                                std::ostream& err);
}  // namespace cli
