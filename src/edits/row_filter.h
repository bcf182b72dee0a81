#pragma once
// A row filter: conditions "TITLE OP VALUE" on a page's columns, joined by
// "and" and "or" ("and" binds tighter, as in most query languages), with
// parentheses. OP is = != ≠ < <= ≤ > >= ≥ contains starts ("starts with"
// too). A number column compares as numbers (a cell that holds no number
// matches only !=); a text column compares by the search's case rule,
// ordering by GBK bytes as the column sort does. `= ""` matches empty
// cells of any column.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edits/edit_error.h"
#include "edits/page_columns.h"
#include "views/grid.h"

namespace edits {

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains, StartsWith };

struct FilterOptions {
  // The search's "区分大小写": unchecked lets ASCII letters match either case.
  bool caseSensitive = true;
};

class RowFilter {
 public:
  // A filter that every row passes.
  RowFilter() = default;

  bool matchesAll() const { return nodes_.empty(); }
  bool matches(const views::Grid& grid, int row) const;

 private:
  friend class FilterParser;
  struct Condition {
    int column = 0;
    Comparison comparison = Comparison::Equal;
    bool numeric = false;
    double number = 0;
    std::string text;      // as typed
    std::string orderKey;  // GBK bytes, folded when case does not count
  };
  struct Node {
    enum class Kind { Condition, And, Or } kind = Kind::Condition;
    int left = -1, right = -1;  // node indexes
    Condition condition;
  };
  bool evaluate(int node, const views::Grid& grid, int row) const;
  bool test(const Condition& condition, const views::Grid& grid, int row) const;

  std::vector<Node> nodes_;
  int root_ = -1;
  bool caseSensitive_ = true;
};

struct FilterParse {
  RowFilter filter;
  std::optional<EditError> error;
};

// An empty or blank expression gives the filter that every row passes.
FilterParse parseFilter(std::string_view expression, const PageColumns& columns, const FilterOptions& options = {});

// The data rows (1 .. row count - 1) the filter lets through, top to bottom.
std::vector<int> matchingRows(const views::Grid& grid, const RowFilter& filter);

}  // namespace edits
