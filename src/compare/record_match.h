#pragma once
// Which record of one save is which record of another. By row, records
// pair by their record number ("序号"). By name, player records pair by
// first and last name (and birth date among players of the same name) and
// the league tables that have a key of their own pair by it, so that a
// save whose records were reordered or renumbered still lines up.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "views/grid.h"

namespace compare {

enum class Match { Row, Name };

// The columns that name a record of a page: `primary` pairs records,
// `tieBreak` separates records whose primary texts repeat; their titles and
// their grid columns, in the same order. Empty when the page has no key of
// its own (it then pairs by row).
struct RecordKey {
  std::vector<std::string_view> primary;
  std::vector<std::string_view> tieBreak;
  std::vector<int> primaryColumns;
  std::vector<int> tieColumns;
  bool empty() const { return primary.empty(); }
};
RecordKey recordKeyOf(int page);

// Grid rows of a pair; 0 where the record is only in the other save.
struct RowPair {
  int rowA = 0, rowB = 0;
  bool operator==(const RowPair&) const = default;
};

// Pairs the data rows of two grids of the same page: in the order of A,
// then the rows only in B in their order. Rows whose key repeats pair in
// the order they stand; the rest are left unpaired.
std::vector<RowPair> pairRows(int page, const views::Grid& a, const views::Grid& b, Match match);

// The key of a grid row as one text, for files that carry it: primary
// texts, then tie-break texts, each after a "|" but the first (an empty
// text too), with "|" and "\" escaped by a "\".
std::string keyText(const views::Grid& grid, int row, const RecordKey& key);

// The texts of a key text, one for each of the key's columns (primary, then
// tie-break); empty when it has more than the key. A key text written
// before an empty field kept its place, which left out the empty fields it
// began with, reads as it was meant.
std::vector<std::string> keyFields(const std::string& key, const RecordKey& recordKey);

// Finds records of a grid by record number or by a key text.
class RowLocator {
 public:
  RowLocator(int page, const views::Grid& grid);
  // The grid row of a record number, or 0.
  int byRecord(const std::string& record) const;
  // The grid row of the one record whose primary texts (and, when several
  // share them, tie-break texts) match the key text; 0 when none or when
  // the key cannot tell several apart. `repeated`: the name repeats where
  // the key comes from, so its tie-break texts must match even here, where
  // it may be unique (as pairRows pairs a name repeated on one side).
  int byKey(const std::string& key, bool repeated = false) const;
  // The primary texts of a key text as one text, the same for every key of
  // one name; empty when the key does not suit the page.
  std::string nameOfKey(const std::string& key) const;
  bool hasKey() const { return !key_.empty(); }

 private:
  const views::Grid& grid_;
  RecordKey key_;
  std::unordered_map<std::string, int> rowOfRecord_;
  std::unordered_map<std::string, std::vector<int>> rowsOfName_;
};

}  // namespace compare
