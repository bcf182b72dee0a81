/*
 * Answers questions about save kinds from one constant table. Two lookups go from text to a kind,
 * by file extension or by short name; the getters go from a kind to its row through rowOf and fall
 * back to a neutral value when there is none. The path helpers only cut text, and extensionOf
 * keeps the dot that classifyKind compares.
 */
#include "container/save_kind.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace container {

namespace {

struct KindRow {
  SaveKind kind;
  std::string_view name;
  std::string_view extension;
  std::string_view filterLabel;
  // Empty for a kind without tables; locateTables refuses a save on that alone.
  std::optional<std::uint32_t> baseOffset;
};

// Matching order as the game's own tools check them.
constexpr std::array<KindRow, 9> kKinds{{
    {SaveKind::Iff, "Iff", ".iff", "", std::nullopt},
    {SaveKind::Roster, "Roster", ".ROS", "名单(*.ROS)", 0x0C},
    {SaveKind::Association, "Association", ".FXG", "王朝(*.FXG)", 0x1BE288},
    {SaveKind::MyPlayer, "MyPlayer", ".CMG", "我的球员(*.CMG)", 0x41C3D0},
    {SaveKind::Legend, "Legend", ".SMG", "传奇球员(*.SMG)", 0x1CD390},
    {SaveKind::RegularSeason, "RegularSeason", ".RFG", "常规赛(*.RFG)", 0x1BE288},
    {SaveKind::Playoffs, "Playoffs", ".PMG", "季后赛(*.PMG)", 0x61828},
    {SaveKind::Sro, "Sro", ".SRO", "", std::nullopt},
    {SaveKind::Lrf, "Lrf", ".LRF", "", std::nullopt},
}};

// None has no row and gives null, so callers must test the result before using it.
const KindRow* rowOf(SaveKind kind) {
  for (const auto& row : kKinds) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

}  // namespace

std::optional<SaveKind> classifyKind(std::string_view extension) {
  // Windows, where the game runs, takes "roster.ros" for "roster.ROS".
  const auto sameLetters = [](std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads b as far as a reaches.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             // tolower is undefined for negative values, which bytes of UTF-8 text are where char
             // is signed.
             return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
  };
  for (const auto& row : kKinds) {
    if (sameLetters(row.extension, extension)) return row.kind;
  }
  return std::nullopt;
}

std::string extensionOf(std::string_view path) {
  const auto dot = path.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string fileNameOf(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool hasTables(SaveKind kind) {
  const int k = static_cast<int>(kind);
  // Roster to Playoffs, the same six kinds that have a base offset in kKinds; keep the two in
  // step.
  return k >= 1 && k <= 6;
}

std::optional<std::uint32_t> baseOffset(SaveKind kind) {
  const KindRow* row = rowOf(kind);
  return row ? row->baseOffset : std::nullopt;
}

std::string_view kindName(SaveKind kind) {
  const KindRow* row = rowOf(kind);
  return row ? row->name : "None";
}

std::string_view kindExtension(SaveKind kind) {
  const KindRow* row = rowOf(kind);
  return row ? row->extension : "";
}

std::string_view kindFilterLabel(SaveKind kind) {
  const KindRow* row = rowOf(kind);
  return row ? row->filterLabel : "";
}

std::optional<SaveKind> kindFromShortName(std::string_view name) {
  if (!name.empty() && name.front() == '.') name.remove_prefix(1);
  for (const auto& row : kKinds) {
    // Letter case counts here, unlike in classifyKind: "ROS" and ".ROS" give Roster, "ros" gives
    // nothing.
    if (row.extension.substr(1) == name) return row.kind;
  }
  return std::nullopt;
}

}  // namespace container
