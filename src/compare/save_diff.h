#pragma once
// Every cell that differs between two open saves of the same kind, page by
// page, as data: the CLI prints it, a window can tint the cells and jump to
// them, and a patch applies its B side to a third save.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compare/record_match.h"
#include "workbook/workbook.h"

namespace compare {

// A cell's grid column (the same in both saves; its title is the grids'
// header cell) and its texts in A and in B.
struct CellDifference {
  int column = 0;
  std::string a, b;
};

// The differing cells of one pair of records. Two unrelated saves differ in
// millions of cells, so it keeps their columns only and makes a cell's texts
// when it is read, from the grids it was taken from: read it while both
// grids stand unchanged.
class DifferingCells {
 public:
  DifferingCells() = default;
  DifferingCells(const views::Grid& a, int rowA, const views::Grid& b, int rowB, std::span<const int> columns = {});

  std::size_t size() const { return wide_ ? wideColumns_.size() : columns_.size(); }
  bool empty() const { return size() == 0; }
  int column(std::size_t i) const { return wide_ ? wideColumns_[i] : columns_[i]; }
  CellDifference operator[](std::size_t i) const;
  // A cell's text in A or in B without a copy where it can (see
  // Grid::cellView; `buffer` holds views::kCellTextBuffer bytes).
  std::string_view textA(std::size_t i, char* buffer) const { return a_->cellView(rowA_, column(i), buffer); }
  std::string_view textB(std::size_t i, char* buffer) const { return b_->cellView(rowB_, column(i), buffer); }

  class Iterator {
   public:
    using value_type = CellDifference;
    using difference_type = std::ptrdiff_t;
    Iterator(const DifferingCells* cells, std::size_t at) : cells_(cells), at_(at) {}
    CellDifference operator*() const { return (*cells_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    const DifferingCells* cells_;
    std::size_t at_;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  const views::Grid* a_ = nullptr;
  const views::Grid* b_ = nullptr;
  int rowA_ = 0, rowB_ = 0;
  // A page's columns fit in 16 bits, which halves what a difference of
  // millions of cells holds; a grid wider than that keeps them as ints.
  bool wide_ = false;
  std::vector<std::uint16_t> columns_;
  std::vector<int> wideColumns_;
};

// One pair of records: the grid rows and record numbers in A and B (row 0
// and an empty number on the side that lacks the record), the key the pair
// was matched by (by name only), and the cells that differ.
struct RowDifference {
  int rowA = 0, rowB = 0;
  std::string recordA, recordB;
  std::optional<std::string> key;  // an empty key too is a key (a college without a name)
  DifferingCells cells;
  bool onlyInA() const { return rowB == 0; }
  bool onlyInB() const { return rowA == 0; }
};

struct PageDifference {
  int page = 0;
  std::vector<RowDifference> rows;  // records paired in A's order, then those only in B
};

struct SaveDifference {
  std::vector<PageDifference> pages;  // pages with a difference, in page order
  bool empty() const { return pages.empty(); }
};

struct DiffOptions {
  Match match = Match::Row;
  std::optional<int> page;  // one page, or all 29
  // Every record named by its key where the page has one, however it was
  // paired (A's record's key; B's for a record only in B): a patch of the
  // difference then finds its records by name.
  bool keyed = false;
};

// Why two saves cannot be compared, with the kinds of both; each face words
// it in its own language.
enum class Incomparable {
  WithoutTables,   // one of them is of a kind without tables (7 to 9)
  DifferentKinds,  // both have tables, of different kinds
};
struct NotComparable {
  Incomparable reason = Incomparable::WithoutTables;
  container::SaveKind kindA = container::SaveKind::None, kindB = container::SaveKind::None;
};

// Why two saves cannot be compared (not of one kind with tables), or nothing.
std::optional<NotComparable> comparable(const workbook::Workbook& a, const workbook::Workbook& b);
// "the two saves are of different kinds", for the CLI.
std::string describeInEnglish(const NotComparable& why);

// The differences of two saves that comparable() accepts; their cells'
// texts are read from the saves' grids.
SaveDifference diffSaves(const workbook::Workbook& a, const workbook::Workbook& b, const DiffOptions& options = {});
// One page of them (empty rows when the page is equal).
PageDifference diffPage(int page, const views::Grid& a, const views::Grid& b, Match match, bool keyed = false);

}  // namespace compare
