#include "players/player_card_facts.h"

#include <array>

namespace players {

namespace {

// 技.中距离投篮, 三分投篮, 罚球, 近距离投篮, 干扰下投篮
constexpr std::array kShooting{122, 123, 124, 121, 129};
// 技.内线投篮, 禁区投篮, 上篮, 扣篮, 原地扣篮
constexpr std::array kInside{120, 125, 126, 127, 128};
// 技.非惯用手运球, 护球, 传球, 接球, 进攻意识
constexpr std::array kPlaymaking{132, 133, 134, 139, 149};
// 技.逼抢能力, 低位防守, 盖帽, 抢断, 防守意识, 有球防守
constexpr std::array kDefence{131, 137, 138, 140, 148, 151};
// 技.进攻篮板, 防守篮板
constexpr std::array kRebounding{145, 146};
// 技.速度, 耐力, 弹跳, 灵活性, 力量
constexpr std::array kAthleticism{141, 142, 144, 152, 154};

constexpr std::array kRatingGroups{
    RatingGroup{{"投篮", "Shooting"}, kShooting},     RatingGroup{{"内线得分", "Inside scoring"}, kInside},
    RatingGroup{{"组织", "Playmaking"}, kPlaymaking}, RatingGroup{{"防守", "Defence"}, kDefence},
    RatingGroup{{"篮板", "Rebounding"}, kRebounding}, RatingGroup{{"身体", "Athleticism"}, kAthleticism},
};

// The places the titles name: corners on the baseline, wings at 45 degrees,
// the top of the key straight out, elbows at the free-throw line's ends,
// the posts beside the lane. Spots of different plays that name the same
// place stand a few feet apart so that each can be seen and clicked.
constexpr std::array kHotSpots{
    CourtPlace{244, -10.0, 28.5},  // 热.单打左侧三分
    CourtPlace{245, 0.0, 34.5},    // 热.单打中央三分
    CourtPlace{246, 10.0, 28.5},   // 热.单打右侧三分
    CourtPlace{247, -8.0, 22.0},   // 热.单打左侧高位
    CourtPlace{248, 0.0, 24.5},    // 热.单打中央高位
    CourtPlace{249, 8.0, 22.0},    // 热.单打右侧高位
    CourtPlace{250, -22.5, 3.0},   // 热.投篮左角三分
    CourtPlace{251, -18.0, 21.5},  // 热.投篮左翼三分
    CourtPlace{252, 0.0, 30.0},    // 热.投篮中央三分
    CourtPlace{253, 18.0, 21.5},   // 热.投篮右翼三分
    CourtPlace{254, 22.5, 3.0},    // 热.投篮右角三分
    CourtPlace{255, -14.0, 4.0},   // 热.投篮中距左底
    CourtPlace{256, -11.5, 14.0},  // 热.投篮中距左翼
    CourtPlace{257, 0.0, 19.5},    // 热.投篮中距中央
    CourtPlace{258, 11.5, 14.0},   // 热.投篮中距右翼
    CourtPlace{259, 14.0, 4.0},    // 热.投篮中距右底
    CourtPlace{260, -19.5, 9.5},   // 热.挡拆左侧底角
    CourtPlace{261, -22.0, 16.0},  // 热.挡拆左翼
    CourtPlace{262, -5.0, 28.5},   // 热.挡拆弧顶处
    CourtPlace{263, 22.0, 16.0},   // 热.挡拆右翼
    CourtPlace{264, 19.5, 9.5},    // 热.挡拆右侧底角
    CourtPlace{265, 5.0, 15.5},    // 热.背打右侧高位
    CourtPlace{266, -5.0, 15.5},   // 热.背打左侧高位
    CourtPlace{267, 6.0, 8.0},     // 热.背打右侧低位
    CourtPlace{268, -6.0, 8.0},    // 热.背打左侧低位
};

constexpr std::array kPositions{
    TwoLanguageName{"控球后卫", "Point guard"}, TwoLanguageName{"得分后卫", "Shooting guard"},
    TwoLanguageName{"小前锋", "Small forward"}, TwoLanguageName{"大前锋", "Power forward"},
    TwoLanguageName{"中锋", "Centre"},          TwoLanguageName{"无", "None"},
};

constexpr long long kOldestAge = 100;

constexpr std::array kHands{TwoLanguageName{"右手", "Right"}, TwoLanguageName{"左手", "Left"}};

}  // namespace

std::span<const RatingGroup> ratingGroups() { return kRatingGroups; }

std::span<const CourtPlace> hotSpotPlaces() { return kHotSpots; }

std::optional<int> ageOn(const Day& birth, const Day& on) {
  long long age = on.year - birth.year;
  // Not yet had this year's birthday.
  if (on.month < birth.month || (on.month == birth.month && on.day < birth.day)) --age;
  if (age < 0 || age >= kOldestAge) return std::nullopt;
  return static_cast<int>(age);
}

const TwoLanguageName* positionName(long long value) {
  if (value < 0 || value >= static_cast<long long>(kPositions.size())) return nullptr;
  return &kPositions[static_cast<std::size_t>(value)];
}

const TwoLanguageName* handName(long long value) {
  if (value < 0 || value >= static_cast<long long>(kHands.size())) return nullptr;
  return &kHands[static_cast<std::size_t>(value)];
}

}  // namespace players
