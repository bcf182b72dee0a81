#pragma once
// How many lines a diff may hold for one table, as an import's CSV may hold
// only so many rows for its page: each record a table can hold, twice over
// and a few more (a diff names records of two saves), once for each of its
// columns and once on its own. A document past that is no diff of two saves
// of this game, and is refused as it is read rather than held in memory.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace compare {

// The lines a diff may hold for the table of a slug (a name no table has:
// a handful, so that a stray line still gets its own refusal).
std::size_t diffLinesAllowed(std::string_view table);

class DiffLineBound {
 public:
  // Counts one more line for the table; past its bound, why it is refused.
  std::optional<std::string> take(std::string_view table);

 private:
  struct Count {
    std::size_t lines = 0, allowed = 0;
  };
  std::map<std::string, Count, std::less<>> lines_;
};

}  // namespace compare
