/*
 * Lays out the 388 columns of a player record and binds them to the six player tables that share
 * this layout. A row's place in the column array is its column number, which the groups, the
 * checks and the callers all rely on. One constant table per category joins those rows with
 * groups, kept bits and hooks, and the functions at the end hand out views and references into
 * that constant data. Only the Players table also works with the free-agent pointer list: a hook
 * after loading fills column 59 from it, and a hook before storing rebuilds it from that column.
 */
#include "players/player_columns.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "tables/table_engine.h"
#include "views/cell_number.h"
#include "views/record_order.h"

namespace players {

namespace {

using container::TableId;
using tables::NoneRule;
using tables::Overflow;
using tables::Sign;
using Cell = views::CellKind;
using K = tables::FieldKind;

// One row a column. Integers are bit fields unless a kind says otherwise;
// `.clamp` caps the value shown, `.minimum`/`.maximum` are the edit bounds.
constexpr tables::Column kColumns[] = {
    {.title = "姓",
     .titleEn = "Last name",
     .kind = K::Text,
     .field = {.offset = 0},
     .cell = Cell::Text,
     .maximum = -1},  // 1
    {.title = "名",
     .titleEn = "First name",
     .kind = K::Text,
     .field = {.offset = 4},
     .cell = Cell::Text,
     .maximum = -1},  // 2
    {.title = "昵称",
     .titleEn = "Nickname",
     .kind = K::Text,
     .field = {.offset = 236},
     .cell = Cell::Text,
     .maximum = -1},  // 3
    {.title = "自建昵称",
     .titleEn = "Custom nickname",
     .field = {.offset = 156, .width = 1, .bits = 7},
     .maximum = 52},  // 4
    {.title = "姓名类型",
     .titleEn = "Name type",
     .field = {.offset = 235, .width = 1, .shift = 6, .bits = 2},
     .maximum = 3},  // 5
    {.title = "姓名顺序",
     .titleEn = "Name order",
     .field = {.offset = 156, .width = 1, .shift = 7, .bits = 1},
     .maximum = 1},  // 6
    {.title = "编号",
     .titleEn = "ID",
     .field = {.offset = 312, .width = 2, .bits = 16, .clamp = 65535},
     .maximum = 65535},  // 7
    {.title = "类型",
     .titleEn = "Type",
     .field = {.offset = 32, .width = 1, .shift = 5, .bits = 3, .clamp = 6},
     .maximum = 5},                                                                                          // 8
    {.title = "位置", .titleEn = "Position", .field = {.offset = 53, .bits = 3, .clamp = 4}, .maximum = 4},  // 9
    {.title = "第二位置",
     .titleEn = "Second position",
     .field = {.offset = 53, .shift = 3, .bits = 3, .clamp = 5},
     .maximum = 5},  // 10
    {.title = "控球",
     .titleEn = "Ball handler",
     .field = {.offset = 177, .shift = 6, .bits = 1, .clamp = 1},
     .maximum = 1},                                                                                      // 11
    {.title = "打球风格", .titleEn = "Play style", .field = {.offset = 188, .bits = 5}, .maximum = 30},  // 12
    {.title = "打球风格1",
     .titleEn = "Play style 1",
     .field = {.offset = 175, .shift = 1, .bits = 4, .clamp = 8},
     .maximum = 8},  // 13
    {.title = "打球风格2",
     .titleEn = "Play style 2",
     .field = {.offset = 176, .bits = 4, .clamp = 8},
     .maximum = 8},  // 14
    {.title = "打球风格3",
     .titleEn = "Play style 3",
     .field = {.offset = 176, .shift = 4, .bits = 4, .clamp = 8},
     .maximum = 8},  // 15
    {.title = "打球风格4",
     .titleEn = "Play style 4",
     .field = {.offset = 177, .bits = 4, .clamp = 8},
     .maximum = 8},  // 16
    {.title = "身高",
     .titleEn = "Height",
     .kind = K::Real,
     .field = {.offset = 12},
     .cell = Cell::PositiveReal,
     .maximum = -1},  // 17
    {.title = "体重",
     .titleEn = "Weight",
     .kind = K::Real,
     .field = {.offset = 16},
     .cell = Cell::PositiveReal,
     .maximum = -1},                                                                                     // 18
    {.title = "出生年", .titleEn = "Birth year", .field = {.offset = 30, .bits = 12}, .maximum = 4095},  // 19
    {.title = "出生月",
     .titleEn = "Birth month",
     .field = {.offset = 31, .shift = 4, .bits = 4, .clamp = 12},
     .maximum = 12},                                                                                            // 20
    {.title = "出生日", .titleEn = "Birth day", .field = {.offset = 32, .bits = 5}, .maximum = 31},             // 21
    {.title = "惯用手", .titleEn = "Hand", .field = {.offset = 55, .shift = 7, .bits = 1}, .maximum = 1},       // 22
    {.title = "球龄", .titleEn = "Years pro", .field = {.offset = 117, .shift = 6, .bits = 5}, .maximum = 31},  // 23
    {.title = "大学ID",
     .titleEn = "College ID",
     .kind = K::Reference,
     .field = {.offset = 36},
     .target = TableId::Colleges,
     .none = NoneRule::BeforeTableIsNone,
     .minimum = -1,
     .maximum = 535},  // 24
    {.title = "选秀球队",
     .titleEn = "Draft team",
     .kind = K::Reference,
     .field = {.offset = 40},
     .target = TableId::Teams,
     .none = NoneRule::BeforeTableIsNone,
     .minimum = -1,
     .maximum = 107},  // 25
    {.title = "选秀年",
     .titleEn = "Draft year",
     .kind = K::DraftYear,
     .field = {.offset = 193, .width = 1, .bits = 8},
     .minimum = 1947,
     .maximum = 2155},  // 26
    {.title = "选秀轮次",
     .titleEn = "Draft round",
     .field = {.offset = 317, .shift = 4, .bits = 4},
     .maximum = 15},  // 27
    {.title = "选秀顺位",
     .titleEn = "Draft pick",
     .field = {.offset = 228, .shift = 1, .bits = 6},
     .maximum = 63},                                                                                            // 28
    {.title = "个性", .titleEn = "Personality", .field = {.offset = 53, .shift = 7, .bits = 2}, .maximum = 3},  // 29
    {.title = "忠诚", .titleEn = "Loyalty", .field = {.offset = 292, .shift = 5, .bits = 7}, .maximum = 127},   // 30
    {.title = "求胜欲",
     .titleEn = "Desire to win",
     .field = {.offset = 293, .shift = 4, .bits = 7},
     .maximum = 127},  // 31
    {.title = "金钱欲",
     .titleEn = "Desire for money",
     .field = {.offset = 294, .shift = 3, .bits = 7},
     .maximum = 127},  // 32
    {.title = "照片",
     .titleEn = "Portrait",
     .field = {.offset = 28, .width = 2, .bits = 16},
     .sign = Sign::NegativeIsNone,
     .overflow = Overflow::Masked,
     .minimum = -1,
     .maximum = 32767},                                                                                 // 33
    {.title = "大众脸", .titleEn = "Generic face", .field = {.offset = 157, .bits = 1}, .maximum = 1},  // 34
    {.title = "面补",
     .titleEn = "Face patch",
     .field = {.offset = 58, .width = 2, .bits = 16},
     .sign = Sign::TwosComplement,
     .overflow = Overflow::Masked,
     .minimum = -1,
     .maximum = 32767},  // 35
    {.title = "声音ID1",
     .titleEn = "Voice ID 1",
     .field = {.offset = 282, .width = 2, .bits = 16},
     .sign = Sign::TwosComplement,
     .overflow = Overflow::Masked,
     .minimum = -1,
     .maximum = 32767},  // 36
    {.title = "声音ID2",
     .titleEn = "Voice ID 2",
     .field = {.offset = 308, .width = 2, .bits = 16},
     .sign = Sign::TwosComplement,
     .overflow = Overflow::Masked,
     .minimum = -1,
     .maximum = 32767},  // 37
    {.title = "头型ID",
     .titleEn = "Head shape ID",
     .kind = K::Reference,
     .field = {.offset = 44},
     .target = TableId::HeadShapes,
     .none = NoneRule::BeforeTableIsNone,
     .minimum = -1,
     .maximum = 1754},  // 38
    {.title = "隐藏年龄",
     .titleEn = "Hidden age",
     .field = {.offset = 177, .shift = 4, .bits = 1},
     .maximum = 1},  // 39
    {.title = "肤色",
     .titleEn = "Skin tone",
     .field = {.offset = 157, .shift = 5, .bits = 3, .clamp = 5},
     .maximum = 7},                                                                                         // 40
    {.title = "肌肉", .titleEn = "Muscle", .field = {.offset = 157, .shift = 4, .bits = 1}, .maximum = 1},  // 41
    {.title = "眼球颜色",
     .titleEn = "Eye color",
     .field = {.offset = 159, .shift = 2, .bits = 3, .clamp = 5},
     .maximum = 5},                                                                                            // 42
    {.title = "体型", .titleEn = "Body type", .field = {.offset = 157, .shift = 1, .bits = 3}, .maximum = 3},  // 43
    {.title = "自建发型",
     .titleEn = "Custom hair style",
     .field = {.offset = 158, .bits = 6, .clamp = 40},
     .maximum = 40},  // 44
    {.title = "自建发色",
     .titleEn = "Custom hair color",
     .field = {.offset = 158, .shift = 6, .bits = 4},
     .maximum = 15},  // 45
    {.title = "自建胡须式样",
     .titleEn = "Custom beard",
     .field = {.offset = 162, .shift = 1, .bits = 4, .clamp = 13},
     .maximum = 15},  // 46
    {.title = "自建上唇胡须",
     .titleEn = "Custom moustache",
     .field = {.offset = 161, .shift = 2, .bits = 3},
     .maximum = 7},  // 47
    {.title = "自建山羊胡",
     .titleEn = "Custom goatee",
     .field = {.offset = 162, .shift = 5, .bits = 5, .clamp = 20},
     .maximum = 31},  // 48
    {.title = "自建毛发颜色",
     .titleEn = "Custom facial hair color",
     .field = {.offset = 161, .shift = 5, .bits = 4},
     .maximum = 15},  // 49
    {.title = "自建眉毛",
     .titleEn = "Custom eyebrows",
     .field = {.offset = 160, .bits = 4, .clamp = 10},
     .maximum = 15},  // 50
    {.title = "自建纹身左颈",
     .titleEn = "Custom tattoo: Left neck",
     .field = {.offset = 184, .shift = 7, .bits = 6, .clamp = 37},
     .maximum = 63},  // 51
    {.title = "自建纹身左肩",
     .titleEn = "Custom tattoo: Left shoulder",
     .field = {.offset = 178, .shift = 7, .bits = 5, .clamp = 27},
     .maximum = 31},  // 52
    {.title = "自建纹身右肩",
     .titleEn = "Custom tattoo: Right shoulder",
     .field = {.offset = 180, .bits = 5, .clamp = 27},
     .maximum = 31},  // 53
    {.title = "自建纹身左臂",
     .titleEn = "Custom tattoo: Left arm",
     .field = {.offset = 180, .shift = 5, .bits = 7, .clamp = 60},
     .maximum = 60},  // 54
    {.title = "自建纹身右臂",
     .titleEn = "Custom tattoo: Right arm",
     .field = {.offset = 181, .shift = 4, .bits = 7, .clamp = 60},
     .maximum = 60},  // 55
    {.title = "自建纹身左前臂",
     .titleEn = "Custom tattoo: Left forearm",
     .field = {.offset = 182, .shift = 3, .bits = 7, .clamp = 59},
     .maximum = 59},  // 56
    {.title = "自建纹身右前臂",
     .titleEn = "Custom tattoo: Right forearm",
     .field = {.offset = 184, .bits = 7, .clamp = 59},
     .maximum = 59},  // 57
    {.title = "号码",
     .titleEn = "Jersey number",
     .field = {.offset = 33, .shift = 5, .bits = 7, .clamp = 100},
     .maximum = 100},  // 58
    {.title = "自由球员",
     .titleEn = "Free agent",
     .kind = K::Detached,
     .field = {.offset = 0, .width = 0, .bits = 0},
     .maximum = 1},  // 59
    {.title = "球队ID1",
     .titleEn = "Team ID 1",
     .kind = K::Reference,
     .field = {.offset = 20},
     .target = TableId::Teams,
     .none = NoneRule::BeforeTableIsNone,
     .minimum = -1,
     .maximum = 107},  // 60
    {.title = "球队ID2",
     .titleEn = "Team ID 2",
     .kind = K::Reference,
     .field = {.offset = 276},
     .target = TableId::Teams,
     .none = NoneRule::BeforeTableIsNone,
     .minimum = -1,
     .maximum = 107},                                                                                         // 61
    {.title = "斗志", .titleEn = "Morale", .field = {.offset = 116, .width = 1, .bits = 7}, .maximum = 127},  // 62
    {.title = "疲劳度",
     .titleEn = "Fatigue",
     .field = {.offset = 186, .width = 1, .shift = 1, .bits = 7, .clamp = 127},
     .maximum = 127},  // 63
    {.title = "上场时间",
     .titleEn = "Minutes",
     .field = {.offset = 54, .shift = 1, .bits = 6, .clamp = 48},
     .maximum = 48},  // 64
    {.title = "伤病天数",
     .titleEn = "Injury days",
     .field = {.offset = 56, .width = 2, .bits = 16},
     .overflow = Overflow::Masked,
     .maximum = 65535},  // 65
    {.title = "伤病类型",
     .titleEn = "Injury type",
     .field = {.offset = 52, .width = 1, .bits = 8},
     .maximum = 127},  // 66
    {.title = "联盟排名",
     .titleEn = "League rank",
     .field = {.offset = 268, .width = 2, .bits = 16},
     .maximum = 32767},  // 67
    {.title = "位置排名",
     .titleEn = "Position rank",
     .field = {.offset = 270, .width = 2, .bits = 16},
     .maximum = 32767},  // 68
    {.title = "已参加训练营",
     .titleEn = "Attended camp",
     .field = {.offset = 117, .width = 2, .shift = 4, .bits = 1, .clamp = 1},
     .maximum = 1},  // 69
    {.title = "已被球探观察",
     .titleEn = "Scouted",
     .field = {.offset = 301, .width = 2, .shift = 1, .bits = 1, .clamp = 1},
     .maximum = 1},  // 70
    {.title = "赛季数据1",
     .titleEn = "Season stats 1",
     .kind = K::StatIndex,
     .field = {.offset = 68, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 71
    {.title = "赛季数据2",
     .titleEn = "Season stats 2",
     .kind = K::StatIndex,
     .field = {.offset = 70, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 72
    {.title = "赛季数据3",
     .titleEn = "Season stats 3",
     .kind = K::StatIndex,
     .field = {.offset = 72, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 73
    {.title = "赛季数据4",
     .titleEn = "Season stats 4",
     .kind = K::StatIndex,
     .field = {.offset = 74, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 74
    {.title = "赛季数据5",
     .titleEn = "Season stats 5",
     .kind = K::StatIndex,
     .field = {.offset = 76, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 75
    {.title = "赛季数据6",
     .titleEn = "Season stats 6",
     .kind = K::StatIndex,
     .field = {.offset = 78, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 76
    {.title = "赛季数据7",
     .titleEn = "Season stats 7",
     .kind = K::StatIndex,
     .field = {.offset = 80, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 77
    {.title = "赛季数据8",
     .titleEn = "Season stats 8",
     .kind = K::StatIndex,
     .field = {.offset = 82, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 78
    {.title = "赛季数据9",
     .titleEn = "Season stats 9",
     .kind = K::StatIndex,
     .field = {.offset = 84, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 79
    {.title = "赛季数据10",
     .titleEn = "Season stats 10",
     .kind = K::StatIndex,
     .field = {.offset = 86, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 80
    {.title = "赛季数据11",
     .titleEn = "Season stats 11",
     .kind = K::StatIndex,
     .field = {.offset = 88, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 81
    {.title = "赛季数据12",
     .titleEn = "Season stats 12",
     .kind = K::StatIndex,
     .field = {.offset = 90, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 82
    {.title = "赛季数据13",
     .titleEn = "Season stats 13",
     .kind = K::StatIndex,
     .field = {.offset = 92, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 83
    {.title = "赛季数据14",
     .titleEn = "Season stats 14",
     .kind = K::StatIndex,
     .field = {.offset = 94, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 84
    {.title = "赛季数据15",
     .titleEn = "Season stats 15",
     .kind = K::StatIndex,
     .field = {.offset = 96, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 85
    {.title = "赛季数据16",
     .titleEn = "Season stats 16",
     .kind = K::StatIndex,
     .field = {.offset = 98, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 86
    {.title = "赛季数据17",
     .titleEn = "Season stats 17",
     .kind = K::StatIndex,
     .field = {.offset = 100, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 87
    {.title = "赛季数据18",
     .titleEn = "Season stats 18",
     .kind = K::StatIndex,
     .field = {.offset = 102, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 88
    {.title = "赛季数据19",
     .titleEn = "Season stats 19",
     .kind = K::StatIndex,
     .field = {.offset = 104, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 89
    {.title = "赛季数据20",
     .titleEn = "Season stats 20",
     .kind = K::StatIndex,
     .field = {.offset = 106, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 90
    {.title = "赛季数据21",
     .titleEn = "Season stats 21",
     .kind = K::StatIndex,
     .field = {.offset = 108, .width = 2, .bits = 16},
     .minimum = -1,
     .maximum = 6471},  // 91
    {.title = "生涯最高得分",
     .titleEn = "Career high: Points",
     .field = {.offset = 194, .width = 2, .shift = 1, .bits = 8, .clamp = 255},
     .maximum = 255},  // 92
    {.title = "生涯最高篮板",
     .titleEn = "Career high: Rebounds",
     .field = {.offset = 316, .width = 2, .shift = 6, .bits = 6, .clamp = 63},
     .maximum = 63},  // 93
    {.title = "生涯最高助攻",
     .titleEn = "Career high: Assists",
     .field = {.offset = 316, .width = 2, .bits = 6, .clamp = 63},
     .maximum = 63},  // 94
    {.title = "生涯最高抢断",
     .titleEn = "Career high: Steals",
     .field = {.offset = 196, .width = 2, .shift = 7, .bits = 5, .clamp = 31},
     .maximum = 31},  // 95
    {.title = "生涯最高盖帽",
     .titleEn = "Career high: Blocks",
     .field = {.offset = 197, .width = 2, .shift = 4, .bits = 5, .clamp = 31},
     .maximum = 31},  // 96
    {.title = "生涯最高投篮命中",
     .titleEn = "Career high: FG made",
     .field = {.offset = 195, .width = 2, .shift = 1, .bits = 7, .clamp = 127},
     .maximum = 127},  // 97
    {.title = "生涯最高投篮出手",
     .titleEn = "Career high: FG attempts",
     .field = {.offset = 196, .width = 2, .bits = 7, .clamp = 127},
     .maximum = 127},  // 98
    {.title = "生涯最高三分命中",
     .titleEn = "Career high: 3PT made",
     .field = {.offset = 200, .width = 2, .bits = 5, .clamp = 31},
     .maximum = 31},  // 99
    {.title = "生涯最高三分出手",
     .titleEn = "Career high: 3PT attempts",
     .field = {.offset = 198, .width = 2, .shift = 1, .bits = 5, .clamp = 31},
     .maximum = 31},  // 100
    {.title = "生涯最高罚球命中",
     .titleEn = "Career high: FT made",
     .field = {.offset = 201, .width = 2, .shift = 3, .bits = 6, .clamp = 63},
     .maximum = 63},  // 101
    {.title = "生涯最高罚球出手",
     .titleEn = "Career high: FT attempts",
     .field = {.offset = 200, .width = 2, .shift = 5, .bits = 6, .clamp = 63},
     .maximum = 63},  // 102
    {.title = "生涯最高进攻篮板",
     .titleEn = "Career high: Off. rebounds",
     .field = {.offset = 198, .width = 2, .shift = 6, .bits = 5, .clamp = 31},
     .maximum = 31},  // 103
    {.title = "生涯最高防守篮板",
     .titleEn = "Career high: Def. rebounds",
     .field = {.offset = 199, .width = 2, .shift = 3, .bits = 5, .clamp = 31},
     .maximum = 31},  // 104
    {.title = "生涯最高上场时间",
     .titleEn = "Career high: Minutes",
     .field = {.offset = 297, .width = 2, .shift = 4, .bits = 7, .clamp = 127},
     .maximum = 127},  // 105
    {.title = "赛季最高得分",
     .titleEn = "Season high: Points",
     .field = {.offset = 204, .width = 2, .bits = 8, .clamp = 255},
     .maximum = 255},  // 106
    {.title = "赛季最高篮板",
     .titleEn = "Season high: Rebounds",
     .field = {.offset = 210, .width = 2, .shift = 7, .bits = 6, .clamp = 63},
     .maximum = 63},  // 107
    {.title = "赛季最高助攻",
     .titleEn = "Season high: Assists",
     .field = {.offset = 210, .width = 2, .shift = 1, .bits = 6, .clamp = 63},
     .maximum = 63},  // 108
    {.title = "赛季最高抢断",
     .titleEn = "Season high: Steals",
     .field = {.offset = 202, .width = 2, .shift = 6, .bits = 5, .clamp = 31},
     .maximum = 31},  // 109
    {.title = "赛季最高盖帽",
     .titleEn = "Season high: Blocks",
     .field = {.offset = 202, .width = 2, .shift = 1, .bits = 5, .clamp = 31},
     .maximum = 31},  // 110
    {.title = "赛季最高投篮命中",
     .titleEn = "Season high: FG made",
     .field = {.offset = 205, .width = 2, .bits = 7, .clamp = 127},
     .maximum = 127},  // 111
    {.title = "赛季最高投篮出手",
     .titleEn = "Season high: FG attempts",
     .field = {.offset = 205, .width = 2, .shift = 7, .bits = 7, .clamp = 127},
     .maximum = 127},  // 112
    {.title = "赛季最高三分命中",
     .titleEn = "Season high: 3PT made",
     .field = {.offset = 208, .width = 2, .bits = 5, .clamp = 31},
     .maximum = 31},  // 113
    {.title = "赛季最高三分出手",
     .titleEn = "Season high: 3PT attempts",
     .field = {.offset = 203, .width = 2, .shift = 3, .bits = 5, .clamp = 31},
     .maximum = 31},  // 114
    {.title = "赛季最高罚球命中",
     .titleEn = "Season high: FT made",
     .field = {.offset = 209, .width = 2, .shift = 3, .bits = 6, .clamp = 63},
     .maximum = 63},  // 115
    {.title = "赛季最高罚球出手",
     .titleEn = "Season high: FT attempts",
     .field = {.offset = 208, .width = 2, .shift = 5, .bits = 6, .clamp = 63},
     .maximum = 63},  // 116
    {.title = "赛季最高进攻篮板",
     .titleEn = "Season high: Off. rebounds",
     .field = {.offset = 206, .width = 2, .shift = 6, .bits = 5, .clamp = 31},
     .maximum = 31},  // 117
    {.title = "赛季最高防守篮板",
     .titleEn = "Season high: Def. rebounds",
     .field = {.offset = 207, .width = 2, .shift = 3, .bits = 5, .clamp = 31},
     .maximum = 31},  // 118
    {.title = "赛季最高上场时间",
     .titleEn = "Season high: Minutes",
     .field = {.offset = 298, .width = 2, .shift = 3, .bits = 7, .clamp = 127},
     .maximum = 127},  // 119
    {.title = "技.内线投篮",
     .titleEn = "Skill: Inside shot",
     .kind = K::Rating,
     .field = {.offset = 328, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 120
    {.title = "技.近距离投篮",
     .titleEn = "Skill: Close shot",
     .kind = K::Rating,
     .field = {.offset = 329, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 121
    {.title = "技.中距离投篮",
     .titleEn = "Skill: Mid-range shot",
     .kind = K::Rating,
     .field = {.offset = 330, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 122
    {.title = "技.三分投篮",
     .titleEn = "Skill: Three-point shot",
     .kind = K::Rating,
     .field = {.offset = 331, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 123
    {.title = "技.罚球",
     .titleEn = "Skill: Free throw",
     .kind = K::Rating,
     .field = {.offset = 332, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 124
    {.title = "技.禁区投篮",
     .titleEn = "Skill: Paint shot",
     .kind = K::Rating,
     .field = {.offset = 333, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 125
    {.title = "技.上篮",
     .titleEn = "Skill: Layup",
     .kind = K::Rating,
     .field = {.offset = 334, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 126
    {.title = "技.扣篮",
     .titleEn = "Skill: Dunk",
     .kind = K::Rating,
     .field = {.offset = 335, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 127
    {.title = "技.原地扣篮",
     .titleEn = "Skill: Standing dunk",
     .kind = K::Rating,
     .field = {.offset = 336, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 128
    {.title = "技.干扰下投篮",
     .titleEn = "Skill: Shot in traffic",
     .kind = K::Rating,
     .field = {.offset = 337, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 129
    {.title = "技.未知",
     .titleEn = "Skill: Unknown",
     .kind = K::Rating,
     .field = {.offset = 338, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 130
    {.title = "技.逼抢能力",
     .titleEn = "Skill: Pressure",
     .kind = K::Rating,
     .field = {.offset = 339, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 131
    {.title = "技.非惯用手运球",
     .titleEn = "Skill: Off-hand dribble",
     .kind = K::Rating,
     .field = {.offset = 340, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 132
    {.title = "技.护球",
     .titleEn = "Skill: Ball security",
     .kind = K::Rating,
     .field = {.offset = 341, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 133
    {.title = "技.传球",
     .titleEn = "Skill: Passing",
     .kind = K::Rating,
     .field = {.offset = 342, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 134
    {.title = "技.关键进攻",
     .titleEn = "Skill: Clutch offense",
     .kind = K::Rating,
     .field = {.offset = 343, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 135
    {.title = "技.关键防守",
     .titleEn = "Skill: Clutch defense",
     .kind = K::Rating,
     .field = {.offset = 344, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 136
    {.title = "技.低位防守",
     .titleEn = "Skill: Post defense",
     .kind = K::Rating,
     .field = {.offset = 345, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 137
    {.title = "技.盖帽",
     .titleEn = "Skill: Block",
     .kind = K::Rating,
     .field = {.offset = 346, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 138
    {.title = "技.接球",
     .titleEn = "Skill: Hands",
     .kind = K::Rating,
     .field = {.offset = 347, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 139
    {.title = "技.抢断",
     .titleEn = "Skill: Steal",
     .kind = K::Rating,
     .field = {.offset = 348, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 140
    {.title = "技.速度",
     .titleEn = "Skill: Speed",
     .kind = K::Rating,
     .field = {.offset = 349, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 141
    {.title = "技.耐力",
     .titleEn = "Skill: Stamina",
     .kind = K::Rating,
     .field = {.offset = 350, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 142
    {.title = "技.情绪",
     .titleEn = "Skill: Emotion",
     .kind = K::Rating,
     .field = {.offset = 351, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 143
    {.title = "技.弹跳",
     .titleEn = "Skill: Vertical",
     .kind = K::Rating,
     .field = {.offset = 352, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 144
    {.title = "技.进攻篮板",
     .titleEn = "Skill: Off. rebound",
     .kind = K::Rating,
     .field = {.offset = 353, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 145
    {.title = "技.防守篮板",
     .titleEn = "Skill: Def. rebound",
     .kind = K::Rating,
     .field = {.offset = 354, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 146
    {.title = "技.防止受伤倾向",
     .titleEn = "Skill: Durability",
     .kind = K::Rating,
     .field = {.offset = 355, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 147
    {.title = "技.防守意识",
     .titleEn = "Skill: Def. awareness",
     .kind = K::Rating,
     .field = {.offset = 356, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 148
    {.title = "技.进攻意识",
     .titleEn = "Skill: Off. awareness",
     .kind = K::Rating,
     .field = {.offset = 357, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 149
    {.title = "技.稳定性",
     .titleEn = "Skill: Consistency",
     .kind = K::Rating,
     .field = {.offset = 358, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 150
    {.title = "技.有球防守",
     .titleEn = "Skill: On-ball defense",
     .kind = K::Rating,
     .field = {.offset = 359, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 151
    {.title = "技.灵活性",
     .titleEn = "Skill: Quickness",
     .kind = K::Rating,
     .field = {.offset = 360, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 152
    {.title = "技.潜力",
     .titleEn = "Skill: Potential",
     .kind = K::Rating,
     .field = {.offset = 361, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 153
    {.title = "技.力量",
     .titleEn = "Skill: Strength",
     .kind = K::Rating,
     .field = {.offset = 362, .width = 1, .bits = 8},
     .cell = Cell::BoundedReal,
     .minimum = 25,
     .maximum = 110},  // 154
    {.title = "能.投篮.后仰跳投",
     .titleEn = "Move: Shot: Fadeaway",
     .field = {.offset = 364, .width = 1, .bits = 2},
     .maximum = 3},  // 155
    {.title = "能.投篮.急停跳投",
     .titleEn = "Move: Shot: Pull-up",
     .field = {.offset = 364, .width = 1, .shift = 2, .bits = 2},
     .maximum = 3},  // 156
    {.title = "能.投篮.转身跳投",
     .titleEn = "Move: Shot: Spin jumper",
     .field = {.offset = 364, .width = 1, .shift = 4, .bits = 2},
     .maximum = 3},  // 157
    {.title = "能.投篮.后撤步跳投",
     .titleEn = "Move: Shot: Step-back jumper",
     .field = {.offset = 364, .width = 1, .shift = 6, .bits = 2},
     .maximum = 3},  // 158
    {.title = "能.投篮.跑动上篮",
     .titleEn = "Move: Shot: Running layup",
     .field = {.offset = 365, .width = 1, .bits = 2},
     .maximum = 3},  // 159
    {.title = "能.背身.背身突破",
     .titleEn = "Move: Post: Drive",
     .field = {.offset = 365, .width = 1, .shift = 2, .bits = 2},
     .maximum = 3},  // 160
    {.title = "能.背身.背身靠打运球转身",
     .titleEn = "Move: Post: Back-down spin",
     .field = {.offset = 365, .width = 1, .shift = 4, .bits = 2},
     .maximum = 3},  // 161
    {.title = "能.背身.背身后仰",
     .titleEn = "Move: Post: Fadeaway",
     .field = {.offset = 365, .width = 1, .shift = 6, .bits = 2},
     .maximum = 3},  // 162
    {.title = "能.背身.背身(跳步)上篮",
     .titleEn = "Move: Post: Hop layup",
     .field = {.offset = 366, .width = 1, .bits = 2},
     .maximum = 3},  // 163
    {.title = "能.背身.背身虚晃投篮",
     .titleEn = "Move: Post: Pump fake shot",
     .field = {.offset = 366, .width = 1, .shift = 2, .bits = 2},
     .maximum = 3},  // 164
    {.title = "能.背身.背身勾手",
     .titleEn = "Move: Post: Hook",
     .field = {.offset = 366, .width = 1, .shift = 4, .bits = 2},
     .maximum = 3},  // 165
    {.title = "能.背身.半转身跨步上/扣篮",
     .titleEn = "Move: Post: Half spin step-through",
     .field = {.offset = 366, .width = 1, .shift = 6, .bits = 2},
     .maximum = 3},  // 166
    {.title = "能.上篮/扣篮.跳步垫步",
     .titleEn = "Move: Layup/Dunk: Hop step",
     .field = {.offset = 367, .width = 1, .bits = 2},
     .maximum = 3},  // 167
    {.title = "能.上篮/扣篮.转身",
     .titleEn = "Move: Layup/Dunk: Spin",
     .field = {.offset = 367, .width = 1, .shift = 2, .bits = 2},
     .maximum = 3},  // 168
    {.title = "能.上篮/扣篮.欧洲脚步",
     .titleEn = "Move: Layup/Dunk: Euro step",
     .field = {.offset = 367, .width = 1, .shift = 4, .bits = 2},
     .maximum = 3},  // 169
    {.title = "能.运球.花式运球",
     .titleEn = "Move: Dribble: Flashy dribble",
     .field = {.offset = 367, .width = 1, .shift = 6, .bits = 2},
     .maximum = 3},  // 170
    {.title = "能.运球.虚晃/晃动",
     .titleEn = "Move: Dribble: Fake/Jab",
     .field = {.offset = 368, .width = 1, .bits = 2},
     .maximum = 3},  // 171
    {.title = "能.运球.胯下运球",
     .titleEn = "Move: Dribble: Between the legs",
     .field = {.offset = 368, .width = 1, .shift = 2, .bits = 2},
     .maximum = 3},  // 172
    {.title = "能.运球.一进一出",
     .titleEn = "Move: Dribble: In and out",
     .field = {.offset = 368, .width = 1, .shift = 4, .bits = 2},
     .maximum = 3},  // 173
    {.title = "能.运球.转身运球",
     .titleEn = "Move: Dribble: Spin",
     .field = {.offset = 368, .width = 1, .shift = 6, .bits = 2},
     .maximum = 3},  // 174
    {.title = "能.运球.背后运球",
     .titleEn = "Move: Dribble: Behind the back",
     .field = {.offset = 369, .width = 1, .bits = 2},
     .maximum = 3},  // 175
    {.title = "能.运球.后撤步运球",
     .titleEn = "Move: Dribble: Step-back",
     .field = {.offset = 369, .width = 1, .shift = 2, .bits = 2},
     .maximum = 3},  // 176
    {.title = "倾.投篮倾向",
     .titleEn = "Tend: Shoot",
     .field = {.offset = 372, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 177
    {.title = "倾.内线投篮",
     .titleEn = "Tend: Inside shot",
     .field = {.offset = 373, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 178
    {.title = "倾.近距投篮",
     .titleEn = "Tend: Close shot",
     .field = {.offset = 374, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 179
    {.title = "倾.中投",
     .titleEn = "Tend: Mid-range shot",
     .field = {.offset = 375, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 180
    {.title = "倾.三分",
     .titleEn = "Tend: Three",
     .field = {.offset = 376, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 181
    {.title = "倾.空切",
     .titleEn = "Tend: Cut",
     .field = {.offset = 377, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 182
    {.title = "倾.向右突破",
     .titleEn = "Tend: Drive right",
     .field = {.offset = 378, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 183
    {.title = "倾.急停",
     .titleEn = "Tend: Pull-up",
     .field = {.offset = 379, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 184
    {.title = "倾.投篮假动作",
     .titleEn = "Tend: Pump fake",
     .field = {.offset = 380, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 185
    {.title = "倾.三重威胁",
     .titleEn = "Tend: Triple threat",
     .field = {.offset = 381, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 186
    {.title = "倾.无三重威胁",
     .titleEn = "Tend: No triple threat",
     .field = {.offset = 382, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 187
    {.title = "倾.三重威胁投篮",
     .titleEn = "Tend: Triple threat shot",
     .field = {.offset = 383, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 188
    {.title = "倾.胯下运球",
     .titleEn = "Tend: Between the legs",
     .field = {.offset = 384, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 189
    {.title = "倾.换手运球",
     .titleEn = "Tend: Crossover",
     .field = {.offset = 385, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 190
    {.title = "倾.普通运球",
     .titleEn = "Tend: Simple dribble",
     .field = {.offset = 386, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 191
    {.title = "倾.变向过人",
     .titleEn = "Tend: Change of direction",
     .field = {.offset = 387, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 192
    {.title = "倾.转身过人",
     .titleEn = "Tend: Spin move",
     .field = {.offset = 388, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 193
    {.title = "倾.后撤步",
     .titleEn = "Tend: Step-back",
     .field = {.offset = 389, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 194
    {.title = "倾.半转身",
     .titleEn = "Tend: Half spin",
     .field = {.offset = 390, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 195
    {.title = "倾.双手变向",
     .titleEn = "Tend: Double crossover",
     .field = {.offset = 391, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 196
    {.title = "倾.背后运球",
     .titleEn = "Tend: Behind the back",
     .field = {.offset = 392, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 197
    {.title = "倾.胯下虚晃",
     .titleEn = "Tend: Between-legs fake",
     .field = {.offset = 393, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 198
    {.title = "倾.反手运球",
     .titleEn = "Tend: Backhand dribble",
     .field = {.offset = 394, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 199
    {.title = "倾.带球加速过人",
     .titleEn = "Tend: Speed drive",
     .field = {.offset = 395, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 200
    {.title = "倾.进攻出手",
     .titleEn = "Tend: Attack the rim",
     .field = {.offset = 396, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 201
    {.title = "倾.突分",
     .titleEn = "Tend: Drive and kick",
     .field = {.offset = 397, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 202
    {.title = "倾.跳步",
     .titleEn = "Tend: Hop step",
     .field = {.offset = 398, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 203
    {.title = "倾.转身上篮",
     .titleEn = "Tend: Spin layup",
     .field = {.offset = 399, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 204
    {.title = "倾.欧洲脚步",
     .titleEn = "Tend: Euro step",
     .field = {.offset = 400, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 205
    {.title = "倾.抛投",
     .titleEn = "Tend: Floater",
     .field = {.offset = 401, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 206
    {.title = "倾.后仰投篮",
     .titleEn = "Tend: Fadeaway",
     .field = {.offset = 402, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 207
    {.title = "倾.扣篮",
     .titleEn = "Tend: Dunk",
     .field = {.offset = 403, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 208
    {.title = "倾.身体接触",
     .titleEn = "Tend: Contact",
     .field = {.offset = 404, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 209
    {.title = "倾.呼叫掩护",
     .titleEn = "Tend: Call for screen",
     .field = {.offset = 405, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 210
    {.title = "倾.做掩护",
     .titleEn = "Tend: Set screen",
     .field = {.offset = 406, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 211
    {.title = "倾.拉开单打",
     .titleEn = "Tend: Isolation",
     .field = {.offset = 407, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 212
    {.title = "倾.要求无球挡拆",
     .titleEn = "Tend: Call off-ball screen",
     .field = {.offset = 408, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 213
    {.title = "倾.做无球挡拆",
     .titleEn = "Tend: Set off-ball screen",
     .field = {.offset = 409, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 214
    {.title = "倾.背打",
     .titleEn = "Tend: Post up",
     .field = {.offset = 410, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 215
    {.title = "倾.定点投篮",
     .titleEn = "Tend: Spot-up shot",
     .field = {.offset = 411, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 216
    {.title = "倾.运球快速转身",
     .titleEn = "Tend: Dribble spin",
     .field = {.offset = 412, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 217
    {.title = "倾.持球转身",
     .titleEn = "Tend: Pivot",
     .field = {.offset = 413, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 218
    {.title = "倾.虚晃转身突破",
     .titleEn = "Tend: Fake spin drive",
     .field = {.offset = 414, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 219
    {.title = "倾.面筐",
     .titleEn = "Tend: Face up",
     .field = {.offset = 415, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 220
    {.title = "倾.取消背打",
     .titleEn = "Tend: Leave the post",
     .field = {.offset = 416, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 221
    {.title = "倾.内线一步撞击",
     .titleEn = "Tend: Post power step",
     .field = {.offset = 417, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 222
    {.title = "倾.背身强行挤靠",
     .titleEn = "Tend: Post back-down",
     .field = {.offset = 418, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 223
    {.title = "倾.背打勾手",
     .titleEn = "Tend: Post hook",
     .field = {.offset = 419, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 224
    {.title = "倾.背打后仰",
     .titleEn = "Tend: Post fadeaway",
     .field = {.offset = 420, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 225
    {.title = "倾.突破",
     .titleEn = "Tend: Drive",
     .field = {.offset = 421, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 226
    {.title = "倾.单足跳投",
     .titleEn = "Tend: One-leg jumper",
     .field = {.offset = 422, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 227
    {.title = "倾.补篮",
     .titleEn = "Tend: Putback",
     .field = {.offset = 423, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 228
    {.title = "倾.花式传球",
     .titleEn = "Tend: Flashy pass",
     .field = {.offset = 424, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 229
    {.title = "倾.空中接力",
     .titleEn = "Tend: Alley-oop pass",
     .field = {.offset = 425, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 230
    {.title = "倾.造犯规",
     .titleEn = "Tend: Draw foul",
     .field = {.offset = 426, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 231
    {.title = "倾.抢断传球",
     .titleEn = "Tend: Intercept pass",
     .field = {.offset = 427, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 232
    {.title = "倾.造进攻犯规",
     .titleEn = "Tend: Take charge",
     .field = {.offset = 428, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 233
    {.title = "倾.直接抢断",
     .titleEn = "Tend: On-ball steal",
     .field = {.offset = 429, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 234
    {.title = "倾.干扰投篮",
     .titleEn = "Tend: Contest shot",
     .field = {.offset = 430, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 235
    {.title = "倾.犯规频率",
     .titleEn = "Tend: Foul rate",
     .field = {.offset = 431, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 236
    {.title = "倾.故意犯规",
     .titleEn = "Tend: Hard foul",
     .field = {.offset = 432, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 237
    {.title = "倾.打板",
     .titleEn = "Tend: Bank shot",
     .field = {.offset = 433, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 238
    {.title = "倾.后撤步跳投",
     .titleEn = "Tend: Step-back jumper",
     .field = {.offset = 434, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 239
    {.title = "倾.转身跳投",
     .titleEn = "Tend: Spin jumper",
     .field = {.offset = 435, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 240
    {.title = "倾.穿插跑动",
     .titleEn = "Tend: Off-ball motion",
     .field = {.offset = 436, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 241
    {.title = "倾.进行空接",
     .titleEn = "Tend: Catch alley-oop",
     .field = {.offset = 437, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 242
    {.title = "倾.传球空切",
     .titleEn = "Tend: Pass to cutter",
     .field = {.offset = 438, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 243
    {.title = "热.单打左侧三分",
     .titleEn = "Hot: Iso: Left three",
     .field = {.offset = 439, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 244
    {.title = "热.单打中央三分",
     .titleEn = "Hot: Iso: Top three",
     .field = {.offset = 440, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 245
    {.title = "热.单打右侧三分",
     .titleEn = "Hot: Iso: Right three",
     .field = {.offset = 441, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 246
    {.title = "热.单打左侧高位",
     .titleEn = "Hot: Iso: Left high post",
     .field = {.offset = 442, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 247
    {.title = "热.单打中央高位",
     .titleEn = "Hot: Iso: Top high post",
     .field = {.offset = 443, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 248
    {.title = "热.单打右侧高位",
     .titleEn = "Hot: Iso: Right high post",
     .field = {.offset = 444, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 249
    {.title = "热.投篮左角三分",
     .titleEn = "Hot: Shot: Left corner three",
     .field = {.offset = 445, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 250
    {.title = "热.投篮左翼三分",
     .titleEn = "Hot: Shot: Left wing three",
     .field = {.offset = 446, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 251
    {.title = "热.投篮中央三分",
     .titleEn = "Hot: Shot: Top three",
     .field = {.offset = 447, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 252
    {.title = "热.投篮右翼三分",
     .titleEn = "Hot: Shot: Right wing three",
     .field = {.offset = 448, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 253
    {.title = "热.投篮右角三分",
     .titleEn = "Hot: Shot: Right corner three",
     .field = {.offset = 449, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 254
    {.title = "热.投篮中距左底",
     .titleEn = "Hot: Shot: Mid left baseline",
     .field = {.offset = 450, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 255
    {.title = "热.投篮中距左翼",
     .titleEn = "Hot: Shot: Mid left wing",
     .field = {.offset = 451, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 256
    {.title = "热.投篮中距中央",
     .titleEn = "Hot: Shot: Mid top",
     .field = {.offset = 452, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 257
    {.title = "热.投篮中距右翼",
     .titleEn = "Hot: Shot: Mid right wing",
     .field = {.offset = 453, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 258
    {.title = "热.投篮中距右底",
     .titleEn = "Hot: Shot: Mid right baseline",
     .field = {.offset = 454, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 259
    {.title = "热.挡拆左侧底角",
     .titleEn = "Hot: Pick: Left corner",
     .field = {.offset = 455, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 260
    {.title = "热.挡拆左翼",
     .titleEn = "Hot: Pick: Left wing",
     .field = {.offset = 456, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 261
    {.title = "热.挡拆弧顶处",
     .titleEn = "Hot: Pick: Top of the key",
     .field = {.offset = 457, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 262
    {.title = "热.挡拆右翼",
     .titleEn = "Hot: Pick: Right wing",
     .field = {.offset = 458, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 263
    {.title = "热.挡拆右侧底角",
     .titleEn = "Hot: Pick: Right corner",
     .field = {.offset = 459, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 264
    {.title = "热.背打右侧高位",
     .titleEn = "Hot: Post: Right high",
     .field = {.offset = 460, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 265
    {.title = "热.背打左侧高位",
     .titleEn = "Hot: Post: Left high",
     .field = {.offset = 461, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 266
    {.title = "热.背打右侧低位",
     .titleEn = "Hot: Post: Right low",
     .field = {.offset = 462, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},  // 267
    {.title = "热.背打左侧低位",
     .titleEn = "Hot: Post: Left low",
     .field = {.offset = 463, .width = 1, .bits = 8},
     .overflow = Overflow::Masked,
     .maximum = 255},                                                                                            // 268
    {.title = "热区1", .titleEn = "Hot zone 1", .field = {.offset = 322, .shift = 6, .bits = 2}, .maximum = 3},  // 269
    {.title = "热区2", .titleEn = "Hot zone 2", .field = {.offset = 323, .bits = 2}, .maximum = 3},              // 270
    {.title = "热区3", .titleEn = "Hot zone 3", .field = {.offset = 323, .shift = 2, .bits = 2}, .maximum = 3},  // 271
    {.title = "热区4", .titleEn = "Hot zone 4", .field = {.offset = 323, .shift = 4, .bits = 2}, .maximum = 3},  // 272
    {.title = "热区5", .titleEn = "Hot zone 5", .field = {.offset = 323, .shift = 6, .bits = 2}, .maximum = 3},  // 273
    {.title = "热区6", .titleEn = "Hot zone 6", .field = {.offset = 324, .bits = 2}, .maximum = 3},              // 274
    {.title = "热区7", .titleEn = "Hot zone 7", .field = {.offset = 324, .shift = 2, .bits = 2}, .maximum = 3},  // 275
    {.title = "热区8", .titleEn = "Hot zone 8", .field = {.offset = 324, .shift = 4, .bits = 2}, .maximum = 3},  // 276
    {.title = "热区9", .titleEn = "Hot zone 9", .field = {.offset = 324, .shift = 6, .bits = 2}, .maximum = 3},  // 277
    {.title = "热区10", .titleEn = "Hot zone 10", .field = {.offset = 325, .bits = 2}, .maximum = 3},            // 278
    {.title = "热区11",
     .titleEn = "Hot zone 11",
     .field = {.offset = 325, .shift = 2, .bits = 2},
     .maximum = 3},  // 279
    {.title = "热区12",
     .titleEn = "Hot zone 12",
     .field = {.offset = 325, .shift = 4, .bits = 2},
     .maximum = 3},  // 280
    {.title = "热区13",
     .titleEn = "Hot zone 13",
     .field = {.offset = 325, .shift = 6, .bits = 2},
     .maximum = 3},  // 281
    {.title = "热区14",
     .titleEn = "Hot zone 14",
     .field = {.offset = 212, .shift = 2, .bits = 2},
     .maximum = 3},  // 282
    {.title = "姿.投篮.投篮姿势",
     .titleEn = "Anim: Shot: Shooting form",
     .field = {.offset = 220, .bits = 8, .clamp = 144},
     .maximum = 144},  // 283
    {.title = "姿.投篮.基本姿势",
     .titleEn = "Anim: Shot: Base",
     .field = {.offset = 221, .bits = 8, .clamp = 122},
     .maximum = 122},  // 284
    {.title = "姿.投篮.后仰跳投",
     .titleEn = "Anim: Shot: Fadeaway",
     .field = {.offset = 231, .shift = 3, .bits = 5, .clamp = 30},
     .maximum = 30},  // 285
    {.title = "姿.投篮.对抗跳投",
     .titleEn = "Anim: Shot: Contested",
     .field = {.offset = 227, .shift = 3, .bits = 5, .clamp = 4},
     .maximum = 4},  // 286
    {.title = "姿.投篮.急停跳投",
     .titleEn = "Anim: Shot: Pull-up",
     .field = {.offset = 233, .shift = 5, .bits = 3, .clamp = 4},
     .maximum = 4},  // 287
    {.title = "姿.投篮.抛投",
     .titleEn = "Anim: Shot: Floater",
     .field = {.offset = 222, .bits = 6, .clamp = 33},
     .maximum = 33},  // 288
    {.title = "姿.投篮.罚球",
     .titleEn = "Anim: Shot: Free throw",
     .field = {.offset = 212, .shift = 4, .bits = 8, .clamp = 144},
     .maximum = 144},  // 289
    {.title = "姿.外晃.急停跳投",
     .titleEn = "Anim: Perimeter: Pull-up",
     .field = {.offset = 232, .shift = 4, .bits = 5, .clamp = 26},
     .maximum = 26},  // 290
    {.title = "姿.外晃.转身跳投",
     .titleEn = "Anim: Perimeter: Spin jumper",
     .field = {.offset = 232, .bits = 4, .clamp = 13},
     .maximum = 13},  // 291
    {.title = "姿.外晃.单腿跳投",
     .titleEn = "Anim: Perimeter: One-leg jumper",
     .field = {.offset = 233, .shift = 1, .bits = 4, .clamp = 11},
     .maximum = 11},  // 292
    {.title = "姿.内晃.跑动抛球",
     .titleEn = "Anim: Drive: Running floater",
     .field = {.offset = 222, .shift = 6, .bits = 5, .clamp = 14},
     .maximum = 14},  // 293
    {.title = "姿.内晃.跑动后仰",
     .titleEn = "Anim: Drive: Running fadeaway",
     .field = {.offset = 223, .shift = 3, .bits = 5, .clamp = 14},
     .maximum = 14},  // 294
    {.title = "姿.内晃.跑动转身",
     .titleEn = "Anim: Drive: Running spin",
     .field = {.offset = 230, .shift = 1, .bits = 5, .clamp = 15},
     .maximum = 15},  // 295
    {.title = "姿.内晃.跑动勾手",
     .titleEn = "Anim: Drive: Running hook",
     .field = {.offset = 230, .shift = 6, .bits = 5, .clamp = 15},
     .maximum = 15},  // 296
    {.title = "姿.禁区.篮下后仰",
     .titleEn = "Anim: Post: Fadeaway",
     .field = {.offset = 234, .bits = 6, .clamp = 13},
     .maximum = 13},  // 297
    {.title = "姿.禁区.篮下勾手",
     .titleEn = "Anim: Post: Hook",
     .field = {.offset = 234, .shift = 6, .bits = 6, .clamp = 14},
     .maximum = 14},  // 298
    {.title = "姿.禁区.单足跳投",
     .titleEn = "Anim: Post: One-leg jumper",
     .field = {.offset = 219, .shift = 6, .bits = 2, .clamp = 2},
     .maximum = 2},  // 299
    {.title = "姿.禁区.晃动投篮",
     .titleEn = "Anim: Post: Shimmy shot",
     .field = {.offset = 235, .shift = 4, .bits = 2, .clamp = 2},
     .maximum = 2},  // 300
    {.title = "姿.运球.交叉运球",
     .titleEn = "Anim: Dribble: Crossover",
     .field = {.offset = 224, .bits = 4, .clamp = 11},
     .maximum = 11},  // 301
    {.title = "姿.运球.背后运球",
     .titleEn = "Anim: Dribble: Behind the back",
     .field = {.offset = 224, .shift = 4, .bits = 3, .clamp = 6},
     .maximum = 6},  // 302
    {.title = "姿.运球.转身运球",
     .titleEn = "Anim: Dribble: Spin",
     .field = {.offset = 224, .shift = 7, .bits = 3, .clamp = 6},
     .maximum = 6},  // 303
    {.title = "姿.运球.后撤步",
     .titleEn = "Anim: Dribble: Step-back",
     .field = {.offset = 225, .shift = 2, .bits = 3, .clamp = 7},
     .maximum = 7},  // 304
    {.title = "姿.运球.虚晃",
     .titleEn = "Anim: Dribble: Hesitation",
     .field = {.offset = 225, .shift = 5, .bits = 4, .clamp = 8},
     .maximum = 8},  // 305
    {.title = "姿.运球.胯下运球",
     .titleEn = "Anim: Dribble: Between the legs",
     .field = {.offset = 228, .shift = 7, .bits = 6, .clamp = 37},
     .maximum = 37},  // 306
    {.title = "姿.运球.花式过人",
     .titleEn = "Anim: Dribble: Flashy move",
     .field = {.offset = 226, .shift = 1, .bits = 5, .clamp = 22},
     .maximum = 22},  // 307
    {.title = "姿.运球.内外胯下",
     .titleEn = "Anim: Dribble: In-out between the legs",
     .field = {.offset = 226, .shift = 6, .bits = 5, .clamp = 19},
     .maximum = 19},  // 308
    {.title = "姿.运球.胯下摆脱",
     .titleEn = "Anim: Dribble: Between-legs escape",
     .field = {.offset = 229, .shift = 5, .bits = 4, .clamp = 14},
     .maximum = 14},  // 309
    {.title = "姿.扣篮.上篮动作",
     .titleEn = "Anim: Dunk: Layup package",
     .field = {.offset = 295, .shift = 2, .bits = 6, .clamp = 14},
     .maximum = 14},  // 310
    {.title = "姿.扣篮.扣篮动作",
     .titleEn = "Anim: Dunk: Dunk package",
     .field = {.offset = 296, .bits = 6, .clamp = 35},
     .maximum = 35},  // 311
    {.title = "姿.扣篮.特殊1",
     .titleEn = "Anim: Dunk: Special 1",
     .field = {.offset = 213, .shift = 4, .bits = 5, .clamp = 23},
     .maximum = 23},  // 312
    {.title = "姿.扣篮.特殊2",
     .titleEn = "Anim: Dunk: Special 2",
     .field = {.offset = 214, .shift = 1, .bits = 5, .clamp = 23},
     .maximum = 23},  // 313
    {.title = "姿.扣篮.特殊3",
     .titleEn = "Anim: Dunk: Special 3",
     .field = {.offset = 214, .shift = 6, .bits = 5, .clamp = 23},
     .maximum = 23},  // 314
    {.title = "姿.扣篮.特殊4",
     .titleEn = "Anim: Dunk: Special 4",
     .field = {.offset = 215, .shift = 3, .bits = 5, .clamp = 23},
     .maximum = 23},  // 315
    {.title = "姿.扣篮.特殊5",
     .titleEn = "Anim: Dunk: Special 5",
     .field = {.offset = 216, .bits = 5, .clamp = 23},
     .maximum = 23},  // 316
    {.title = "姿.扣篮.特殊6",
     .titleEn = "Anim: Dunk: Special 6",
     .field = {.offset = 216, .shift = 5, .bits = 5, .clamp = 23},
     .maximum = 23},  // 317
    {.title = "姿.扣篮.特殊7",
     .titleEn = "Anim: Dunk: Special 7",
     .field = {.offset = 217, .shift = 2, .bits = 5, .clamp = 23},
     .maximum = 23},  // 318
    {.title = "姿.扣篮.特殊8",
     .titleEn = "Anim: Dunk: Special 8",
     .field = {.offset = 217, .shift = 7, .bits = 5, .clamp = 23},
     .maximum = 23},  // 319
    {.title = "姿.扣篮.特殊9",
     .titleEn = "Anim: Dunk: Special 9",
     .field = {.offset = 218, .shift = 4, .bits = 5, .clamp = 23},
     .maximum = 23},  // 320
    {.title = "姿.扣篮.特殊10",
     .titleEn = "Anim: Dunk: Special 10",
     .field = {.offset = 219, .shift = 1, .bits = 5, .clamp = 23},
     .maximum = 23},  // 321
    {.title = "伯德年数",
     .titleEn = "Bird years",
     .field = {.offset = 118, .shift = 6, .bits = 5},
     .maximum = 31},  // 322
    {.title = "合同年数",
     .titleEn = "Contract years",
     .field = {.offset = 118, .shift = 3, .bits = 3},
     .maximum = 7},  // 323
    {.title = "短期合同",
     .titleEn = "Short-term contract",
     .field = {.offset = 185, .shift = 5, .bits = 4, .clamp = 15},
     .maximum = 15},  // 324
    {.title = "合同角色",
     .titleEn = "Contract role",
     .field = {.offset = 116, .shift = 7, .bits = 3, .clamp = 5},
     .maximum = 5},  // 325
    {.title = "合同选项",
     .titleEn = "Contract option",
     .field = {.offset = 187, .shift = 1, .bits = 2},
     .maximum = 3},  // 326
    {.title = "是否受限",
     .titleEn = "Restricted",
     .field = {.offset = 291, .shift = 6, .bits = 2, .clamp = 3},
     .maximum = 3},  // 327
    {.title = "交易否决权",
     .titleEn = "No-trade clause",
     .field = {.offset = 211, .shift = 5, .bits = 1},
     .maximum = 1},  // 328
    {.title = "新合同展望",
     .titleEn = "Extension outlook",
     .field = {.offset = 299, .shift = 2, .bits = 3, .clamp = 4},
     .maximum = 4},                                                                                        // 329
    {.title = "第一年工资", .titleEn = "Salary year 1", .field = {.offset = 240}, .maximum = 2147483647},  // 330
    {.title = "第二年工资", .titleEn = "Salary year 2", .field = {.offset = 244}, .maximum = 2147483647},  // 331
    {.title = "第三年工资", .titleEn = "Salary year 3", .field = {.offset = 248}, .maximum = 2147483647},  // 332
    {.title = "第四年工资", .titleEn = "Salary year 4", .field = {.offset = 252}, .maximum = 2147483647},  // 333
    {.title = "第五年工资", .titleEn = "Salary year 5", .field = {.offset = 256}, .maximum = 2147483647},  // 334
    {.title = "第六年工资", .titleEn = "Salary year 6", .field = {.offset = 260}, .maximum = 2147483647},  // 335
    {.title = "第七年工资", .titleEn = "Salary year 7", .field = {.offset = 264}, .maximum = 2147483647},  // 336
    {.title = "显示头带", .titleEn = "Headband", .field = {.offset = 161, .bits = 2}, .maximum = 1},       // 337
    {.title = "头带徽标位置",
     .titleEn = "Headband logo position",
     .field = {.offset = 174, .shift = 6, .bits = 3, .clamp = 4},
     .maximum = 4},                                                                                             // 338
    {.title = "汗衫", .titleEn = "Undershirt", .field = {.offset = 163, .shift = 2, .bits = 2}, .maximum = 3},  // 339
    {.title = "汗衫颜色",
     .titleEn = "Undershirt color",
     .field = {.offset = 170, .shift = 2, .bits = 2},
     .maximum = 3},  // 340
    {.title = "左护臂",
     .titleEn = "Left arm sleeve",
     .field = {.offset = 165, .shift = 2, .bits = 3, .clamp = 6},
     .maximum = 6},  // 341
    {.title = "左护臂颜色",
     .titleEn = "Left arm sleeve color",
     .field = {.offset = 171, .shift = 2, .bits = 2},
     .maximum = 3},  // 342
    {.title = "左护肘",
     .titleEn = "Left elbow pad",
     .field = {.offset = 163, .shift = 4, .bits = 4},
     .maximum = 7},  // 343
    {.title = "左护肘颜色",
     .titleEn = "Left elbow pad color",
     .field = {.offset = 170, .shift = 6, .bits = 2},
     .maximum = 3},  // 344
    {.title = "左护腕",
     .titleEn = "Left wristband",
     .field = {.offset = 164, .shift = 4, .bits = 4, .clamp = 8},
     .maximum = 8},  // 345
    {.title = "左护腕颜色1",
     .titleEn = "Left wristband color 1",
     .field = {.offset = 171, .shift = 6, .bits = 2},
     .maximum = 3},  // 346
    {.title = "左护腕颜色2",
     .titleEn = "Left wristband color 2",
     .field = {.offset = 172, .bits = 2},
     .maximum = 3},  // 347
    {.title = "左护指",
     .titleEn = "Left finger tape",
     .field = {.offset = 166, .shift = 4, .bits = 3, .clamp = 5},
     .maximum = 5},  // 348
    {.title = "左护指颜色",
     .titleEn = "Left finger tape color",
     .field = {.offset = 172, .shift = 6, .bits = 2},
     .maximum = 3},  // 349
    {.title = "右护臂",
     .titleEn = "Right arm sleeve",
     .field = {.offset = 165, .shift = 5, .bits = 3, .clamp = 6},
     .maximum = 6},  // 350
    {.title = "右护臂颜色",
     .titleEn = "Right arm sleeve color",
     .field = {.offset = 171, .shift = 4, .bits = 2},
     .maximum = 3},                                                                                        // 351
    {.title = "右护肘", .titleEn = "Right elbow pad", .field = {.offset = 164, .bits = 4}, .maximum = 7},  // 352
    {.title = "右护肘颜色",
     .titleEn = "Right elbow pad color",
     .field = {.offset = 171, .bits = 2},
     .maximum = 3},  // 353
    {.title = "右护腕",
     .titleEn = "Right wristband",
     .field = {.offset = 166, .bits = 4, .clamp = 9},
     .maximum = 9},  // 354
    {.title = "右护腕颜色1",
     .titleEn = "Right wristband color 1",
     .field = {.offset = 172, .shift = 2, .bits = 2},
     .maximum = 3},  // 355
    {.title = "右护腕颜色2",
     .titleEn = "Right wristband color 2",
     .field = {.offset = 172, .shift = 4, .bits = 2},
     .maximum = 3},  // 356
    {.title = "右护指",
     .titleEn = "Right finger tape",
     .field = {.offset = 166, .shift = 7, .bits = 3, .clamp = 5},
     .maximum = 5},  // 357
    {.title = "右护指颜色",
     .titleEn = "Right finger tape color",
     .field = {.offset = 173, .bits = 2},
     .maximum = 3},  // 358
    {.title = "运动短裤",
     .titleEn = "Compression shorts",
     .field = {.offset = 165, .shift = 1, .bits = 1},
     .maximum = 1},  // 359
    {.title = "运动短裤颜色",
     .titleEn = "Compression shorts color",
     .field = {.offset = 170, .shift = 4, .bits = 2},
     .maximum = 3},  // 360
    {.title = "左护腿",
     .titleEn = "Left leg sleeve",
     .field = {.offset = 167, .shift = 2, .bits = 4, .clamp = 5},
     .maximum = 5},  // 361
    {.title = "左护腿颜色",
     .titleEn = "Left leg sleeve color",
     .field = {.offset = 173, .shift = 2, .bits = 2},
     .maximum = 3},  // 362
    {.title = "左护膝",
     .titleEn = "Left knee pad",
     .field = {.offset = 168, .shift = 4, .bits = 3, .clamp = 5},
     .maximum = 5},  // 363
    {.title = "左护膝颜色",
     .titleEn = "Left knee pad color",
     .field = {.offset = 177, .shift = 7, .bits = 2},
     .maximum = 3},  // 364
    {.title = "左护踝",
     .titleEn = "Left ankle brace",
     .field = {.offset = 169, .shift = 2, .bits = 2},
     .maximum = 3},  // 365
    {.title = "左护踝颜色",
     .titleEn = "Left ankle brace color",
     .field = {.offset = 178, .shift = 3, .bits = 2},
     .maximum = 3},  // 366
    {.title = "右护腿",
     .titleEn = "Right leg sleeve",
     .field = {.offset = 168, .bits = 4, .clamp = 5},
     .maximum = 5},  // 367
    {.title = "右护腿颜色",
     .titleEn = "Right leg sleeve color",
     .field = {.offset = 173, .shift = 4, .bits = 2},
     .maximum = 3},  // 368
    {.title = "右护膝",
     .titleEn = "Right knee pad",
     .field = {.offset = 168, .shift = 7, .bits = 3, .clamp = 5},
     .maximum = 5},  // 369
    {.title = "右护膝颜色",
     .titleEn = "Right knee pad color",
     .field = {.offset = 178, .shift = 1, .bits = 2},
     .maximum = 3},                                                                                          // 370
    {.title = "右护踝", .titleEn = "Right ankle brace", .field = {.offset = 170, .bits = 2}, .maximum = 3},  // 371
    {.title = "右护踝颜色",
     .titleEn = "Right ankle brace color",
     .field = {.offset = 178, .shift = 5, .bits = 2},
     .maximum = 3},  // 372
    {.title = "袜子长度",
     .titleEn = "Sock length",
     .field = {.offset = 169, .shift = 4, .bits = 4, .clamp = 8},
     .maximum = 8},  // 373
    {.title = "使用专属鞋",
     .titleEn = "Signature shoe",
     .field = {.offset = 155, .shift = 6, .bits = 1},
     .inverted = true,
     .maximum = 1},  // 374
    {.title = "球鞋品牌锁定",
     .titleEn = "Shoe brand locked",
     .field = {.offset = 188, .shift = 5, .bits = 3, .clamp = 5},
     .maximum = 5},  // 375
    {.title = "球鞋品牌",
     .titleEn = "Shoe brand",
     .field = {.offset = 153, .shift = 4, .bits = 3, .clamp = 7},
     .maximum = 7},                                                                                         // 376
    {.title = "球鞋模型", .titleEn = "Shoe model", .field = {.offset = 152, .bits = 12}, .maximum = 4095},  // 377
    {.title = "球鞋自定颜色",
     .titleEn = "Shoe custom colors",
     .field = {.offset = 155, .shift = 5, .bits = 1},
     .maximum = 1},  // 378
    {.title = "球鞋主场颜色1",
     .titleEn = "Shoe home color 1",
     .field = {.offset = 154, .shift = 1, .bits = 3},
     .maximum = 3},  // 379
    {.title = "球鞋主场颜色2",
     .titleEn = "Shoe home color 2",
     .field = {.offset = 154, .shift = 4, .bits = 3},
     .maximum = 3},  // 380
    {.title = "球鞋客场颜色1",
     .titleEn = "Shoe away color 1",
     .field = {.offset = 154, .shift = 7, .bits = 3},
     .maximum = 3},  // 381
    {.title = "球鞋客场颜色2",
     .titleEn = "Shoe away color 2",
     .field = {.offset = 155, .shift = 2, .bits = 3},
     .maximum = 3},  // 382
    {.title = "球鞋主场自定颜色1",
     .titleEn = "Shoe home custom color 1",
     .kind = K::Colour,
     .field = {.offset = 128},
     .cell = Cell::Colour,
     .maximum = -1},  // 383
    {.title = "球鞋主场自定颜色2",
     .titleEn = "Shoe home custom color 2",
     .kind = K::Colour,
     .field = {.offset = 132},
     .cell = Cell::Colour,
     .maximum = -1},  // 384
    {.title = "球鞋主场自定颜色3",
     .titleEn = "Shoe home custom color 3",
     .kind = K::Colour,
     .field = {.offset = 136},
     .cell = Cell::Colour,
     .maximum = -1},  // 385
    {.title = "球鞋客场自定颜色1",
     .titleEn = "Shoe away custom color 1",
     .kind = K::Colour,
     .field = {.offset = 140},
     .cell = Cell::Colour,
     .maximum = -1},  // 386
    {.title = "球鞋客场自定颜色2",
     .titleEn = "Shoe away custom color 2",
     .kind = K::Colour,
     .field = {.offset = 144},
     .cell = Cell::Colour,
     .maximum = -1},  // 387
    {.title = "球鞋客场自定颜色3",
     .titleEn = "Shoe away custom color 3",
     .kind = K::Colour,
     .field = {.offset = 148},
     .cell = Cell::Colour,
     .maximum = -1},  // 388
};

// Column numbers exist only as positions in the array; the numbers after the rows are plain
// comments. A row dropped or doubled would shift each later number, so the groups,
// kFreeThrowColumn and constants elsewhere such as kFirstRatingColumn (120) would point at the
// wrong data. This stops the build when the number of rows changes without kPlayerColumnCount. It
// does not notice two rows that have swapped places, so keep the order by hand.
static_assert(std::size(kColumns) == kPlayerColumnCount);

// Each entry is a title, the first column number and how many columns follow from there. The
// groups run on without a gap or an overlap: 120 with 35 columns ends at 154 and the next begins
// at 155, and the last, 337 with 52, ends at 388. Adding a column means raising the count of its
// group and the start of each later one. The ratings, hot spots and hot zones (120/35, 244/25,
// 269/14) are also stated as constants in player_card_facts.h, so both places have to change
// together.
constexpr tables::ColumnGroup kGroups[] = {
    {"姓名", 1, 6},    {"基本", 7, 26},   {"外表", 33, 25},  {"状态", 58, 13},  {"数据", 71, 49},
    {"技术", 120, 35}, {"能力", 155, 22}, {"倾向", 177, 67}, {"热点", 244, 25}, {"热区", 269, 14},
    {"动作", 283, 39}, {"合同", 322, 15}, {"护具", 337, 52},
};

// Whole words and parts of words no column shows. Bit 6 of byte 184 is
// both kept and the top bit of "自建纹身右前臂", as the format has it.
constexpr tables::KeptPart kKeptParts[] = {
    {2, 0xFFFFFFFFu},  {6, 0xFFFFFFFFu},  {8, 0xFFF01F00u},  {12, 0xFFFFFFFFu}, {13, 0x7F804000u}, {15, 0xFFFFFFFFu},
    {16, 0xFFFFFFFFu}, {27, 0xFFFF0000u}, {28, 0xFFFFFFFFu}, {29, 0xF8002C00u}, {30, 0xFFFFFFFFu}, {31, 0xFFFFFFFFu},
    {38, 0x80018000u}, {39, 0xE0000000u}, {40, 0x000000F0u}, {41, 0xC0000100u}, {43, 0xE03FC000u}, {44, 0xF0002000u},
    {45, 0xFC000000u}, {46, 0xF9000040u}, {47, 0xFFFFFF00u}, {48, 0x000100FFu}, {52, 0xC0000000u}, {53, 0x00000003u},
    {57, 0x00000001u}, {68, 0xFFFFFFFFu}, {70, 0x0000FFFFu}, {71, 0xFFFFFFFFu}, {72, 0x3FFFFFFFu}, {73, 0x0000001Fu},
    {74, 0xE0000FC0u}, {75, 0xFFFFFDFFu}, {76, 0xFFFFFFFFu}, {77, 0xFFFF0000u}, {78, 0xFFFF0000u}, {79, 0xFFFF0000u},
    {80, 0x003FFFFFu}, {81, 0xFFFF0000u}, {90, 0xFF000000u}, {92, 0xFFFFF000u},
};

// One width serves all the columns of all six tables, because playerTableOf passes it on as
// columnWidth and no row of the column array sets a width of its own for display. The width inside
// a row's field is something else: that one belongs to the stored data.
constexpr int kShownWidth = 80;
// This is the number of the row titled "姿.投篮.罚球", whose 8 bits start at bit 4 of byte 212 and run
// into the low half of byte 213, with 144 as the highest value. The number is counted from 1 and
// written by hand, so a row added before that one means this constant has to move too; the build
// does not tie the two together.
constexpr int kFreeThrowColumn = 289;
// Goes into the hooks beside refuseUnplayableFreeThrows, to name the columns that have a check of
// their own. The list and the test inside the function both use kFreeThrowColumn, so they agree by
// construction. A rule for a further column needs its number in this list as well as a branch in
// the function.
constexpr int kOwnCheckColumns[] = {kFreeThrowColumn};

// Free-throw animations the game cannot play.
constexpr std::array<long long, 11> kRefusedFreeThrows{3, 15, 17, 29, 53, 56, 60, 111, 133, 134, 143};

// Has the last word on an edit that already has an accepted outcome, and either passes that
// outcome on or replaces it. The grid and the first int are left unnamed because the answer
// depends only on the column, the old text and the accepted outcome. With "20" in the cell, an
// accepted "53" comes back as "20" marked PutBack, since 53 is on the refused list, while an
// accepted "54" goes through untouched.
views::CheckOutcome refuseUnplayableFreeThrows(const views::Grid&, int, int column, const std::string& before,
                                               views::CheckOutcome accepted) {
  // The column is compared first, so a number such as 53 is refused for free throws only and means
  // nothing special in another column. The value tested is the text of the accepted outcome, which
  // is what would end up in the cell. The search goes through the list one by one, so the refused
  // numbers need no particular order, and the comparison is by number rather than by spelling.
  if (column == kFreeThrowColumn && std::find(kRefusedFreeThrows.begin(), kRefusedFreeThrows.end(),
                                              views::cellInteger(accepted.text)) != kRefusedFreeThrows.end()) {
    // The outcome carries the text the cell held before the edit together with the PutBack result,
    // so the refused number is not kept and the caller can tell this from a plain acceptance. The
    // earlier text is returned as it is and is not itself compared with the refused list, so a
    // record that already holds one of these numbers keeps it.
    return {before, views::CheckResult::PutBack};
  }
  // Other columns and permitted animations leave with the outcome they came with, including its
  // result code, so whatever the earlier check decided stays in force.
  return accepted;
}

// Column 59 reads 1 for every category-1 player the free-agent pointer
// list names.
void markFreeAgents(const container::SaveTables& tables, TableId, views::Grid& grid) {
  // Records occupy the grid rows from 1 on, so the number of records is one less than the number
  // of rows. A grid with no rows at all would give -1, and the maximum turns that into 0, which
  // makes the test below reject each index.
  const int rows = std::max(grid.rowCount() - 1, 0);
  // The list was read with the save and already holds record indexes, so no pointer has to be
  // decoded here. Only the players it names are written; this loop does not touch the cells of the
  // others. A player named twice simply gets the same "1" again.
  for (int index : tables.pointerList().playerIndexes) {
    // Indexes count from 0 and record rows from 1, so index 0 marks row 1 and, with 450 records,
    // index 449 marks row 450. An index below 0 or past the last record is passed over instead of
    // writing outside the grid. Using index + 1 as the row holds only while the grid is still in
    // record order, which is why this belongs directly after loading; rebuildPointerList has to
    // look the record up instead.
    if (index >= 0 && index < rows) grid.setCell(index + 1, kFreeAgentColumn, std::string("1"));
  }
}

// The free-agent list holds, in record order (a sort of the grid changes
// nothing in it), a pointer to every category-1 player whose column 59
// reads 1, as many as it has entry positions; its other bytes are 0 except
// the live count at size - 8 and size - 7.
void rebuildPointerList(container::SaveTables& tables, TableId, const views::Grid& grid) {
  // A reference to the list inside the save, not a copy: the three assignments at the end of the
  // function change what will be stored. Until then the new content is built in local variables,
  // so leaving early keeps the old list whole.
  container::PlayerPointerList& list = tables.pointerList();
  // The live count is written at size - 8 and size - 7. The sizes are unsigned, so with fewer than
  // 8 bytes the subtraction would wrap around to a huge index. A buffer whose length differs from
  // the stated size does not match its own description, and then no position worked out from that
  // size can be relied on. In both cases the list stays exactly as it was loaded, and edits to
  // column 59 do not reach it.
  if (list.size < 8 || list.bytes.size() != list.size) return;
  // Names the Players table outright and ignores the id passed in, which is left unnamed. That
  // fits because playerTableOf installs this hook for that one table; installed for another
  // category, it would combine that category's grid with the records of this one.
  const container::TableData& players = tables.table(TableId::Players);
  // Bounds the work twice: it limits the rows that are looked at, and it checks the record index
  // that a row leads to before that index is turned into a file position.
  const std::size_t count = players.records.count();
  // The smaller of the records in the table and the record rows in the grid, so neither side is
  // read past its end when the two differ. With 1500 records and a grid of 1401 rows this gives
  // 1400. As in markFreeAgents, the maximum keeps an empty grid from giving -1, which would become
  // an enormous number in the cast to an unsigned type.
  const int rows =
      static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(std::max(grid.rowCount() - 1, 0))));

  // Serves three purposes while the loop runs: its size is the number of entries written so far,
  // it fixes the slot of the next entry, and at the end it becomes the new playerIndexes of the
  // list.
  std::vector<int> indexes;
  // The new content starts as zeros at the full size instead of as a copy of the old bytes. When
  // the list shrinks from 12 players to 10, bytes 40 to 47 therefore hold 0 and not the last two
  // pointers of the earlier list. Keeping the full length also leaves the size test at the top
  // true for the next store.
  container::Bytes bytes(list.size, 0);
  // The order of this walk is the order of the entries. If a sort has put record 5 on row 1 and
  // record 2 on row 9 and both are marked, record 2 still gets the slot at byte 0 and record 5 the
  // one at byte 4. Walking the rows from top to bottom would instead make the stored list depend
  // on how the user last sorted the grid.
  for (int row : views::rowsInRecordOrder(grid)) {
    // The list has a fixed number of entry positions and does not grow here. Once they are filled
    // the walk ends, so players later in record order are left out even if they are marked. The
    // test comes before the row is examined, so a list with 0 positions gets no entry. The
    // positions have to end before size - 8, because the count is written there afterwards.
    if (indexes.size() >= list.positions) break;
    // The row limit is tested first, so a cell beyond it is not read at all. The mark is compared
    // as a number, the counterpart of the "1" that markFreeAgents puts in; a cell that reads 0
    // leaves the player out. Skipping a row uses up no entry position.
    if (row > rows || views::cellInteger(grid.cell(row, kFreeAgentColumn)) != 1) continue;
    // The row number says nothing about the record once the grid has been sorted, so the record
    // index is asked for explicitly. Taking row - 1 would work only in an unsorted grid and would
    // otherwise point the entry at a different player.
    const std::optional<std::size_t> index = views::recordOfRow(grid, row);
    // A row may have no record behind it, and the index must be known to exist before it is
    // dereferenced, hence the order of the two tests. An index at or past the record count would
    // give the position of something that is no player record. Such rows are passed over without
    // leaving a hole, so the entries remain packed from byte 0.
    if (!index || *index >= count) continue;
    // Each entry takes 4 bytes, and the number of entries already written gives the next free
    // place: the first goes to byte 0, the third to byte 8. The value counts from the start of the
    // list; the place in the save is list.start + at.
    const std::size_t at = 4 * indexes.size();
    // The position of the record is looked up at store time rather than carried over from loading,
    // so the entry follows the table as it stands now. The cast gives the signed 64-bit value that
    // goes into the encoding below.
    const auto target = static_cast<std::int64_t>(players.recordOffset(*index));
    // The encoding is given the entry's own position, list.start + at, as well as the position of
    // the record. The value is therefore worked out anew for the slot it lands in, and a player
    // who moves to another slot is not served by copying the four old bytes. The result is cut to
    // 32 bits and written low byte first into the local buffer, not yet into the save.
    container::writeLeUint(bytes, at, 4, static_cast<std::uint32_t>(container::encodePointer(list.start + at, target)));
    // Must come after the write, because the size of this vector is what determines the slot:
    // added first, the first player would land at byte 4 and byte 0 would stay empty. The cast
    // matches the element type of playerIndexes, where the vector ends up.
    indexes.push_back(static_cast<int>(*index));
  }
  // The low byte of the count goes first. For 300 players, 0x12C, this byte is 0x2C. Writing the
  // count only after the loop is necessary since the number of players who pass all the tests is
  // not known before.
  bytes[list.size - 8] = static_cast<std::uint8_t>(indexes.size() & 0xFF);
  // The second byte of the count: 0x01 for 300 players, so that 0x2C + 0x01 * 256 gives 300 again.
  // The two bytes together can express counts up to 65535. The remaining six bytes at the end of
  // the list stay 0 from the fresh buffer.
  bytes[list.size - 7] = static_cast<std::uint8_t>((indexes.size() >> 8) & 0xFF);
  // The finished buffer replaces the old one in a single move, with the same length as before.
  // From here on the bytes, the stored count and the indexes must all be replaced together, since
  // each of them describes the same list.
  list.bytes = std::move(bytes);
  // Has to be read from the vector before the next line moves it away; after the move its size
  // could no longer be relied on. It is the same number that has just gone into the two count
  // bytes, so the decoded and the raw form agree.
  list.storedLiveCount = static_cast<std::uint32_t>(indexes.size());
  // Brings the decoded form in line with the bytes, so a later markFreeAgents on the same save
  // marks exactly the players who were just stored. It is the last use of the vector.
  list.playerIndexes = std::move(indexes);
}

// Adapts describePlayerByte to the form of the describeByte hook, which also passes the table. The
// table can be ignored because all six categories use the same columns, so a byte at a given
// offset has the same meaning in each of them.
std::string describeByte(const tables::Table&, std::size_t offsetInRecord) {
  return describePlayerByte(offsetInRecord);
}

// Builds the description of one category. Everything except the id and the free-agent hooks is the
// same for all six, so a change made here reaches each of them. It can be evaluated while
// compiling although the hook functions are ordinary ones: they are only named here, not called.
constexpr tables::Table playerTableOf(TableId id) {
  // The columns, kept parts, checked columns and groups are referred to, not copied, which works
  // because those arrays are constants that exist for the whole run. KeptBits::Listed goes
  // together with keptParts: the bits without a column are those set down in the list. Members not
  // named in this initialiser keep their defaults, and the variable is not const because the
  // Players branch still adds to its hooks.
  tables::Table t{.id = id,
                  .columns = kColumns,
                  .hooks = {.ownCheck = refuseUnplayableFreeThrows,
                            .ownCheckColumns = kOwnCheckColumns,
                            .describeByte = describeByte},
                  .kept = tables::KeptBits::Listed,
                  .keptParts = kKeptParts,
                  .columnWidth = kShownWidth,
                  .columnGroups = kGroups};
  // Only category 1 has a free-agent list.
  if (id == TableId::Players) {
    // Column 59 is of the Detached kind with a width of 0 and 0 bits, so the record itself holds
    // nothing for it. Its content comes from the pointer list, and this hook brings it into the
    // grid once the other columns have been loaded.
    t.hooks.afterLoad = markFreeAgents;
    // The other half of the round trip: what the user left in column 59 goes back into the pointer
    // list before the save is stored. The two hooks belong together. Without this one, edits to
    // the column would be lost; without the one above, the list would be rebuilt from a column
    // that had never been filled from it.
    t.hooks.beforeStore = rebuildPointerList;
  }
  // For the other five categories the table leaves without the two hooks, so loading or storing
  // them cannot alter the free-agent list, which speaks of Players records only.
  return t;
}

// The one set of player tables, built while compiling. playerTable searches it by id, so each
// category appears once. The first place matters as well: playerTable falls back to it for an id
// that is not in the array, so Players has to stay in front for that result to remain the same. A
// new category that shares the record layout needs one more entry here and nothing else in the
// array.
constexpr tables::Table kTables[] = {
    playerTableOf(TableId::Players),         playerTableOf(TableId::Players0),    playerTableOf(TableId::Players1),
    playerTableOf(TableId::CustomTemplates), playerTableOf(TableId::MpTemplates), playerTableOf(TableId::Legends),
};

}  // namespace

// A view of the constant array, not a copy, so it costs nothing to call and stays valid for the
// whole run. The view is indexed from 0 while column numbers start at 1: element 119 is column
// 120.
std::span<const tables::Column> playerColumns() { return kColumns; }

// Turns a column number into an array position by taking 1 off, so playerColumn(1) is the last
// name and playerColumn(289) the free-throw animation. The number must lie between 1 and 388, as
// the array is indexed directly. For 0 the subtraction gives -1, which the cast turns into the
// largest possible index. The reference remains valid for the whole run.
const tables::Column& playerColumn(int number) { return kColumns[static_cast<std::size_t>(number - 1)]; }

// Each part is the index of a 4-byte word in the record and a mask of the bits in it that must be
// preserved. Word 8 covers bytes 32 to 35: columns 21, 8 and 58 use bits 0 to 4, 5 to 7 and 13 to
// 19, and the mask 0xFFF01F00 names the rest, bits 8 to 12 and 20 to 31. When a column is added
// over such bits, its bits have to leave the mask here.
std::span<const tables::KeptPart> playerKeptParts() { return kKeptParts; }

// Gives all six tables in the order of the array, Players first. As with the columns, it is a view
// of constants, so a caller may keep it or keep pointers to its elements.
std::span<const tables::Table> playerTables() { return kTables; }

// Finds the table by comparing ids one after another, which is enough for six entries and makes no
// assumption about how the numeric values of TableId are laid out. It gives a table for any id, so
// the result alone does not tell whether the category was known; a caller who needs that can
// compare the id of the result with the one asked for.
const tables::Table& playerTable(TableId category) {
  // The loop variable has to be a reference. The function returns a reference to it, and with a
  // copy that would refer to an object that is gone as soon as the loop is left.
  for (const tables::Table& t : kTables) {
    if (t.id == category) return t;
  }
  // An id that belongs to no player table ends here and gets the Players table, including its
  // free-agent hooks, rather than an error.
  return kTables[0];
}

// Tells which columns have bits in one byte of the record, as text for a person to read. It goes
// through all the columns and compares bit masks instead of start offsets, because several columns
// can share a byte and one column can spread over two. There are three kinds of answer: an empty
// text for an offset outside the record, "kept bits" when no column touches the byte, and
// otherwise a list of numbers and titles.
std::string describePlayerByte(std::size_t offsetInRecord) {
  // The offset counts from the start of the record, so the record size itself is already outside.
  // The empty answer sets this case apart from a byte that lies in the record but belongs to no
  // column.
  if (offsetInRecord >= container::kPlayerRecordSize) return {};
  // The masks of the columns are per 4-byte word, so the byte is first placed in its word: byte
  // 177 lies in word 44, since 44 * 4 is 176.
  const std::size_t word = offsetInRecord / 4;
  // Selects the byte within its word, the lowest offset being the lowest 8 bits. Byte 177 is the
  // second in word 44, so the mask is 0x0000FF00; byte 184 is the first in word 46, with mask
  // 0x000000FF. The constant is unsigned because for the last byte of a word the shift by 24
  // reaches the top bit, which a signed int could not hold.
  const std::uint32_t byteMask = 0xFFU << (8 * (offsetInRecord % 4));
  std::string names;
  // Counts positions instead of taking the rows directly, as the position is the only source of
  // the column number. The columns are therefore listed by number, not by where their bits lie:
  // for byte 184, column 51 comes before column 57 although 57 has the lower bits.
  for (std::size_t i = 0; i < std::size(kColumns); ++i) {
    const tables::Column& c = kColumns[i];
    // Both conditions are needed. Masks from different words may not be compared, so the word is
    // settled first; within the same word, only a column with at least one bit in the byte counts.
    // Overlap is enough: column 29 starts at bit 7 of byte 53 and has 2 bits, so it concerns byte
    // 53 as well as byte 54.
    if (tables::wordIndex(c.field) != word || (tables::wordMask(c) & byteMask) == 0) continue;
    // The separator goes in front of each name except the first, so the text neither begins nor
    // ends with a comma.
    if (!names.empty()) names += ", ";
    // Adds 1 to the position to give the column number used everywhere else, and puts the title in
    // quotation marks, for example 9 "位置". The title is always the Chinese one; titleEn is not
    // used here. It is a string view, and has to be made into a string before it can be joined to
    // the others.
    names += std::to_string(i + 1) + " \"" + std::string(c.title) + "\"";
  }
  // No name means that no column has a bit in this byte, and the answer says so in words. A byte
  // that is only partly covered does not mention the rest: bit 5 of byte 177 is in the kept list,
  // yet the answer for that byte names just the columns around it.
  return names.empty() ? "kept bits" : names;
}

}  // namespace players
