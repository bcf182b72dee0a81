/*
 * Turns a filter expression into a tree of conditions and tests grid rows against it. FilterParser
 * descends recursively and, as a friend, fills the RowFilter's flat node vector, in which nodes
 * name their children by index; matches then walks the tree from root_ for each row. Each
 * condition carries its number or sort key ready made, so a row test converts only the cell. The
 * first error ends the parse and leaves an empty filter, which passes every row, so callers must
 * look at the error before using the filter.
 */
#include "edits/row_filter.h"

#include "edits/expression_reader.h"
#include "views/search.h"
#include "views/sort.h"

namespace edits {

namespace {

// One spelling of an operator. readComparison takes the first entry that fits, so the table's
// order matters.
struct OperatorSpelling {
  std::string_view sign;
  Comparison comparison;
};

// Longer signs first, so that "<=" is not read as "<".
constexpr OperatorSpelling kSigns[] = {
    {"!=", Comparison::NotEqual},      {"<>", Comparison::NotEqual},   {"≠", Comparison::NotEqual},
    {"<=", Comparison::LessOrEqual},   {"≤", Comparison::LessOrEqual}, {">=", Comparison::GreaterOrEqual},
    {"≥", Comparison::GreaterOrEqual}, {"==", Comparison::Equal},      {"=", Comparison::Equal},
    {"<", Comparison::Less},           {">", Comparison::Greater},
};

// The parser builds a condition's key with this and test() builds the cell's; both must use the
// same case setting, or the bytes cannot be compared.
views::SortKey textKey(bool caseSensitive) { return {views::SortKeyKind::Text, caseSensitive}; }

// Turns a three-way order (negative, zero, positive) into the comparison's answer. Contains and
// StartsWith have no order and are settled in test() before this is called.
bool ordered(int order, Comparison comparison) {
  switch (comparison) {
    case Comparison::Equal:
      return order == 0;
    case Comparison::NotEqual:
      return order != 0;
    case Comparison::Less:
      return order < 0;
    case Comparison::LessOrEqual:
      return order <= 0;
    case Comparison::Greater:
      return order > 0;
    case Comparison::GreaterOrEqual:
      return order >= 0;
    default:
      return false;
  }
}

// Text and prefix are cut to the same byte length, so "contains" can only match at the start:
// "Iron" with "ir" compares "Ir" with "ir", which match when case does not count.
bool startsWith(std::string_view text, std::string_view prefix, bool caseSensitive) {
  if (text.size() < prefix.size()) return false;
  // A prefix is a match at the start: the search's own rule, on the front.
  return views::textContains(text.substr(0, prefix.size()), prefix, caseSensitive);
}

}  // namespace

// Serves one parse. The parse methods return the index of the node they built, or -1 on failure,
// and error_ stops the loops at each level. The reader keeps a view of the expression and columns_
// is a reference, so both must outlive the parser.
class FilterParser {
 public:
  FilterParser(std::string_view expression, const PageColumns& columns, const FilterOptions& options)
      : reader_(expression), columns_(columns), options_(options) {}

  FilterParse parse() {
    FilterParse result;
    result.filter.caseSensitive_ = options_.caseSensitive;
    if (reader_.atEnd()) return result;
    filter_ = &result.filter;
    const int root = parseOr();
    // parseOr stops at the first thing it cannot join on. In `a = 1 )` it returns after the 1, and
    // the ")" left over is the error.
    if (!error_ && !reader_.atEnd()) error_ = reader_.errorHere(EditErrorKind::UnexpectedText, reader_.nextPiece());
    if (error_) {
      result.filter = RowFilter();
      result.error = error_;
      return result;
    }
    result.filter.root_ = root;
    return result;
  }

 private:
  using Node = RowFilter::Node;

  // Children are added before their parent, so the root comes last. Indexes stay valid when the
  // vector grows, where pointers would not.
  int add(Node node) {
    filter_->nodes_.push_back(std::move(node));
    return static_cast<int>(filter_->nodes_.size()) - 1;
  }

  // The loosest level. With columns a, b and c, `a = 1 or b = 2 and c = 3` adds the conditions as
  // nodes 0, 1 and 2, then And(1, 2) as 3 and Or(0, 3) as 4, the root.
  int parseOr() {
    int left = parseAnd();
    while (!error_ && reader_.takeWord("or")) {
      const int right = parseAnd();
      // `right` may be -1 after an error; such a node does no harm because parse() then drops the
      // whole filter.
      left = add({Node::Kind::Or, left, right, {}});
    }
    return left;
  }

  int parseAnd() {
    int left = parsePrimary();
    while (!error_ && reader_.takeWord("and")) {
      const int right = parsePrimary();
      left = add({Node::Kind::And, left, right, {}});
    }
    return left;
  }

  int parsePrimary() {
    if (error_) return -1;
    if (reader_.atEnd()) {
      error_ = reader_.errorHere(EditErrorKind::ExpectedTitle);
      return -1;
    }
    const std::size_t open = reader_.offset();
    if (reader_.take('(')) {
      // The offset of "(" itself, past any blanks before it.
      const std::size_t at = reader_.text().find('(', open);
      // Each "(" is a level of recursion: a deep pile would end the program
      // on its stack instead of being refused.
      if (nesting_ == kMaxNesting) {
        error_ = reader_.errorAtOffset(EditErrorKind::NestedTooDeep, at);
        return -1;
      }
      ++nesting_;
      const int inner = parseOr();
      // Counts the parentheses open now, not all those seen: `(a = 1) or (b = 2)` never goes past
      // one level.
      --nesting_;
      // An error from inside is kept; otherwise the error points at the "(" left open, not at the
      // end of the text.
      if (!error_ && !reader_.take(')')) error_ = reader_.errorAtOffset(EditErrorKind::UnclosedParenthesis, at);
      return inner;
    }
    return parseCondition();
  }

  std::optional<Comparison> readComparison() {
    for (const OperatorSpelling& spelling : kSigns) {
      if (reader_.takeSign(spelling.sign)) return spelling.comparison;
    }
    if (reader_.takeWord("contains")) return Comparison::Contains;
    if (reader_.takeWord("starts")) {
      // "with" is optional, so the result is not looked at. To look for the word itself, write
      // `starts with with` or quote it.
      reader_.takeWord("with");
      return Comparison::StartsWith;
    }
    return std::nullopt;
  }

  int parseCondition() {
    const ExpressionReader::Title title = reader_.readTitle(columns_);
    if (title.error) {
      error_ = title.error;
      return -1;
    }
    const auto comparison = readComparison();
    if (!comparison) {
      error_ = reader_.errorHere(EditErrorKind::ExpectedOperator);
      return -1;
    }
    // A bare value ends at a blank or ")", which leaves a following `and`, `or` or parenthesis to
    // the callers.
    const ExpressionReader::Value value = reader_.readValue(true);
    if (value.error) {
      error_ = value.error;
      return -1;
    }
    RowFilter::Condition condition;
    condition.column = title.column->column;
    condition.comparison = *comparison;
    condition.text = value.text;
    const bool ordering = *comparison != Comparison::Contains && *comparison != Comparison::StartsWith;
    // `= ""` asks for empty cells, whatever the column holds.
    const bool emptyTest =
        value.text.empty() && (*comparison == Comparison::Equal || *comparison == Comparison::NotEqual);
    // Contains and StartsWith stay text tests on number columns too, so `contains 1` finds a cell
    // "10".
    if (title.column->number() && ordering && !emptyTest) {
      const auto number = readNumber(value.text);
      if (!number) {
        // The reader is already past the value, so the error takes the offset the value began at.
        error_ = reader_.errorAtOffset(EditErrorKind::NotANumber, value.offset, value.text);
        return -1;
      }
      condition.numeric = true;
      condition.number = *number;
    } else {
      condition.orderKey = views::sortValueOf(value.text, textKey(options_.caseSensitive)).bytes;
    }
    return add({Node::Kind::Condition, -1, -1, std::move(condition)});
  }

  ExpressionReader reader_;
  const PageColumns& columns_;
  FilterOptions options_;
  RowFilter* filter_ = nullptr;
  int nesting_ = 0;
  std::optional<EditError> error_;
};

FilterParse parseFilter(std::string_view expression, const PageColumns& columns, const FilterOptions& options) {
  return FilterParser(expression, columns, options).parse();
}

// An empty filter has root_ at -1; testing for no nodes first keeps evaluate from using it as an
// index.
bool RowFilter::matches(const views::Grid& grid, int row) const { return nodes_.empty() || evaluate(root_, grid, row); }

bool RowFilter::evaluate(int node, const views::Grid& grid, int row) const {
  const Node& n = nodes_[static_cast<std::size_t>(node)];
  switch (n.kind) {
    case Node::Kind::And:
      return evaluate(n.left, grid, row) && evaluate(n.right, grid, row);
    case Node::Kind::Or:
      return evaluate(n.left, grid, row) || evaluate(n.right, grid, row);
    case Node::Kind::Condition:
      break;
  }
  return test(n.condition, grid, row);
}

bool RowFilter::test(const Condition& condition, const views::Grid& grid, int row) const {
  const std::string& cell = grid.cell(row, condition.column);
  switch (condition.comparison) {
    case Comparison::Contains:
      return views::textContains(cell, condition.text, caseSensitive_);
    case Comparison::StartsWith:
      return startsWith(cell, condition.text, caseSensitive_);
    default:
      break;
  }
  if (condition.numeric) {
    const auto number = readNumber(cell);
    // A cell without a number is unequal to every number and in no order with it.
    if (!number) return condition.comparison == Comparison::NotEqual;
    // Compared as numbers, 9 comes before 10; as text "9" would come after "10".
    const int order = *number < condition.number ? -1 : (*number > condition.number ? 1 : 0);
    return ordered(order, condition.comparison);
  }
  const std::string key = views::sortValueOf(cell, textKey(caseSensitive_)).bytes;
  return ordered(key.compare(condition.orderKey), condition.comparison);
}

// Starts at 1 because row 0 holds the titles.
std::vector<int> matchingRows(const views::Grid& grid, const RowFilter& filter) {
  std::vector<int> rows;
  for (int r = 1; r < grid.rowCount(); ++r) {
    if (filter.matches(grid, r)) rows.push_back(r);
  }
  return rows;
}

}  // namespace edits
