/*
 * Builds invented names for sample records out of short lists of parts. All randomness comes
 * through the caller's pick function, so the same sequence of picks gives the same name, and
 * adding or reordering a pick changes the names that follow. One kind takes a complete entry; the
 * others become either a Chinese name or a Latin one joined from parts.
 */
#include "sample/names.h"

#include <array>
#include <string_view>

namespace sample {

namespace {

// The stated size must match the entries: with fewer, the array ends in empty strings that could
// be picked as names.
constexpr std::array<std::string_view, 24> kChineseFamily{"林", "苏", "夏",   "韩",   "程", "沈", "宋", "许",
                                                          "顾", "陆", "叶",   "萧",   "方", "白", "江", "秦",
                                                          "唐", "温", "欧阳", "司马", "俞", "贺", "卢", "龙"};
constexpr std::array<std::string_view, 24> kChineseGiven{"晨", "远", "浩", "宇", "翔", "峰", "磊", "凯",
                                                         "俊", "航", "博", "然", "泽", "轩", "睿", "杰",
                                                         "毅", "川", "岚", "阳", "逸", "帆", "衡", "霖"};
// Capitals belong at the start of these parts and nowhere in the middle or end lists. The
// hall-of-fame samples rely on this so that no Latin name is the tail of another.
constexpr std::array<std::string_view, 20> kLatinStart{"Ka",  "Lo",   "Mar", "De", "Tor", "Vin", "Sel",
                                                       "Bra", "Quen", "Ro",  "Da", "El",  "Fen", "Gor",
                                                       "Hal", "Jor",  "Ny",  "Os", "Pel", "Zan"};
constexpr std::array<std::string_view, 16> kLatinMiddle{"ra", "vel", "do",  "mi", "ne",  "lo", "ran", "ti",
                                                        "sa", "ko",  "ber", "li", "mon", "qu", "de",  "ri"};
constexpr std::array<std::string_view, 12> kLatinEnd{"n",  "s",   "th",  "ck", "x",  "o",
                                                     "er", "ley", "son", "ez", "as", "ine"};
constexpr std::array<std::string_view, 10> kOther{"冠军", "最有价值球员", "Rookie", "季后赛", "Arena",
                                                  "新秀", "All-Star",     "防守",   "Coach",  "名人"};

// The index is not checked, so pick(n) must return a value below n: for 24 entries, 0 to 23.
template <std::size_t N>
std::string_view pickFrom(const std::array<std::string_view, N>& list,
                          const std::function<std::uint32_t(std::uint32_t)>& pick) {
  return list[pick(static_cast<std::uint32_t>(N))];
}

}  // namespace

std::string makeFictionalName(container::NameKind kind, const std::function<std::uint32_t(std::uint32_t)>& pick) {
  if (kind == container::NameKind::Other) return std::string(pickFrom(kOther, pick));
  // One outcome in three leads to a Chinese name.
  const bool chinese = pick(3) == 0;
  std::string name;
  if (chinese) {
    if (kind == container::NameKind::Last) return std::string(pickFrom(kChineseFamily, pick));
    name = pickFrom(kChineseGiven, pick);
    // The second part comes from the same list, so a doubled one such as "晨晨" can occur.
    if (pick(2) == 0) name += pickFrom(kChineseGiven, pick);
    return name;
  }
  // First and last names share these parts. Picks 0, 0, 1, 8 from here on give "Ka", a middle
  // part, "vel" and "son": "Kavelson". With 1 as the second pick the middle is left out, and a
  // final 8 gives "Kason".
  name = pickFrom(kLatinStart, pick);
  if (pick(2) == 0) name += pickFrom(kLatinMiddle, pick);
  name += pickFrom(kLatinEnd, pick);
  return name;
}

}  // namespace sample
