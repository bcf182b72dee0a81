#pragma once
// How much a diff may hold for one table, as an import's CSV may hold only
// so many rows for its page: no more records than two saves can hold
// (twice the table's capacity, and a few more), and no more lines than a
// line for each of their columns and one on its own. A document past that
// is no diff of two saves of this game, and is refused as it is read
// rather than held in memory.
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "compare/diff_lines.h"

namespace compare {

// The records a diff may name in the table of a slug, and the lines it may
// hold for it (a name no table has: a handful, so that a stray line still
// gets its own refusal).
std::size_t diffRecordsAllowed(std::string_view table);
std::size_t diffLinesAllowed(std::string_view table);

class DiffLineBound {
 public:
  // Counts one more line; past its table's bounds, why it is refused.
  std::optional<std::string> take(const DiffLine& line);

 private:
  struct Count {
    std::size_t lines = 0, linesAllowed = 0, recordsAllowed = 0;
    std::set<std::string, std::less<>> records;  // as the lines name them, A's and B's
  };
  std::map<std::string, Count, std::less<>> tables_;
};

}  // namespace compare
