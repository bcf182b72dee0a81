#include "players/player_card_facts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "players/player_columns.h"

namespace players {
namespace {

// A group that names a tendency or a hot spot, or counts a rating twice,
// would draw a radar that says something else than its name.
TEST(PlayerCardFacts, EachRatingGroupHoldsDistinctRatings) {
  std::set<int> seen;
  for (const RatingGroup& group : ratingGroups()) {
    EXPECT_FALSE(group.columns.empty()) << group.name.english;
    for (int column : group.columns) {
      EXPECT_TRUE(isRatingColumn(column)) << group.name.english << " " << column;
      EXPECT_EQ(playerColumn(column).kind, tables::FieldKind::Rating) << column;
      EXPECT_TRUE(seen.insert(column).second) << "column " << column << " in two groups";
    }
  }
}

// The ratings each ability is the mean of, by title: a group that took its
// neighbour's column would still hold distinct ratings.
TEST(PlayerCardFacts, EachRatingGroupHoldsTheRatingsItsNameSays) {
  struct Group {
    std::string_view chinese, english;
    std::vector<std::string_view> titles;
  };
  const std::vector<Group> expected = {
      {"投篮", "Shooting", {"技.中距离投篮", "技.三分投篮", "技.罚球", "技.近距离投篮", "技.干扰下投篮"}},
      {"内线得分", "Inside scoring", {"技.内线投篮", "技.禁区投篮", "技.上篮", "技.扣篮", "技.原地扣篮"}},
      {"组织", "Playmaking", {"技.非惯用手运球", "技.护球", "技.传球", "技.接球", "技.进攻意识"}},
      {"防守", "Defence", {"技.逼抢能力", "技.低位防守", "技.盖帽", "技.抢断", "技.防守意识", "技.有球防守"}},
      {"篮板", "Rebounding", {"技.进攻篮板", "技.防守篮板"}},
      {"身体", "Athleticism", {"技.速度", "技.耐力", "技.弹跳", "技.灵活性", "技.力量"}},
  };
  const auto groups = ratingGroups();
  ASSERT_EQ(groups.size(), expected.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].name.chinese, expected[g].chinese);
    EXPECT_EQ(groups[g].name.english, expected[g].english);
    std::vector<std::string_view> titles;
    for (int column : groups[g].columns) titles.push_back(playerColumn(column).title);
    EXPECT_EQ(titles, expected[g].titles) << expected[g].english;
  }
}

// Each hot spot has one place, inside the half court, and no two spots
// overlap where the card draws them (circles of 2 feet).
TEST(PlayerCardFacts, HotSpotPlacesCoverEverySpotOnceWithinTheHalfCourt) {
  std::set<int> columns;
  const auto places = hotSpotPlaces();
  for (const CourtPlace& place : places) {
    EXPECT_GE(place.column, kFirstHotSpotColumn);
    EXPECT_LT(place.column, kFirstHotSpotColumn + kHotSpotCount);
    EXPECT_EQ(std::string(playerColumn(place.column).title).rfind("热.", 0), 0u) << place.column;
    EXPECT_TRUE(columns.insert(place.column).second) << place.column;
    EXPECT_LE(std::abs(place.x), court::kWidth / 2 - 2);
    EXPECT_GE(place.y, 2.0);
    EXPECT_LE(place.y, court::kDepth - 2);
  }
  EXPECT_EQ(columns.size(), static_cast<std::size_t>(kHotSpotCount));
  for (std::size_t i = 0; i < places.size(); ++i) {
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      EXPECT_GE(std::hypot(places[i].x - places[j].x, places[i].y - places[j].y), 4.0)
          << places[i].column << " and " << places[j].column;
    }
  }
}

// Left and right spots mirror each other, as their titles say.
TEST(PlayerCardFacts, SpotsTitledLeftLieLeftOfTheBasket) {
  for (const CourtPlace& place : hotSpotPlaces()) {
    const std::string title(playerColumn(place.column).title);
    if (title.find("左") != std::string::npos) {
      EXPECT_LT(place.x, 0) << title;
    }
    if (title.find("右") != std::string::npos) {
      EXPECT_GT(place.x, 0) << title;
    }
    if (title.find("中央") != std::string::npos) {
      EXPECT_EQ(place.x, 0) << title;
    }
  }
}

TEST(PlayerCardFacts, AnAgeCountsWholeYearsAndRefusesImpossibleOnes) {
  struct Case {
    Day birth, on;
    std::optional<int> age;
  };
  const Case cases[] = {
      {{1984, 6, 12}, {2011, 10, 25}, 27},
      {{1984, 10, 26}, {2011, 10, 25}, 26},  // the day before the birthday
      {{1984, 10, 25}, {2011, 10, 25}, 27},  // on it
      {{2012, 1, 1}, {2011, 10, 25}, std::nullopt},
      {{1900, 1, 1}, {2011, 10, 25}, std::nullopt},
      {{1911, 10, 26}, {2011, 10, 25}, 99},  // the oldest a player can be
      {{1911, 10, 25}, {2011, 10, 25}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ageOn(c.birth, c.on), c.age) << c.birth.year << "-" << c.birth.month;
}

TEST(PlayerCardFacts, PositionWordsStopAtTheirLastCode) {
  ASSERT_NE(positionName(0), nullptr);
  EXPECT_EQ(positionName(4)->chinese, "中锋");
  EXPECT_EQ(positionName(5)->english, "None");
  EXPECT_EQ(positionName(6), nullptr);
  EXPECT_EQ(positionName(-1), nullptr);
  EXPECT_EQ(handName(2), nullptr);
}

TEST(PlayerCardFacts, PositionAndHandWordsInBothLanguages) {
  struct Words {
    const TwoLanguageName* name;
    std::string_view chinese, english;
  };
  for (const Words& w :
       {Words{positionName(0), "控球后卫", "Point guard"}, Words{positionName(1), "得分后卫", "Shooting guard"},
        Words{positionName(2), "小前锋", "Small forward"}, Words{positionName(3), "大前锋", "Power forward"},
        Words{positionName(5), "无", "None"}, Words{handName(0), "右手", "Right"},
        Words{handName(1), "左手", "Left"}}) {
    ASSERT_NE(w.name, nullptr) << w.english;
    EXPECT_EQ(w.name->chinese, w.chinese);
    EXPECT_EQ(w.name->english, w.english);
    EXPECT_EQ(w.name->in(tables::TitleLanguage::English), w.english);
    EXPECT_EQ(w.name->in(tables::TitleLanguage::Chinese), w.chinese);
  }
  EXPECT_EQ(handName(-1), nullptr);
}

}  // namespace
}  // namespace players
