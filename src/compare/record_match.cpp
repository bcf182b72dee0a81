/*
 * Works out which record of one grid is which record of another, and finds a single record from
 * its number or key text. `recordKeyOf` turns a page into key titles and their grid columns, and
 * `pairRows` uses these to choose between `pairByKey` and `pairByRecord`. `joinCells` writes key
 * texts through `appendField` and `splitKey` reads them back, so both must agree on separator and
 * escape. Data rows start at 1, which leaves 0 free to mean "no row" in pairs and lookups.
 */
#include "compare/record_match.h"

#include <deque>
#include <unordered_map>

#include "container/table_directory.h"
#include "tables/titles.h"
#include "workbook/table_list.h"

namespace compare {

namespace {

using container::TableId;

// Grid column of each title of the page's table, in the order given.
std::vector<int> columnsOf(const tables::Table& table, const std::vector<std::string_view>& titles) {
  std::vector<int> columns;
  // A title the table lacks still takes a place, as -1, so the columns stay parallel to the
  // titles; `cellOf` then reads it as an empty text.
  for (std::string_view title : titles) columns.push_back(tables::columnTitled(table, title).value_or(-1));
  return columns;
}

// A cell of a key column; empty where the grid does not show the column (a
// page left undecoded).
std::string cellOf(const views::Grid& grid, int row, int column) {
  // Column 0 holds the record number and is no key column, so it is turned away together with -1.
  return column < 1 || column >= grid.columnCount() ? std::string() : grid.cell(row, column);
}

// One field of a key text. Every field after the first follows a "|",
// whatever its text, so that an empty field keeps its place: "" + "Nene"
// and "Nene" + "" are two keys, and "|" and "\" inside a name are escaped.
void appendField(std::string& key, std::size_t index, std::string_view text) {
  // For example, the fields "a|b" and "" become `a\|b|`: the inner bar is escaped, and the closing
  // bar marks the empty second field.
  if (index > 0) key += '|';
  for (char ch : text) {
    if (ch == '|' || ch == '\\') key += '\\';
    key += ch;
  }
}

// The cells of the given columns appended to a key that holds `index`
// fields already.
std::string joinCells(const views::Grid& grid, int row, const std::vector<int>& columns, std::string key = {},
                      std::size_t index = 0) {
  // `index` must match the fields already in `key`: with 0, the first text would be joined to the
  // last one without a "|".
  for (int c : columns) appendField(key, index++, cellOf(grid, row, c));
  return key;
}

// Undoes `appendField`: `a\|b|c` gives "a|b" and "c". An empty text gives one empty field, never
// none, and a lone "\" at the very end is kept as it is.
std::vector<std::string> splitKey(const std::string& key) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (key[i] == '\\' && i + 1 < key.size()) {
      fields.back() += key[++i];
    } else if (key[i] == '|') {
      fields.emplace_back();
    } else {
      fields.back() += key[i];
    }
  }
  return fields;
}

std::vector<RowPair> pairByRecord(const views::Grid& a, const views::Grid& b) {
  std::unordered_map<std::string, int> rowOfRecord;
  // Walks upwards so that the topmost row is written last and wins when a record number repeats.
  for (int r = b.rowCount() - 1; r >= 1; --r) rowOfRecord[b.cell(r, 0)] = r;
  std::vector<bool> used(static_cast<std::size_t>(b.rowCount()), false);
  std::vector<RowPair> pairs;
  for (int r = 1; r < a.rowCount(); ++r) {
    const auto found = rowOfRecord.find(a.cell(r, 0));
    int rowB = 0;
    // A row of B is given away once. If number 5 stands twice in A and at rows 3 and 8 of B, the
    // first A row takes 3, the second gets 0, and row 8 comes out as only in B.
    if (found != rowOfRecord.end() && !used[static_cast<std::size_t>(found->second)]) {
      rowB = found->second;
      used[static_cast<std::size_t>(rowB)] = true;
    }
    pairs.push_back({r, rowB});
  }
  for (int r = 1; r < b.rowCount(); ++r) {
    if (!used[static_cast<std::size_t>(r)]) pairs.push_back({0, r});
  }
  return pairs;
}

// A name found once on each side pairs at once, whatever its tie-break texts, so a corrected birth
// date does not split a player in two. Other names must agree in the tie-break as well.
std::vector<RowPair> pairByKey(const views::Grid& a, const views::Grid& b, const RecordKey& key) {
  const std::vector<int>& primary = key.primaryColumns;
  const std::vector<int>& tie = key.tieColumns;
  std::vector<std::string> namesA(static_cast<std::size_t>(a.rowCount())),
      namesB(static_cast<std::size_t>(b.rowCount()));
  std::unordered_map<std::string, std::vector<int>> groupA, groupB;
  for (int r = 1; r < a.rowCount(); ++r) {
    namesA[static_cast<std::size_t>(r)] = joinCells(a, r, primary);
    groupA[namesA[static_cast<std::size_t>(r)]].push_back(r);
  }
  for (int r = 1; r < b.rowCount(); ++r) {
    namesB[static_cast<std::size_t>(r)] = joinCells(b, r, primary);
    groupB[namesB[static_cast<std::size_t>(r)]].push_back(r);
  }
  // Records whose name repeats pair by name and tie-break, in the order
  // they stand.
  std::unordered_map<std::string, std::deque<int>> repeatedB;
  for (int r = 1; r < b.rowCount(); ++r) {
    const std::string& name = namesB[static_cast<std::size_t>(r)];
    const auto inA = groupA.find(name);
    // A repeat on one side is enough. If A holds a name twice, born 1980 and 1985, and B once,
    // born 1985, then the tie-break gives B's row to the second; otherwise the first could take
    // it.
    if (groupB[name].size() > 1 || (inA != groupA.end() && inA->second.size() > 1))
      repeatedB[joinCells(b, r, tie, name, primary.size())].push_back(r);
  }
  std::vector<bool> used(static_cast<std::size_t>(b.rowCount()), false);
  std::vector<RowPair> pairs;
  for (int r = 1; r < a.rowCount(); ++r) {
    const std::string& name = namesA[static_cast<std::size_t>(r)];
    const auto inB = groupB.find(name);
    int rowB = 0;
    if (inB != groupB.end() && inB->second.size() == 1 && groupA[name].size() == 1) {
      rowB = inB->second.front();
    } else if (auto found = repeatedB.find(joinCells(a, r, tie, name, primary.size()));
               found != repeatedB.end() && !found->second.empty()) {
      // Taking the row off the queue keeps pairs one to one: of three equal keys in A against two
      // in B, the third stays unpaired.
      rowB = found->second.front();
      found->second.pop_front();
    }
    if (rowB > 0) used[static_cast<std::size_t>(rowB)] = true;
    pairs.push_back({r, rowB});
  }
  for (int r = 1; r < b.rowCount(); ++r) {
    if (!used[static_cast<std::size_t>(r)]) pairs.push_back({0, r});
  }
  return pairs;
}

// Gives titles only; `recordKeyOf` adds the columns. The views point at string literals, so a key
// can be copied and kept freely. The empty key of the default case makes `pairRows` use record
// numbers even under `Match::Name`.
RecordKey keyTitlesOf(int page) {
  const TableId id = container::tableOfPage(page);
  if (page >= 1 && page <= container::kPageCount && container::isPlayerCategory(id))
    return {{"姓", "名"}, {"出生年", "出生月", "出生日"}, {}, {}};
  switch (id) {
    case TableId::HallOfFame:
      return {{"姓", "名"}, {"退役年份"}, {}, {}};
    case TableId::Colleges:
      return {{"名称"}, {}, {}, {}};
    case TableId::FirstNames:
    case TableId::LastNames:
      return {{"姓名"}, {}, {}, {}};
    case TableId::TeamRecords:
      return {{"主队", "客队"}, {}, {}, {}};
    default:
      return {};
  }
}

}  // namespace

RecordKey recordKeyOf(int page) {
  RecordKey key = keyTitlesOf(page);
  if (const tables::Table* table = workbook::tableOfPage(page); table && !key.empty()) {
    key.primaryColumns = columnsOf(*table, key.primary);
    key.tieColumns = columnsOf(*table, key.tieBreak);
  }
  return key;
}

std::vector<RowPair> pairRows(int page, const views::Grid& a, const views::Grid& b, Match match) {
  const RecordKey key = recordKeyOf(page);
  if (match == Match::Name && !key.empty()) return pairByKey(a, b, key);
  return pairByRecord(a, b);
}

// The inner call writes the primary fields and the outer one continues after them, as in
// `A|B|1980|1|2`. Tie-break texts are included even where the name is unique.
std::string keyText(const views::Grid& grid, int row, const RecordKey& key) {
  return joinCells(grid, row, key.tieColumns, joinCells(grid, row, key.primaryColumns), key.primaryColumns.size());
}

// Keeps a reference to the grid, which must outlive the locator, and indexes it once: later
// changes to names or numbers do not reach the maps.
RowLocator::RowLocator(int page, const views::Grid& grid) : grid_(grid), key_(recordKeyOf(page)) {
  for (int r = grid.rowCount() - 1; r >= 1; --r) rowOfRecord_[grid.cell(r, 0)] = r;
  if (key_.empty()) return;
  for (int r = 1; r < grid.rowCount(); ++r) rowsOfName_[joinCells(grid, r, key_.primaryColumns)].push_back(r);
}

int RowLocator::byRecord(const std::string& record) const {
  const auto found = rowOfRecord_.find(record);
  return found == rowOfRecord_.end() ? 0 : found->second;
}

std::vector<std::string> keyFields(const std::string& key, const RecordKey& recordKey) {
  std::vector<std::string> fields = splitKey(key);
  const std::size_t wanted = recordKey.primaryColumns.size() + recordKey.tieColumns.size();
  // Keys written before every field had its place left out the empty
  // fields they began with (a player without a family name); no key of
  // today is shorter than the page's key, so the missing ones are those.
  if (fields.size() < wanted) fields.insert(fields.begin(), wanted - fields.size(), std::string());
  // More fields than columns cannot belong to this key; the empty result tells `nameOfKey` and
  // `byKey` to give up.
  if (fields.size() > wanted) fields.clear();
  return fields;
}

std::string RowLocator::nameOfKey(const std::string& key) const {
  if (key_.empty()) return {};
  const std::vector<std::string> fields = keyFields(key, key_);
  if (fields.empty()) return {};
  std::string name;
  // Escapes the fields again exactly as `joinCells` did for `rowsOfName_`, so the result can be
  // looked up there, even for a key whose leading fields had to be filled in.
  for (std::size_t i = 0; i < key_.primaryColumns.size(); ++i) appendField(name, i, fields[i]);
  return name;
}

int RowLocator::byKey(const std::string& key, bool repeated) const {
  if (key_.empty()) return 0;
  const std::vector<std::string> fields = keyFields(key, key_);
  if (fields.empty()) return 0;
  const auto named = rowsOfName_.find(nameOfKey(key));
  if (named == rowsOfName_.end()) return 0;
  if (named->second.size() == 1 && !repeated) return named->second.front();
  int found = 0;
  for (int r : named->second) {
    bool same = true;
    for (std::size_t i = 0; same && i < key_.tieColumns.size(); ++i) {
      // A tie-break column the table lacks (-1) can confirm nothing, so it counts as a mismatch
      // rather than as an empty text.
      same = key_.tieColumns[i] >= 0 && cellOf(grid_, r, key_.tieColumns[i]) == fields[key_.primaryColumns.size() + i];
    }
    if (!same) continue;
    // A second match makes the key ambiguous, and no row is better than a guessed one. Without
    // tie-break columns, any two rows sharing the name end here.
    if (found) return 0;
    found = r;
  }
  return found;
}

}  // namespace compare
