#pragma once
// What a one-player view needs to know about the record beyond its columns:
// which columns make up the head of the card, the ratings and their scale,
// how the ratings group into a few abilities a player recognises, where on
// a half court each hot spot lies, and the words for the coded values of
// the head. Names come in both interface languages, as column titles do.
#include <optional>
#include <span>
#include <string_view>

#include "tables/titles.h"

namespace players {

// Columns the head of a player card shows.
namespace head {
inline constexpr int kFamilyName = 1;
inline constexpr int kGivenName = 2;
inline constexpr int kNickname = 3;
inline constexpr int kPlayerId = 7;
inline constexpr int kPosition = 9;
inline constexpr int kSecondPosition = 10;
inline constexpr int kHeight = 17;
inline constexpr int kWeight = 18;
inline constexpr int kBirthYear = 19;
inline constexpr int kBirthMonth = 20;
inline constexpr int kBirthDay = 21;
inline constexpr int kHand = 22;
inline constexpr int kCollege = 24;
inline constexpr int kJerseyNumber = 58;
inline constexpr int kFreeAgent = 59;
inline constexpr int kTeam = 60;
}  // namespace head

// The 35 ratings ("技.*"), stored as one byte and shown on 25 to 110.
inline constexpr int kFirstRatingColumn = 120;
inline constexpr int kRatingCount = 35;
inline constexpr double kLowestRating = 25.0;
inline constexpr double kHighestRating = 110.0;
constexpr bool isRatingColumn(int column) {
  return column >= kFirstRatingColumn && column < kFirstRatingColumn + kRatingCount;
}

// The 25 hot spots ("热.*") and the 14 hot zones ("热区"), whose court
// places are not known.
inline constexpr int kFirstHotSpotColumn = 244;
inline constexpr int kHotSpotCount = 25;
inline constexpr int kFirstHotZoneColumn = 269;
inline constexpr int kHotZoneCount = 14;

struct TwoLanguageName {
  std::string_view chinese;
  std::string_view english;
  std::string_view in(tables::TitleLanguage language) const {
    return language == tables::TitleLanguage::English ? english : chinese;
  }
};

// A few abilities, each the mean of some ratings. Ratings that say nothing
// of how a player plays (potential, injury, emotion, the unnamed one) are
// in none.
struct RatingGroup {
  TwoLanguageName name;
  std::span<const int> columns;
};
std::span<const RatingGroup> ratingGroups();

// A hot spot's place on a half court, in feet: x across the court from the
// basket's centre line (negative on the left of a player facing the
// basket, the court being 50 wide), y out from the baseline (the half court
// is 47 deep, the basket's centre 5.25 from the baseline).
struct CourtPlace {
  int column = 0;
  double x = 0, y = 0;
};
std::span<const CourtPlace> hotSpotPlaces();

// Half court measures, in feet.
namespace court {
inline constexpr double kWidth = 50.0;
inline constexpr double kDepth = 47.0;
inline constexpr double kBasketY = 5.25;
inline constexpr double kThreePointRadius = 23.75;
inline constexpr double kCornerThreeX = 22.0;
inline constexpr double kLaneWidth = 16.0;
inline constexpr double kFreeThrowY = 19.0;
inline constexpr double kFreeThrowRadius = 6.0;
}  // namespace court

// A calendar day as the save's fields hold it.
struct Day {
  long long year = 0, month = 0, day = 0;
};
// Whole years from a birth day to a day; nothing when that is no age a
// player can have (a birth after the day, or a century or more before).
std::optional<int> ageOn(const Day& birth, const Day& on);

// Words for "位置" (0 to 4) and "第二位置" (0 to 5, where 5 is none); null
// for a value outside them.
const TwoLanguageName* positionName(long long value);
// Words for "惯用手": 0 right, 1 left.
const TwoLanguageName* handName(long long value);

}  // namespace players
