/*
 * Maps a 1-based page number to the names of its tab, grid, filter box and check boxes. Object
 * names are built from the Chinese tab text and fixed lists, so they stay the same when the
 * interface language changes; only tabCaptionOf follows that language.
 */
#include "shell/texts/page_catalog.h"

#include <array>
#include <string_view>

#include "container/table_directory.h"
#include "shell/texts/core_texts.h"
#include "workbook/table_list.h"

namespace shell {

namespace {

// Looked up by position, not by the page field, so entry n must stay in place n. An entry left out
// at the end would compile but hold page 0 and a null grid name.
constexpr std::array<PageEntry, container::kPageCount> kPages{{
    {1, "球员1表格"},     {2, "球员2表格"},     {3, "球员3表格"},     {4, "球员4表格"},       {5, "球员5表格"},
    {6, "球员6表格"},     {7, "球馆表格"},      {8, "球队表格"},      {9, "大学表格"},        {10, "赛程1表格"},
    {11, "赛程2表格"},    {12, "赛程3表格"},    {13, "赛程4表格"},    {14, "赛程5表格"},      {15, "员工表格"},
    {16, "战术表格"},     {17, "球员数据表格"}, {18, "球队数据表格"}, {19, "名表格"},         {20, "姓表格"},
    {21, "球衣表格"},     {22, "头型表格"},     {23, "强制阵容表格"}, {24, "纪录表格"},       {25, "奖项表格"},
    {26, "选秀计划表格"}, {27, "队间战绩表格"}, {28, "名人堂表格"},   {29, "季后赛对战表格"},
}};

// The check boxes whose names are not "<tab>_<caption>": on the player
// pages "球员<category>_" and on the hall of fame's "名人堂_", followed by
// these, group by group.
constexpr std::array<const char*, 13> kPlayerBoxNames{"名称", "信息", "外表", "状态", "数据", "技术", "能力",
                                                      "倾向", "热点", "热区", "动作", "合同", "护具"};
constexpr std::array<const char*, 5> kHallOfFameBoxNames{"名称", "基本", "数据", "荣誉", "其他"};

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Page 1 is kPages[0]. Page 0 or a page past the last makes at() throw std::out_of_range.
const PageEntry& pageAt(int page) { return kPages.at(static_cast<std::size_t>(page - 1)); }

QString tabTextOf(int page) { return fromUtf8(container::infoOf(container::tableOfPage(page)).tab); }

QString tabCaptionOf(int page) {
  return fromUtf8(tables::tabOf(container::infoOf(container::tableOfPage(page)), titleLanguage()));
}

QString filterBoxNameOf(int page) { return tabTextOf(page) + QStringLiteral("_列筛选分组框"); }

QString groupBoxNameOf(int page, int group) {
  const tables::Table* table = workbook::tableOfPage(page);
  // A page without a table or a group outside its list gives an empty name.
  if (!table || group < 0 || static_cast<std::size_t>(group) >= table->columnGroups.size()) return {};
  const auto index = static_cast<std::size_t>(group);
  // Group 6 of player category 3 takes the seventh name and gives "球员3_能力". The name lists must
  // keep step with the tables' groups: a fourteenth player group would make at() throw.
  if (container::isPlayerCategory(table->id)) {
    return QStringLiteral("球员%1_%2")
        .arg(container::playerCategoryOf(table->id))
        .arg(QString::fromUtf8(kPlayerBoxNames.at(index)));
  }
  // The other pages use the table's own group caption untranslated, with the tab text in front.
  const QString prefix = tabTextOf(page) + QLatin1Char('_');
  if (table->id == container::TableId::HallOfFame) return prefix + QString::fromUtf8(kHallOfFameBoxNames.at(index));
  return prefix + fromUtf8(table->columnGroups[index].caption);
}

}  // namespace shell
