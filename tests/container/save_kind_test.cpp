/*
 * Checks how a path leads to a save kind and what follows from the kind: its base offset, whether
 * it has tables, and its label. The extension is cut from the path first and then compared, so
 * both steps are tested together on whole paths. Kinds without tables have no base offset.
 */
#include "container/save_kind.h"

#include <gtest/gtest.h>

namespace container {
namespace {

// The comparison ignores letter case but otherwise needs the whole extension: a trailing space or
// a digit 0 in place of the letter O gives no kind. In "/home/a.ROS/roster" the last dot is in the
// folder name, so what follows it is "ROS/roster", which matches nothing.
TEST(classifyKind, ComparesExtensionsInAnyLetterCase) {
  const std::vector<std::pair<std::string, std::optional<SaveKind>>> cases{
      {"ROSTER.ROS", SaveKind::Roster},
      {"roster.ros", SaveKind::Roster},
      {"A.Ros", SaveKind::Roster},
      {"a.pmG", SaveKind::Playoffs},
      {"x.FXG", SaveKind::Association},
      {"x.CMG", SaveKind::MyPlayer},
      {"x.SMG", SaveKind::Legend},
      {"x.RFG", SaveKind::RegularSeason},
      {"x.PMG", SaveKind::Playoffs},
      {"x.SRO", SaveKind::Sro},
      {"x.LRF", SaveKind::Lrf},
      {"A.iff", SaveKind::Iff},
      {"A.IFF", SaveKind::Iff},
      {"x.R0S", std::nullopt},
      {"no_extension", std::nullopt},
      {"x.ROS ", std::nullopt},
      {"x.", std::nullopt},
      // Only the last dot of the whole path counts, also in folder names.
      {"C:\\saves.v2\\Roster.ROS", SaveKind::Roster},
      {"/home/a.ROS/roster", std::nullopt},
      {"C:\\a.ROS\\file.txt", std::nullopt},
      {"archive.ROS.bak", std::nullopt},
  };
  for (const auto& [path, kind] : cases) {
    EXPECT_EQ(classifyKind(extensionOf(path)), kind) << path;
  }
}

TEST(classifyKind, NamesAndBaseOffsets) {
  // Backslash and slash both separate folders, whichever system the test runs on.
  EXPECT_EQ(fileNameOf("C:\\saves.v2\\Roster.ROS"), "Roster.ROS");
  EXPECT_EQ(fileNameOf("/a/b/Roster.ROS"), "Roster.ROS");
  EXPECT_EQ(baseOffset(SaveKind::Roster), 0x0Cu);
  EXPECT_EQ(baseOffset(SaveKind::Association), 0x1BE288u);
  // Two kinds share one base, so an offset alone does not tell which kind a file is.
  EXPECT_EQ(baseOffset(SaveKind::RegularSeason), baseOffset(SaveKind::Association));
  EXPECT_EQ(baseOffset(SaveKind::MyPlayer), 0x41C3D0u);
  EXPECT_EQ(baseOffset(SaveKind::Legend), 0x1CD390u);
  EXPECT_EQ(baseOffset(SaveKind::Playoffs), 0x61828u);
  for (SaveKind kind : {SaveKind::None, SaveKind::Sro, SaveKind::Lrf, SaveKind::Iff}) {
    EXPECT_FALSE(baseOffset(kind)) << static_cast<int>(kind);
    EXPECT_FALSE(hasTables(kind));
  }
  EXPECT_EQ(kindFilterLabel(SaveKind::Playoffs), "季后赛(*.PMG)");
  EXPECT_EQ(kindFromShortName("PMG"), SaveKind::Playoffs);
  // Short names match in capitals only, unlike extensions.
  EXPECT_EQ(kindFromShortName("pmg"), std::nullopt);
}

}  // namespace
}  // namespace container
