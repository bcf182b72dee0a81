/*
 * Supplies the check boxes a page's column filter offers, each with an object name, a text and the
 * range of columns it governs. The page is first mapped to its table, and the table picks one of
 * three sources: the player column groups, the hall of fame groups, or the fixed list in this
 * file. The first two carry real column ranges, while the fixed list gives empty ones.
 */
#include "shell/filter_groups.h"

#include <QCoreApplication>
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
  // Nine is the longest list, that of Teams. Shorter lists leave the remaining pointers null, and
  // locatedGroups stops at the first null; a longer list needs a larger array.
  std::array<const char*, 9> texts;
};

// QT_TRANSLATE_NOOP leaves the text as it is and only marks it for translation, so the source text
// can serve for the object name as well. The array's size has to follow the number of rows: spare
// entries would be zero-filled and could match a table by accident.
constexpr std::array<LocatedBoxes, 5> kLocatedBoxes{{
    {TableId::Arenas,
     {QT_TRANSLATE_NOOP("shell::Text", "名称"), QT_TRANSLATE_NOOP("shell::Text", "参数"),
      QT_TRANSLATE_NOOP("shell::Text", "外观")}},
    {TableId::Teams,
     {QT_TRANSLATE_NOOP("shell::Text", "名称"), QT_TRANSLATE_NOOP("shell::Text", "参数"),
      QT_TRANSLATE_NOOP("shell::Text", "相关"), QT_TRANSLATE_NOOP("shell::Text", "状态"),
      QT_TRANSLATE_NOOP("shell::Text", "阵容"), QT_TRANSLATE_NOOP("shell::Text", "轮转"),
      QT_TRANSLATE_NOOP("shell::Text", "员工"), QT_TRANSLATE_NOOP("shell::Text", "数据"),
      QT_TRANSLATE_NOOP("shell::Text", "纪录")}},
    {TableId::Staff,
     {QT_TRANSLATE_NOOP("shell::Text", "名称"), QT_TRANSLATE_NOOP("shell::Text", "基本"),
      QT_TRANSLATE_NOOP("shell::Text", "能力"), QT_TRANSLATE_NOOP("shell::Text", "状态"),
      QT_TRANSLATE_NOOP("shell::Text", "战术")}},
    {TableId::Jerseys,
     {QT_TRANSLATE_NOOP("shell::Text", "图案"), QT_TRANSLATE_NOOP("shell::Text", "名称"),
      QT_TRANSLATE_NOOP("shell::Text", "参数"), QT_TRANSLATE_NOOP("shell::Text", "颜色"),
      QT_TRANSLATE_NOOP("shell::Text", "自建球队颜色")}},
    {TableId::HeadShapes,
     {QT_TRANSLATE_NOOP("shell::Text", "头部"), QT_TRANSLATE_NOOP("shell::Text", "面部"),
      QT_TRANSLATE_NOOP("shell::Text", "嘴"), QT_TRANSLATE_NOOP("shell::Text", "耳"),
      QT_TRANSLATE_NOOP("shell::Text", "鼻"), QT_TRANSLATE_NOOP("shell::Text", "眼"),
      QT_TRANSLATE_NOOP("shell::Text", "未知")}},
}};

// Gives an empty list for a table that has no row in kLocatedBoxes.
std::vector<FilterGroup> locatedGroups(TableId table) {
  std::vector<FilterGroup> groups;
  for (const LocatedBoxes& boxes : kLocatedBoxes) {
    if (boxes.table != table) continue;
    const QString prefix = fromUtf8(container::infoOf(table).tab) + QLatin1Char('_');
    for (const char* text : boxes.texts) {
      if (text == nullptr) break;
      // First column and count are both 0, so FilterBox::apply loops over no column and ticking
      // such a box changes no width. The name has the tab in front because texts such as "名称"
      // occur in several tables.
      groups.push_back({prefix + QString::fromUtf8(text), QString::fromUtf8(text), 0, 0});
    }
  }
  return groups;
}

// The category goes into the box names only; the groups and their column ranges are the same for
// every category.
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
    // The source gives the last column inclusively, while FilterGroup takes a count, hence the +
    // 1: columns 4 to 9 make 9 - 4 + 1 = 6.
    groups.push_back(
        {fromUtf8(group.boxName), fromUtf8(group.text), group.firstColumn, group.lastColumn - group.firstColumn + 1});
  }
  return groups;
}

}  // namespace

std::vector<FilterGroup> filterGroupsOf(int page) {
  const TableId table = container::tableOfPage(page);
  // The category is asked for only after the table is known to be a player one. Tables matching
  // neither test fall through to the fixed list.
  if (container::isPlayerCategory(table)) return playerGroups(container::playerCategoryOf(table));
  if (table == TableId::HallOfFame) return hallOfFameGroups();
  return locatedGroups(table);
}

}  // namespace shell
