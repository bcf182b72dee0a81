#include "shell/filter_groups.h"

#include <array>
#include <string_view>

#include "container/table_directory.h"
#include "league/hall_of_fame.h"
#include "players/player_columns.h"

namespace shell {

namespace {

using container::TableId;

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The boxes of the tables that are shown without a decoder: their grids keep
// fixed untitled columns, so the boxes are there for the frame only.
struct LocatedBoxes {
  TableId table;
  std::array<const char*, 9> texts;
};

constexpr std::array<LocatedBoxes, 5> kLocatedBoxes{{
    {TableId::Arenas, {"名称", "参数", "外观"}},
    {TableId::Teams, {"名称", "参数", "相关", "状态", "阵容", "轮转", "员工", "数据", "纪录"}},
    {TableId::Staff, {"名称", "基本", "能力", "状态", "战术"}},
    {TableId::Jerseys, {"图案", "名称", "参数", "颜色", "自建球队颜色"}},
    {TableId::HeadShapes, {"头部", "面部", "嘴", "耳", "鼻", "眼", "未知"}},
}};

std::vector<FilterGroup> locatedGroups(TableId table) {
  std::vector<FilterGroup> groups;
  for (const LocatedBoxes& boxes : kLocatedBoxes) {
    if (boxes.table != table) continue;
    const QString prefix = fromUtf8(container::infoOf(table).tab) + QLatin1Char('_');
    for (const char* text : boxes.texts) {
      if (text == nullptr) break;
      groups.push_back({prefix + QString::fromUtf8(text), QString::fromUtf8(text), 0, 0});
    }
  }
  return groups;
}

std::vector<FilterGroup> playerGroups(int category) {
  std::vector<FilterGroup> groups;
  for (const players::ColumnGroup& group : players::playerColumnGroups()) {
    groups.push_back({QString::fromStdString(players::playerFilterBoxName(category, group.number)),
                      fromUtf8(group.name), group.firstColumn, group.count});
  }
  return groups;
}

std::vector<FilterGroup> hallOfFameGroups() {
  std::vector<FilterGroup> groups;
  for (const league::HallOfFameGroup& group : league::hallOfFameGroups()) {
    groups.push_back(
        {fromUtf8(group.boxName), fromUtf8(group.text), group.firstColumn, group.lastColumn - group.firstColumn + 1});
  }
  return groups;
}

}  // namespace

std::vector<FilterGroup> filterGroupsOf(int page) {
  const TableId table = container::tableOfPage(page);
  if (container::isPlayerCategory(table)) return playerGroups(container::playerCategoryOf(table));
  if (table == TableId::HallOfFame) return hallOfFameGroups();
  return locatedGroups(table);
}

}  // namespace shell
