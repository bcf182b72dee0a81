#pragma once
// Save kinds, chosen by the file extension in any letter case, and the base
// offset of each kind's table header.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace container {

enum class SaveKind : int {
  None = 0,
  Roster = 1,
  Association = 2,
  MyPlayer = 3,
  Legend = 4,
  RegularSeason = 5,
  Playoffs = 6,
  Sro = 7,
  Lrf = 8,
  Iff = 9,
};

// The kind for an extension (dot included, any letter case), or nothing
// when none matches.
std::optional<SaveKind> classifyKind(std::string_view extension);

// The extension of a path: from its last "." to the end, dot included
// (empty when the path has no "."). Folder names may contain dots; only the
// last one counts.
std::string extensionOf(std::string_view path);
// The text after the last "\" or "/" of a path.
std::string fileNameOf(std::string_view path);

bool hasTables(SaveKind kind);
// Header base offset of a kind with tables; nothing for the others.
std::optional<std::uint32_t> baseOffset(SaveKind kind);
std::string_view kindName(SaveKind kind);         // "Roster", ...
std::string_view kindExtension(SaveKind kind);    // ".ROS", ...
std::string_view kindFilterLabel(SaveKind kind);  // "名单(*.ROS)", ... (empty for 7-9)
// Accepts "ROS", ".ROS", ... (as on the command line).
std::optional<SaveKind> kindFromShortName(std::string_view name);

}  // namespace container
