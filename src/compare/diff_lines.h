#pragma once
// The lines of a diff, and the lines of one read from a document held
// compactly: a patch of millions of lines keeps every text once, in one
// arena, and a line as seven places in it, instead of seven strings each.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace compare {

// One line a differing cell, or one line for a record only in A or only
// in B (no title, no texts).
struct DiffLine {
  std::string table;  // slug
  std::optional<std::string> rowA, rowB;
  std::optional<std::string> title, a, b;
  std::optional<std::string> key;  // the record's key, by name only
};

class DiffLines {
 public:
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  // Line i, made when asked for.
  DiffLine operator[](std::size_t i) const;
  // The texts of the lines to come will take about this many bytes (a
  // document's size: its texts are never longer than it is).
  void reserveText(std::size_t bytes) { arena_.reserve(bytes); }
  void push_back(const DiffLine& line);
  void clear();

  class Iterator {
   public:
    Iterator(const DiffLines* lines, std::size_t at) : lines_(lines), at_(at) {}
    DiffLine operator*() const { return (*lines_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Iterator& other) const = default;

   private:
    const DiffLines* lines_;
    std::size_t at_;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, lines_.size()}; }

 private:
  // A text of the arena; an absent one has the length kAbsent. A document
  // is read whole and is far below 4 GB, so 32 bits place any of its texts.
  struct Place {
    std::uint32_t at = 0, length = 0;
  };
  static constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;
  Place keep(const std::optional<std::string>& text);
  std::optional<std::string> text(Place place) const;

  std::string arena_;
  std::vector<std::array<Place, 7>> lines_;
};

}  // namespace compare
