#include "compare/record_match.h"

#include <deque>
#include <unordered_map>

#include "container/table_directory.h"

namespace compare {

namespace {

using container::TableId;

// Grid column of each title, in the order given; -1 for a title the grid
// does not show.
std::vector<int> columnsOf(const views::Grid& grid, const std::vector<std::string_view>& titles) {
  std::vector<int> columns;
  for (std::string_view title : titles) {
    int found = -1;
    for (int c = 1; c < grid.columnCount() && found < 0; ++c) {
      if (grid.cell(0, c) == title) found = c;
    }
    columns.push_back(found);
  }
  return columns;
}

void appendField(std::string& key, std::string_view text) {
  if (!key.empty()) key += '|';
  for (char ch : text) {
    if (ch == '|' || ch == '\\') key += '\\';
    key += ch;
  }
}

std::string joinCells(const views::Grid& grid, int row, const std::vector<int>& columns, std::string key = {}) {
  for (int c : columns) appendField(key, c < 0 ? std::string_view() : std::string_view(grid.cell(row, c)));
  return key;
}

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
  for (int r = b.rowCount() - 1; r >= 1; --r) rowOfRecord[b.cell(r, 0)] = r;
  std::vector<bool> used(static_cast<std::size_t>(b.rowCount()), false);
  std::vector<RowPair> pairs;
  for (int r = 1; r < a.rowCount(); ++r) {
    const auto found = rowOfRecord.find(a.cell(r, 0));
    int rowB = 0;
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

std::vector<RowPair> pairByKey(const views::Grid& a, const views::Grid& b, const RecordKey& key) {
  const std::vector<int> primaryA = columnsOf(a, key.primary), tieA = columnsOf(a, key.tieBreak);
  const std::vector<int> primaryB = columnsOf(b, key.primary), tieB = columnsOf(b, key.tieBreak);
  std::vector<std::string> namesA(static_cast<std::size_t>(a.rowCount())),
      namesB(static_cast<std::size_t>(b.rowCount()));
  std::unordered_map<std::string, std::vector<int>> groupA, groupB;
  for (int r = 1; r < a.rowCount(); ++r) {
    namesA[static_cast<std::size_t>(r)] = joinCells(a, r, primaryA);
    groupA[namesA[static_cast<std::size_t>(r)]].push_back(r);
  }
  for (int r = 1; r < b.rowCount(); ++r) {
    namesB[static_cast<std::size_t>(r)] = joinCells(b, r, primaryB);
    groupB[namesB[static_cast<std::size_t>(r)]].push_back(r);
  }
  // Records whose name repeats pair by name and tie-break, in the order
  // they stand.
  std::unordered_map<std::string, std::deque<int>> repeatedB;
  for (int r = 1; r < b.rowCount(); ++r) {
    const std::string& name = namesB[static_cast<std::size_t>(r)];
    const auto inA = groupA.find(name);
    if (groupB[name].size() > 1 || (inA != groupA.end() && inA->second.size() > 1))
      repeatedB[joinCells(b, r, tieB, name)].push_back(r);
  }
  std::vector<bool> used(static_cast<std::size_t>(b.rowCount()), false);
  std::vector<RowPair> pairs;
  for (int r = 1; r < a.rowCount(); ++r) {
    const std::string& name = namesA[static_cast<std::size_t>(r)];
    const auto inB = groupB.find(name);
    int rowB = 0;
    if (inB != groupB.end() && inB->second.size() == 1 && groupA[name].size() == 1) {
      rowB = inB->second.front();
    } else if (auto found = repeatedB.find(joinCells(a, r, tieA, name));
               found != repeatedB.end() && !found->second.empty()) {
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

}  // namespace

RecordKey recordKeyOf(int page) {
  const TableId id = container::tableOfPage(page);
  if (page >= 1 && page <= container::kPageCount && container::isPlayerCategory(id))
    return {{"姓", "名"}, {"出生年", "出生月", "出生日"}};
  switch (id) {
    case TableId::HallOfFame:
      return {{"姓", "名"}, {"退役年份"}};
    case TableId::Colleges:
      return {{"名称"}, {}};
    case TableId::FirstNames:
    case TableId::LastNames:
      return {{"姓名"}, {}};
    case TableId::TeamRecords:
      return {{"主队", "客队"}, {}};
    default:
      return {};
  }
}

std::vector<RowPair> pairRows(int page, const views::Grid& a, const views::Grid& b, Match match) {
  const RecordKey key = recordKeyOf(page);
  if (match == Match::Name && !key.empty()) return pairByKey(a, b, key);
  return pairByRecord(a, b);
}

std::string keyText(const views::Grid& grid, int row, const RecordKey& key) {
  return joinCells(grid, row, columnsOf(grid, key.tieBreak), joinCells(grid, row, columnsOf(grid, key.primary)));
}

RowLocator::RowLocator(int page, const views::Grid& grid)
    : grid_(grid),
      key_(recordKeyOf(page)),
      primaryColumns_(columnsOf(grid, key_.primary)),
      tieColumns_(columnsOf(grid, key_.tieBreak)) {
  for (int r = grid.rowCount() - 1; r >= 1; --r) rowOfRecord_[grid.cell(r, 0)] = r;
  if (key_.empty()) return;
  for (int r = 1; r < grid.rowCount(); ++r) rowsOfName_[joinCells(grid, r, primaryColumns_)].push_back(r);
}

int RowLocator::byRecord(const std::string& record) const {
  const auto found = rowOfRecord_.find(record);
  return found == rowOfRecord_.end() ? 0 : found->second;
}

int RowLocator::byKey(const std::string& key) const {
  if (key_.empty()) return 0;
  const std::vector<std::string> fields = splitKey(key);
  if (fields.size() < primaryColumns_.size()) return 0;
  std::string name;
  for (std::size_t i = 0; i < primaryColumns_.size(); ++i) appendField(name, fields[i]);
  const auto named = rowsOfName_.find(name);
  if (named == rowsOfName_.end()) return 0;
  if (named->second.size() == 1) return named->second.front();
  int found = 0;
  for (int r : named->second) {
    bool same = fields.size() == primaryColumns_.size() + tieColumns_.size();
    for (std::size_t i = 0; same && i < tieColumns_.size(); ++i) {
      same = tieColumns_[i] >= 0 && grid_.cell(r, tieColumns_[i]) == fields[primaryColumns_.size() + i];
    }
    if (!same) continue;
    if (found) return 0;
    found = r;
  }
  return found;
}

}  // namespace compare
