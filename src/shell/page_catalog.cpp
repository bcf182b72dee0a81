/*
 * Answers questions about a page from its 1-based number: the fixed entry from a table here, the
 * tab text by way of the table directory.
 */
#include "shell/page_catalog.h"

#include <array>

#include "container/table_directory.h"
#include "shell/core_texts.h"

namespace shell {

namespace {

// pageAt() finds an entry by position and not by its page field, so page n must stand at index n -
// 1.
constexpr std::array<PageEntry, container::kPageCount> kPages{{
    {1, "球员1表格", true},        {2, "球员2表格", true},      {3, "球员3表格", true},      {4, "球员4表格", true},
    {5, "球员5表格", true},        {6, "球员6表格", true},      {7, "球馆表格", true},       {8, "球队表格", true},
    {9, "大学表格", false},        {10, "赛程1表格", false},    {11, "赛程2表格", false},    {12, "赛程3表格", false},
    {13, "赛程4表格", false},      {14, "赛程5表格", false},    {15, "员工表格", true},      {16, "战术表格", false},
    {17, "球员数据表格", false},   {18, "球队数据表格", false}, {19, "名表格", false},       {20, "姓表格", false},
    {21, "球衣表格", true},        {22, "头型表格", true},      {23, "强制阵容表格", false}, {24, "纪录表格", false},
    {25, "奖项表格", false},       {26, "选秀计划表格", false}, {27, "队间战绩表格", false}, {28, "名人堂表格", true},
    {29, "季后赛对战表格", false},
}};

}  // namespace

// Page 0 becomes a huge index after the cast, so at() throws std::out_of_range for it just as for
// a page past the end.
const PageEntry& pageAt(int page) { return kPages.at(static_cast<std::size_t>(page - 1)); }

QString tabTextOf(int page) {
  const auto tab = container::infoOf(container::tableOfPage(page)).tab;
  return QString::fromUtf8(tab.data(), static_cast<qsizetype>(tab.size()));
}

QString tabCaptionOf(int page) {
  const auto tab = tables::tabOf(container::infoOf(container::tableOfPage(page)), titleLanguage());
  return QString::fromUtf8(tab.data(), static_cast<qsizetype>(tab.size()));
}

// Built on tabTextOf() and not on the caption, so the object name stays the same in every
// interface language.
QString filterBoxNameOf(int page) { return tabTextOf(page) + QStringLiteral("_列筛选分组框"); }

}  // namespace shell
