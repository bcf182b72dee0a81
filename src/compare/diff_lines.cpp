/*
 * Packs each line's texts end to end into one string and rebuilds a line from their places;
 * push_back and operator[] must agree on the order of the seven.
 */
#include "compare/diff_lines.h"

namespace compare {

// The place is taken before appending: with 10 bytes held, "abc" gets {10, 3}. An empty text has
// length 0, so it stays distinct from an absent one.
DiffLines::Place DiffLines::keep(const std::optional<std::string>& text) {
  if (!text) return {0, kAbsent};
  const Place place{static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(text->size())};
  arena_ += *text;
  return place;
}

std::optional<std::string> DiffLines::text(Place place) const {
  if (place.length == kAbsent) return std::nullopt;
  return arena_.substr(place.at, place.length);
}

void DiffLines::push_back(const DiffLine& line) {
  lines_.push_back({keep(line.table), keep(line.rowA), keep(line.rowB), keep(line.title), keep(line.a), keep(line.b),
                    keep(line.key)});
}

DiffLine DiffLines::operator[](std::size_t i) const {
  const std::array<Place, 7>& places = lines_[i];
  return DiffLine{text(places[0]).value_or(""),
                  text(places[1]),
                  text(places[2]),
                  text(places[3]),
                  text(places[4]),
                  text(places[5]),
                  text(places[6])};
}

void DiffLines::clear() {
  arena_.clear();
  lines_.clear();
}

}  // namespace compare
