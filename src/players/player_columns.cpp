#include "players/player_columns.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace players {

namespace {

using K = FieldKind;

// One column as the record layout gives it. Width is the storage width in
// bytes; shift and bits place a bit field in the value read there; clamp 0
// means none. Edit limits follow.
struct ColumnRow {
  std::string_view title;
  FieldKind kind;
  std::uint32_t offset;
  std::uint8_t width;
  std::uint8_t shift;
  std::uint8_t bits;
  std::int64_t clamp;
  long long maximum;
  long long minimum;
};

// Columns 1..282.
constexpr ColumnRow kColumnsBeforeAnimation[] = {
    {"姓", K::Text, 0, 4, 0, 32, 0, -1, 0},                             // 1
    {"名", K::Text, 4, 4, 0, 32, 0, -1, 0},                             // 2
    {"昵称", K::Text, 236, 4, 0, 32, 0, -1, 0},                         // 3
    {"自建昵称", K::BitField, 156, 1, 0, 7, 0, 52, 0},                  // 4
    {"姓名类型", K::BitField, 235, 1, 6, 2, 0, 3, 0},                   // 5
    {"姓名顺序", K::BitField, 156, 1, 7, 1, 0, 1, 0},                   // 6
    {"编号", K::BitField, 312, 2, 0, 16, 65535, 65535, 0},              // 7
    {"类型", K::BitField, 32, 1, 5, 3, 6, 5, 0},                        // 8
    {"位置", K::BitField, 53, 4, 0, 3, 4, 4, 0},                        // 9
    {"第二位置", K::BitField, 53, 4, 3, 3, 5, 5, 0},                    // 10
    {"控球", K::BitField, 177, 4, 6, 1, 1, 1, 0},                       // 11
    {"打球风格", K::BitField, 188, 4, 0, 5, 0, 30, 0},                  // 12
    {"打球风格1", K::BitField, 175, 4, 1, 4, 8, 8, 0},                  // 13
    {"打球风格2", K::BitField, 176, 4, 0, 4, 8, 8, 0},                  // 14
    {"打球风格3", K::BitField, 176, 4, 4, 4, 8, 8, 0},                  // 15
    {"打球风格4", K::BitField, 177, 4, 0, 4, 8, 8, 0},                  // 16
    {"身高", K::Float, 12, 4, 0, 32, 0, -1, 0},                         // 17
    {"体重", K::Float, 16, 4, 0, 32, 0, -1, 0},                         // 18
    {"出生年", K::BitField, 30, 4, 0, 12, 0, 4095, 0},                  // 19
    {"出生月", K::BitField, 31, 4, 4, 4, 12, 12, 0},                    // 20
    {"出生日", K::BitField, 32, 4, 0, 5, 0, 31, 0},                     // 21
    {"惯用手", K::BitField, 55, 4, 7, 1, 0, 1, 0},                      // 22
    {"球龄", K::BitField, 117, 4, 6, 5, 0, 31, 0},                      // 23
    {"大学ID", K::CollegeRef, 36, 4, 0, 32, 0, 535, -1},                // 24
    {"选秀球队", K::TeamRef, 40, 4, 0, 32, 0, 107, -1},                 // 25
    {"选秀年", K::DraftYear, 193, 1, 0, 8, 0, 2155, 1947},              // 26
    {"选秀轮次", K::BitField, 317, 4, 4, 4, 0, 15, 0},                  // 27
    {"选秀顺位", K::BitField, 228, 4, 1, 6, 0, 63, 0},                  // 28
    {"个性", K::BitField, 53, 4, 7, 2, 0, 3, 0},                        // 29
    {"忠诚", K::BitField, 292, 4, 5, 7, 0, 127, 0},                     // 30
    {"求胜欲", K::BitField, 293, 4, 4, 7, 0, 127, 0},                   // 31
    {"金钱欲", K::BitField, 294, 4, 3, 7, 0, 127, 0},                   // 32
    {"照片", K::Photo, 28, 2, 0, 16, 0, 32767, -1},                     // 33
    {"大众脸", K::BitField, 157, 4, 0, 1, 0, 1, 0},                     // 34
    {"面补", K::Signed16, 58, 2, 0, 16, 0, 32767, -1},                  // 35
    {"声音ID1", K::Signed16, 282, 2, 0, 16, 0, 32767, -1},              // 36
    {"声音ID2", K::Signed16, 308, 2, 0, 16, 0, 32767, -1},              // 37
    {"头型ID", K::HeadShapeRef, 44, 4, 0, 32, 0, 1754, -1},             // 38
    {"隐藏年龄", K::BitField, 177, 4, 4, 1, 0, 1, 0},                   // 39
    {"肤色", K::BitField, 157, 4, 5, 3, 5, 7, 0},                       // 40
    {"肌肉", K::BitField, 157, 4, 4, 1, 0, 1, 0},                       // 41
    {"眼球颜色", K::BitField, 159, 4, 2, 3, 5, 5, 0},                   // 42
    {"体型", K::BitField, 157, 4, 1, 3, 0, 3, 0},                       // 43
    {"自建发型", K::BitField, 158, 4, 0, 6, 40, 40, 0},                 // 44
    {"自建发色", K::BitField, 158, 4, 6, 4, 0, 15, 0},                  // 45
    {"自建胡须式样", K::BitField, 162, 4, 1, 4, 13, 15, 0},             // 46
    {"自建上唇胡须", K::BitField, 161, 4, 2, 3, 0, 7, 0},               // 47
    {"自建山羊胡", K::BitField, 162, 4, 5, 5, 20, 31, 0},               // 48
    {"自建毛发颜色", K::BitField, 161, 4, 5, 4, 0, 15, 0},              // 49
    {"自建眉毛", K::BitField, 160, 4, 0, 4, 10, 15, 0},                 // 50
    {"自建纹身左颈", K::BitField, 184, 4, 7, 6, 37, 63, 0},             // 51
    {"自建纹身左肩", K::BitField, 178, 4, 7, 5, 27, 31, 0},             // 52
    {"自建纹身右肩", K::BitField, 180, 4, 0, 5, 27, 31, 0},             // 53
    {"自建纹身左臂", K::BitField, 180, 4, 5, 7, 60, 60, 0},             // 54
    {"自建纹身右臂", K::BitField, 181, 4, 4, 7, 60, 60, 0},             // 55
    {"自建纹身左前臂", K::BitField, 182, 4, 3, 7, 59, 59, 0},           // 56
    {"自建纹身右前臂", K::BitField, 184, 4, 0, 7, 59, 59, 0},           // 57
    {"号码", K::BitField, 33, 4, 5, 7, 100, 100, 0},                    // 58
    {"自由球员", K::FreeAgent, 0, 0, 0, 0, 0, 1, 0},                    // 59
    {"球队ID1", K::TeamRef, 20, 4, 0, 32, 0, 107, -1},                  // 60
    {"球队ID2", K::TeamRef, 276, 4, 0, 32, 0, 107, -1},                 // 61
    {"斗志", K::BitField, 116, 1, 0, 7, 0, 127, 0},                     // 62
    {"疲劳度", K::BitField, 186, 1, 1, 7, 127, 127, 0},                 // 63
    {"上场时间", K::BitField, 54, 4, 1, 6, 48, 48, 0},                  // 64
    {"伤病天数", K::Unsigned16, 56, 2, 0, 16, 0, 65535, 0},             // 65
    {"伤病类型", K::BitField, 52, 1, 0, 8, 0, 127, 0},                  // 66
    {"联盟排名", K::BitField, 268, 2, 0, 16, 0, 32767, 0},              // 67
    {"位置排名", K::BitField, 270, 2, 0, 16, 0, 32767, 0},              // 68
    {"已参加训练营", K::BitField, 117, 2, 4, 1, 1, 1, 0},               // 69
    {"已被球探观察", K::BitField, 301, 2, 1, 1, 1, 1, 0},               // 70
    {"赛季数据1", K::StatRef, 68, 2, 0, 16, 0, 6471, -1},               // 71
    {"赛季数据2", K::StatRef, 70, 2, 0, 16, 0, 6471, -1},               // 72
    {"赛季数据3", K::StatRef, 72, 2, 0, 16, 0, 6471, -1},               // 73
    {"赛季数据4", K::StatRef, 74, 2, 0, 16, 0, 6471, -1},               // 74
    {"赛季数据5", K::StatRef, 76, 2, 0, 16, 0, 6471, -1},               // 75
    {"赛季数据6", K::StatRef, 78, 2, 0, 16, 0, 6471, -1},               // 76
    {"赛季数据7", K::StatRef, 80, 2, 0, 16, 0, 6471, -1},               // 77
    {"赛季数据8", K::StatRef, 82, 2, 0, 16, 0, 6471, -1},               // 78
    {"赛季数据9", K::StatRef, 84, 2, 0, 16, 0, 6471, -1},               // 79
    {"赛季数据10", K::StatRef, 86, 2, 0, 16, 0, 6471, -1},              // 80
    {"赛季数据11", K::StatRef, 88, 2, 0, 16, 0, 6471, -1},              // 81
    {"赛季数据12", K::StatRef, 90, 2, 0, 16, 0, 6471, -1},              // 82
    {"赛季数据13", K::StatRef, 92, 2, 0, 16, 0, 6471, -1},              // 83
    {"赛季数据14", K::StatRef, 94, 2, 0, 16, 0, 6471, -1},              // 84
    {"赛季数据15", K::StatRef, 96, 2, 0, 16, 0, 6471, -1},              // 85
    {"赛季数据16", K::StatRef, 98, 2, 0, 16, 0, 6471, -1},              // 86
    {"赛季数据17", K::StatRef, 100, 2, 0, 16, 0, 6471, -1},             // 87
    {"赛季数据18", K::StatRef, 102, 2, 0, 16, 0, 6471, -1},             // 88
    {"赛季数据19", K::StatRef, 104, 2, 0, 16, 0, 6471, -1},             // 89
    {"赛季数据20", K::StatRef, 106, 2, 0, 16, 0, 6471, -1},             // 90
    {"赛季数据21", K::StatRef, 108, 2, 0, 16, 0, 6471, -1},             // 91
    {"生涯最高得分", K::BitField, 194, 2, 1, 8, 255, 255, 0},           // 92
    {"生涯最高篮板", K::BitField, 316, 2, 6, 6, 63, 63, 0},             // 93
    {"生涯最高助攻", K::BitField, 316, 2, 0, 6, 63, 63, 0},             // 94
    {"生涯最高抢断", K::BitField, 196, 2, 7, 5, 31, 31, 0},             // 95
    {"生涯最高盖帽", K::BitField, 197, 2, 4, 5, 31, 31, 0},             // 96
    {"生涯最高投篮命中", K::BitField, 195, 2, 1, 7, 127, 127, 0},       // 97
    {"生涯最高投篮出手", K::BitField, 196, 2, 0, 7, 127, 127, 0},       // 98
    {"生涯最高三分命中", K::BitField, 200, 2, 0, 5, 31, 31, 0},         // 99
    {"生涯最高三分出手", K::BitField, 198, 2, 1, 5, 31, 31, 0},         // 100
    {"生涯最高罚球命中", K::BitField, 201, 2, 3, 6, 63, 63, 0},         // 101
    {"生涯最高罚球出手", K::BitField, 200, 2, 5, 6, 63, 63, 0},         // 102
    {"生涯最高进攻篮板", K::BitField, 198, 2, 6, 5, 31, 31, 0},         // 103
    {"生涯最高防守篮板", K::BitField, 199, 2, 3, 5, 31, 31, 0},         // 104
    {"生涯最高上场时间", K::BitField, 297, 2, 4, 7, 127, 127, 0},       // 105
    {"赛季最高得分", K::BitField, 204, 2, 0, 8, 255, 255, 0},           // 106
    {"赛季最高篮板", K::BitField, 210, 2, 7, 6, 63, 63, 0},             // 107
    {"赛季最高助攻", K::BitField, 210, 2, 1, 6, 63, 63, 0},             // 108
    {"赛季最高抢断", K::BitField, 202, 2, 6, 5, 31, 31, 0},             // 109
    {"赛季最高盖帽", K::BitField, 202, 2, 1, 5, 31, 31, 0},             // 110
    {"赛季最高投篮命中", K::BitField, 205, 2, 0, 7, 127, 127, 0},       // 111
    {"赛季最高投篮出手", K::BitField, 205, 2, 7, 7, 127, 127, 0},       // 112
    {"赛季最高三分命中", K::BitField, 208, 2, 0, 5, 31, 31, 0},         // 113
    {"赛季最高三分出手", K::BitField, 203, 2, 3, 5, 31, 31, 0},         // 114
    {"赛季最高罚球命中", K::BitField, 209, 2, 3, 6, 63, 63, 0},         // 115
    {"赛季最高罚球出手", K::BitField, 208, 2, 5, 6, 63, 63, 0},         // 116
    {"赛季最高进攻篮板", K::BitField, 206, 2, 6, 5, 31, 31, 0},         // 117
    {"赛季最高防守篮板", K::BitField, 207, 2, 3, 5, 31, 31, 0},         // 118
    {"赛季最高上场时间", K::BitField, 298, 2, 3, 7, 127, 127, 0},       // 119
    {"技.内线投篮", K::Rating, 328, 1, 0, 8, 0, 110, 25},               // 120
    {"技.近距离投篮", K::Rating, 329, 1, 0, 8, 0, 110, 25},             // 121
    {"技.中距离投篮", K::Rating, 330, 1, 0, 8, 0, 110, 25},             // 122
    {"技.三分投篮", K::Rating, 331, 1, 0, 8, 0, 110, 25},               // 123
    {"技.罚球", K::Rating, 332, 1, 0, 8, 0, 110, 25},                   // 124
    {"技.禁区投篮", K::Rating, 333, 1, 0, 8, 0, 110, 25},               // 125
    {"技.上篮", K::Rating, 334, 1, 0, 8, 0, 110, 25},                   // 126
    {"技.扣篮", K::Rating, 335, 1, 0, 8, 0, 110, 25},                   // 127
    {"技.原地扣篮", K::Rating, 336, 1, 0, 8, 0, 110, 25},               // 128
    {"技.干扰下投篮", K::Rating, 337, 1, 0, 8, 0, 110, 25},             // 129
    {"技.未知", K::Rating, 338, 1, 0, 8, 0, 110, 25},                   // 130
    {"技.逼抢能力", K::Rating, 339, 1, 0, 8, 0, 110, 25},               // 131
    {"技.非惯用手运球", K::Rating, 340, 1, 0, 8, 0, 110, 25},           // 132
    {"技.护球", K::Rating, 341, 1, 0, 8, 0, 110, 25},                   // 133
    {"技.传球", K::Rating, 342, 1, 0, 8, 0, 110, 25},                   // 134
    {"技.关键进攻", K::Rating, 343, 1, 0, 8, 0, 110, 25},               // 135
    {"技.关键防守", K::Rating, 344, 1, 0, 8, 0, 110, 25},               // 136
    {"技.低位防守", K::Rating, 345, 1, 0, 8, 0, 110, 25},               // 137
    {"技.盖帽", K::Rating, 346, 1, 0, 8, 0, 110, 25},                   // 138
    {"技.接球", K::Rating, 347, 1, 0, 8, 0, 110, 25},                   // 139
    {"技.抢断", K::Rating, 348, 1, 0, 8, 0, 110, 25},                   // 140
    {"技.速度", K::Rating, 349, 1, 0, 8, 0, 110, 25},                   // 141
    {"技.耐力", K::Rating, 350, 1, 0, 8, 0, 110, 25},                   // 142
    {"技.情绪", K::Rating, 351, 1, 0, 8, 0, 110, 25},                   // 143
    {"技.弹跳", K::Rating, 352, 1, 0, 8, 0, 110, 25},                   // 144
    {"技.进攻篮板", K::Rating, 353, 1, 0, 8, 0, 110, 25},               // 145
    {"技.防守篮板", K::Rating, 354, 1, 0, 8, 0, 110, 25},               // 146
    {"技.防止受伤倾向", K::Rating, 355, 1, 0, 8, 0, 110, 25},           // 147
    {"技.防守意识", K::Rating, 356, 1, 0, 8, 0, 110, 25},               // 148
    {"技.进攻意识", K::Rating, 357, 1, 0, 8, 0, 110, 25},               // 149
    {"技.稳定性", K::Rating, 358, 1, 0, 8, 0, 110, 25},                 // 150
    {"技.有球防守", K::Rating, 359, 1, 0, 8, 0, 110, 25},               // 151
    {"技.灵活性", K::Rating, 360, 1, 0, 8, 0, 110, 25},                 // 152
    {"技.潜力", K::Rating, 361, 1, 0, 8, 0, 110, 25},                   // 153
    {"技.力量", K::Rating, 362, 1, 0, 8, 0, 110, 25},                   // 154
    {"能.投篮.后仰跳投", K::BitField, 364, 1, 0, 2, 0, 3, 0},           // 155
    {"能.投篮.急停跳投", K::BitField, 364, 1, 2, 2, 0, 3, 0},           // 156
    {"能.投篮.转身跳投", K::BitField, 364, 1, 4, 2, 0, 3, 0},           // 157
    {"能.投篮.后撤步跳投", K::BitField, 364, 1, 6, 2, 0, 3, 0},         // 158
    {"能.投篮.跑动上篮", K::BitField, 365, 1, 0, 2, 0, 3, 0},           // 159
    {"能.背身.背身突破", K::BitField, 365, 1, 2, 2, 0, 3, 0},           // 160
    {"能.背身.背身靠打运球转身", K::BitField, 365, 1, 4, 2, 0, 3, 0},   // 161
    {"能.背身.背身后仰", K::BitField, 365, 1, 6, 2, 0, 3, 0},           // 162
    {"能.背身.背身(跳步)上篮", K::BitField, 366, 1, 0, 2, 0, 3, 0},     // 163
    {"能.背身.背身虚晃投篮", K::BitField, 366, 1, 2, 2, 0, 3, 0},       // 164
    {"能.背身.背身勾手", K::BitField, 366, 1, 4, 2, 0, 3, 0},           // 165
    {"能.背身.半转身跨步上/扣篮", K::BitField, 366, 1, 6, 2, 0, 3, 0},  // 166
    {"能.上篮/扣篮.跳步垫步", K::BitField, 367, 1, 0, 2, 0, 3, 0},      // 167
    {"能.上篮/扣篮.转身", K::BitField, 367, 1, 2, 2, 0, 3, 0},          // 168
    {"能.上篮/扣篮.欧洲脚步", K::BitField, 367, 1, 4, 2, 0, 3, 0},      // 169
    {"能.运球.花式运球", K::BitField, 367, 1, 6, 2, 0, 3, 0},           // 170
    {"能.运球.虚晃/晃动", K::BitField, 368, 1, 0, 2, 0, 3, 0},          // 171
    {"能.运球.胯下运球", K::BitField, 368, 1, 2, 2, 0, 3, 0},           // 172
    {"能.运球.一进一出", K::BitField, 368, 1, 4, 2, 0, 3, 0},           // 173
    {"能.运球.转身运球", K::BitField, 368, 1, 6, 2, 0, 3, 0},           // 174
    {"能.运球.背后运球", K::BitField, 369, 1, 0, 2, 0, 3, 0},           // 175
    {"能.运球.后撤步运球", K::BitField, 369, 1, 2, 2, 0, 3, 0},         // 176
    {"倾.投篮倾向", K::Byte, 372, 1, 0, 8, 0, 255, 0},                  // 177
    {"倾.内线投篮", K::Byte, 373, 1, 0, 8, 0, 255, 0},                  // 178
    {"倾.近距投篮", K::Byte, 374, 1, 0, 8, 0, 255, 0},                  // 179
    {"倾.中投", K::Byte, 375, 1, 0, 8, 0, 255, 0},                      // 180
    {"倾.三分", K::Byte, 376, 1, 0, 8, 0, 255, 0},                      // 181
    {"倾.空切", K::Byte, 377, 1, 0, 8, 0, 255, 0},                      // 182
    {"倾.向右突破", K::Byte, 378, 1, 0, 8, 0, 255, 0},                  // 183
    {"倾.急停", K::Byte, 379, 1, 0, 8, 0, 255, 0},                      // 184
    {"倾.投篮假动作", K::Byte, 380, 1, 0, 8, 0, 255, 0},                // 185
    {"倾.三重威胁", K::Byte, 381, 1, 0, 8, 0, 255, 0},                  // 186
    {"倾.无三重威胁", K::Byte, 382, 1, 0, 8, 0, 255, 0},                // 187
    {"倾.三重威胁投篮", K::Byte, 383, 1, 0, 8, 0, 255, 0},              // 188
    {"倾.胯下运球", K::Byte, 384, 1, 0, 8, 0, 255, 0},                  // 189
    {"倾.换手运球", K::Byte, 385, 1, 0, 8, 0, 255, 0},                  // 190
    {"倾.普通运球", K::Byte, 386, 1, 0, 8, 0, 255, 0},                  // 191
    {"倾.变向过人", K::Byte, 387, 1, 0, 8, 0, 255, 0},                  // 192
    {"倾.转身过人", K::Byte, 388, 1, 0, 8, 0, 255, 0},                  // 193
    {"倾.后撤步", K::Byte, 389, 1, 0, 8, 0, 255, 0},                    // 194
    {"倾.半转身", K::Byte, 390, 1, 0, 8, 0, 255, 0},                    // 195
    {"倾.双手变向", K::Byte, 391, 1, 0, 8, 0, 255, 0},                  // 196
    {"倾.背后运球", K::Byte, 392, 1, 0, 8, 0, 255, 0},                  // 197
    {"倾.胯下虚晃", K::Byte, 393, 1, 0, 8, 0, 255, 0},                  // 198
    {"倾.反手运球", K::Byte, 394, 1, 0, 8, 0, 255, 0},                  // 199
    {"倾.带球加速过人", K::Byte, 395, 1, 0, 8, 0, 255, 0},              // 200
    {"倾.进攻出手", K::Byte, 396, 1, 0, 8, 0, 255, 0},                  // 201
    {"倾.突分", K::Byte, 397, 1, 0, 8, 0, 255, 0},                      // 202
    {"倾.跳步", K::Byte, 398, 1, 0, 8, 0, 255, 0},                      // 203
    {"倾.转身上篮", K::Byte, 399, 1, 0, 8, 0, 255, 0},                  // 204
    {"倾.欧洲脚步", K::Byte, 400, 1, 0, 8, 0, 255, 0},                  // 205
    {"倾.抛投", K::Byte, 401, 1, 0, 8, 0, 255, 0},                      // 206
    {"倾.后仰投篮", K::Byte, 402, 1, 0, 8, 0, 255, 0},                  // 207
    {"倾.扣篮", K::Byte, 403, 1, 0, 8, 0, 255, 0},                      // 208
    {"倾.身体接触", K::Byte, 404, 1, 0, 8, 0, 255, 0},                  // 209
    {"倾.呼叫掩护", K::Byte, 405, 1, 0, 8, 0, 255, 0},                  // 210
    {"倾.做掩护", K::Byte, 406, 1, 0, 8, 0, 255, 0},                    // 211
    {"倾.拉开单打", K::Byte, 407, 1, 0, 8, 0, 255, 0},                  // 212
    {"倾.要求无球挡拆", K::Byte, 408, 1, 0, 8, 0, 255, 0},              // 213
    {"倾.做无球挡拆", K::Byte, 409, 1, 0, 8, 0, 255, 0},                // 214
    {"倾.背打", K::Byte, 410, 1, 0, 8, 0, 255, 0},                      // 215
    {"倾.定点投篮", K::Byte, 411, 1, 0, 8, 0, 255, 0},                  // 216
    {"倾.运球快速转身", K::Byte, 412, 1, 0, 8, 0, 255, 0},              // 217
    {"倾.持球转身", K::Byte, 413, 1, 0, 8, 0, 255, 0},                  // 218
    {"倾.虚晃转身突破", K::Byte, 414, 1, 0, 8, 0, 255, 0},              // 219
    {"倾.面筐", K::Byte, 415, 1, 0, 8, 0, 255, 0},                      // 220
    {"倾.取消背打", K::Byte, 416, 1, 0, 8, 0, 255, 0},                  // 221
    {"倾.内线一步撞击", K::Byte, 417, 1, 0, 8, 0, 255, 0},              // 222
    {"倾.背身强行挤靠", K::Byte, 418, 1, 0, 8, 0, 255, 0},              // 223
    {"倾.背打勾手", K::Byte, 419, 1, 0, 8, 0, 255, 0},                  // 224
    {"倾.背打后仰", K::Byte, 420, 1, 0, 8, 0, 255, 0},                  // 225
    {"倾.突破", K::Byte, 421, 1, 0, 8, 0, 255, 0},                      // 226
    {"倾.单足跳投", K::Byte, 422, 1, 0, 8, 0, 255, 0},                  // 227
    {"倾.补篮", K::Byte, 423, 1, 0, 8, 0, 255, 0},                      // 228
    {"倾.花式传球", K::Byte, 424, 1, 0, 8, 0, 255, 0},                  // 229
    {"倾.空中接力", K::Byte, 425, 1, 0, 8, 0, 255, 0},                  // 230
    {"倾.造犯规", K::Byte, 426, 1, 0, 8, 0, 255, 0},                    // 231
    {"倾.抢断传球", K::Byte, 427, 1, 0, 8, 0, 255, 0},                  // 232
    {"倾.造进攻犯规", K::Byte, 428, 1, 0, 8, 0, 255, 0},                // 233
    {"倾.直接抢断", K::Byte, 429, 1, 0, 8, 0, 255, 0},                  // 234
    {"倾.干扰投篮", K::Byte, 430, 1, 0, 8, 0, 255, 0},                  // 235
    {"倾.犯规频率", K::Byte, 431, 1, 0, 8, 0, 255, 0},                  // 236
    {"倾.故意犯规", K::Byte, 432, 1, 0, 8, 0, 255, 0},                  // 237
    {"倾.打板", K::Byte, 433, 1, 0, 8, 0, 255, 0},                      // 238
    {"倾.后撤步跳投", K::Byte, 434, 1, 0, 8, 0, 255, 0},                // 239
    {"倾.转身跳投", K::Byte, 435, 1, 0, 8, 0, 255, 0},                  // 240
    {"倾.穿插跑动", K::Byte, 436, 1, 0, 8, 0, 255, 0},                  // 241
    {"倾.进行空接", K::Byte, 437, 1, 0, 8, 0, 255, 0},                  // 242
    {"倾.传球空切", K::Byte, 438, 1, 0, 8, 0, 255, 0},                  // 243
    {"热.单打左侧三分", K::Byte, 439, 1, 0, 8, 0, 255, 0},              // 244
    {"热.单打中央三分", K::Byte, 440, 1, 0, 8, 0, 255, 0},              // 245
    {"热.单打右侧三分", K::Byte, 441, 1, 0, 8, 0, 255, 0},              // 246
    {"热.单打左侧高位", K::Byte, 442, 1, 0, 8, 0, 255, 0},              // 247
    {"热.单打中央高位", K::Byte, 443, 1, 0, 8, 0, 255, 0},              // 248
    {"热.单打右侧高位", K::Byte, 444, 1, 0, 8, 0, 255, 0},              // 249
    {"热.投篮左角三分", K::Byte, 445, 1, 0, 8, 0, 255, 0},              // 250
    {"热.投篮左翼三分", K::Byte, 446, 1, 0, 8, 0, 255, 0},              // 251
    {"热.投篮中央三分", K::Byte, 447, 1, 0, 8, 0, 255, 0},              // 252
    {"热.投篮右翼三分", K::Byte, 448, 1, 0, 8, 0, 255, 0},              // 253
    {"热.投篮右角三分", K::Byte, 449, 1, 0, 8, 0, 255, 0},              // 254
    {"热.投篮中距左底", K::Byte, 450, 1, 0, 8, 0, 255, 0},              // 255
    {"热.投篮中距左翼", K::Byte, 451, 1, 0, 8, 0, 255, 0},              // 256
    {"热.投篮中距中央", K::Byte, 452, 1, 0, 8, 0, 255, 0},              // 257
    {"热.投篮中距右翼", K::Byte, 453, 1, 0, 8, 0, 255, 0},              // 258
    {"热.投篮中距右底", K::Byte, 454, 1, 0, 8, 0, 255, 0},              // 259
    {"热.挡拆左侧底角", K::Byte, 455, 1, 0, 8, 0, 255, 0},              // 260
    {"热.挡拆左翼", K::Byte, 456, 1, 0, 8, 0, 255, 0},                  // 261
    {"热.挡拆弧顶处", K::Byte, 457, 1, 0, 8, 0, 255, 0},                // 262
    {"热.挡拆右翼", K::Byte, 458, 1, 0, 8, 0, 255, 0},                  // 263
    {"热.挡拆右侧底角", K::Byte, 459, 1, 0, 8, 0, 255, 0},              // 264
    {"热.背打右侧高位", K::Byte, 460, 1, 0, 8, 0, 255, 0},              // 265
    {"热.背打左侧高位", K::Byte, 461, 1, 0, 8, 0, 255, 0},              // 266
    {"热.背打右侧低位", K::Byte, 462, 1, 0, 8, 0, 255, 0},              // 267
    {"热.背打左侧低位", K::Byte, 463, 1, 0, 8, 0, 255, 0},              // 268
    {"热区1", K::BitField, 322, 4, 6, 2, 0, 3, 0},                      // 269
    {"热区2", K::BitField, 323, 4, 0, 2, 0, 3, 0},                      // 270
    {"热区3", K::BitField, 323, 4, 2, 2, 0, 3, 0},                      // 271
    {"热区4", K::BitField, 323, 4, 4, 2, 0, 3, 0},                      // 272
    {"热区5", K::BitField, 323, 4, 6, 2, 0, 3, 0},                      // 273
    {"热区6", K::BitField, 324, 4, 0, 2, 0, 3, 0},                      // 274
    {"热区7", K::BitField, 324, 4, 2, 2, 0, 3, 0},                      // 275
    {"热区8", K::BitField, 324, 4, 4, 2, 0, 3, 0},                      // 276
    {"热区9", K::BitField, 324, 4, 6, 2, 0, 3, 0},                      // 277
    {"热区10", K::BitField, 325, 4, 0, 2, 0, 3, 0},                     // 278
    {"热区11", K::BitField, 325, 4, 2, 2, 0, 3, 0},                     // 279
    {"热区12", K::BitField, 325, 4, 4, 2, 0, 3, 0},                     // 280
    {"热区13", K::BitField, 325, 4, 6, 2, 0, 3, 0},                     // 281
    {"热区14", K::BitField, 212, 4, 2, 2, 0, 3, 0},                     // 282
};

// Columns 283..321: the fields come from kAnimationFieldText, line by line.
struct AnimationRow {
  std::string_view title;
  long long maximum;
  long long minimum;
};
constexpr AnimationRow kAnimationColumns[] = {
    {"姿.投篮.投篮姿势", 144, 0},  // 283
    {"姿.投篮.基本姿势", 122, 0},  // 284
    {"姿.投篮.后仰跳投", 30, 0},   // 285
    {"姿.投篮.对抗跳投", 4, 0},    // 286
    {"姿.投篮.急停跳投", 4, 0},    // 287
    {"姿.投篮.抛投", 33, 0},       // 288
    {"姿.投篮.罚球", 144, 0},      // 289
    {"姿.外晃.急停跳投", 26, 0},   // 290
    {"姿.外晃.转身跳投", 13, 0},   // 291
    {"姿.外晃.单腿跳投", 11, 0},   // 292
    {"姿.内晃.跑动抛球", 14, 0},   // 293
    {"姿.内晃.跑动后仰", 14, 0},   // 294
    {"姿.内晃.跑动转身", 15, 0},   // 295
    {"姿.内晃.跑动勾手", 15, 0},   // 296
    {"姿.禁区.篮下后仰", 13, 0},   // 297
    {"姿.禁区.篮下勾手", 14, 0},   // 298
    {"姿.禁区.单足跳投", 2, 0},    // 299
    {"姿.禁区.晃动投篮", 2, 0},    // 300
    {"姿.运球.交叉运球", 11, 0},   // 301
    {"姿.运球.背后运球", 6, 0},    // 302
    {"姿.运球.转身运球", 6, 0},    // 303
    {"姿.运球.后撤步", 7, 0},      // 304
    {"姿.运球.虚晃", 8, 0},        // 305
    {"姿.运球.胯下运球", 37, 0},   // 306
    {"姿.运球.花式过人", 22, 0},   // 307
    {"姿.运球.内外胯下", 19, 0},   // 308
    {"姿.运球.胯下摆脱", 14, 0},   // 309
    {"姿.扣篮.上篮动作", 14, 0},   // 310
    {"姿.扣篮.扣篮动作", 35, 0},   // 311
    {"姿.扣篮.特殊1", 23, 0},      // 312
    {"姿.扣篮.特殊2", 23, 0},      // 313
    {"姿.扣篮.特殊3", 23, 0},      // 314
    {"姿.扣篮.特殊4", 23, 0},      // 315
    {"姿.扣篮.特殊5", 23, 0},      // 316
    {"姿.扣篮.特殊6", 23, 0},      // 317
    {"姿.扣篮.特殊7", 23, 0},      // 318
    {"姿.扣篮.特殊8", 23, 0},      // 319
    {"姿.扣篮.特殊9", 23, 0},      // 320
    {"姿.扣篮.特殊10", 23, 0},     // 321
};

// Columns 322..388.
constexpr ColumnRow kColumnsAfterAnimation[] = {
    {"伯德年数", K::BitField, 118, 4, 6, 5, 0, 31, 0},             // 322
    {"合同年数", K::BitField, 118, 4, 3, 3, 0, 7, 0},              // 323
    {"短期合同", K::BitField, 185, 4, 5, 4, 15, 15, 0},            // 324
    {"合同角色", K::BitField, 116, 4, 7, 3, 5, 5, 0},              // 325
    {"合同选项", K::BitField, 187, 4, 1, 2, 0, 3, 0},              // 326
    {"是否受限", K::BitField, 291, 4, 6, 2, 3, 3, 0},              // 327
    {"交易否决权", K::BitField, 211, 4, 5, 1, 0, 1, 0},            // 328
    {"新合同展望", K::BitField, 299, 4, 2, 3, 4, 4, 0},            // 329
    {"第一年工资", K::Int32, 240, 4, 0, 32, 0, 2147483647, 0},     // 330
    {"第二年工资", K::Int32, 244, 4, 0, 32, 0, 2147483647, 0},     // 331
    {"第三年工资", K::Int32, 248, 4, 0, 32, 0, 2147483647, 0},     // 332
    {"第四年工资", K::Int32, 252, 4, 0, 32, 0, 2147483647, 0},     // 333
    {"第五年工资", K::Int32, 256, 4, 0, 32, 0, 2147483647, 0},     // 334
    {"第六年工资", K::Int32, 260, 4, 0, 32, 0, 2147483647, 0},     // 335
    {"第七年工资", K::Int32, 264, 4, 0, 32, 0, 2147483647, 0},     // 336
    {"显示头带", K::BitField, 161, 4, 0, 2, 0, 1, 0},              // 337
    {"头带徽标位置", K::BitField, 174, 4, 6, 3, 4, 4, 0},          // 338
    {"汗衫", K::BitField, 163, 4, 2, 2, 0, 3, 0},                  // 339
    {"汗衫颜色", K::BitField, 170, 4, 2, 2, 0, 3, 0},              // 340
    {"左护臂", K::BitField, 165, 4, 2, 3, 6, 6, 0},                // 341
    {"左护臂颜色", K::BitField, 171, 4, 2, 2, 0, 3, 0},            // 342
    {"左护肘", K::BitField, 163, 4, 4, 4, 0, 7, 0},                // 343
    {"左护肘颜色", K::BitField, 170, 4, 6, 2, 0, 3, 0},            // 344
    {"左护腕", K::BitField, 164, 4, 4, 4, 8, 8, 0},                // 345
    {"左护腕颜色1", K::BitField, 171, 4, 6, 2, 0, 3, 0},           // 346
    {"左护腕颜色2", K::BitField, 172, 4, 0, 2, 0, 3, 0},           // 347
    {"左护指", K::BitField, 166, 4, 4, 3, 5, 5, 0},                // 348
    {"左护指颜色", K::BitField, 172, 4, 6, 2, 0, 3, 0},            // 349
    {"右护臂", K::BitField, 165, 4, 5, 3, 6, 6, 0},                // 350
    {"右护臂颜色", K::BitField, 171, 4, 4, 2, 0, 3, 0},            // 351
    {"右护肘", K::BitField, 164, 4, 0, 4, 0, 7, 0},                // 352
    {"右护肘颜色", K::BitField, 171, 4, 0, 2, 0, 3, 0},            // 353
    {"右护腕", K::BitField, 166, 4, 0, 4, 9, 9, 0},                // 354
    {"右护腕颜色1", K::BitField, 172, 4, 2, 2, 0, 3, 0},           // 355
    {"右护腕颜色2", K::BitField, 172, 4, 4, 2, 0, 3, 0},           // 356
    {"右护指", K::BitField, 166, 4, 7, 3, 5, 5, 0},                // 357
    {"右护指颜色", K::BitField, 173, 4, 0, 2, 0, 3, 0},            // 358
    {"运动短裤", K::BitField, 165, 4, 1, 1, 0, 1, 0},              // 359
    {"运动短裤颜色", K::BitField, 170, 4, 4, 2, 0, 3, 0},          // 360
    {"左护腿", K::BitField, 167, 4, 2, 4, 5, 5, 0},                // 361
    {"左护腿颜色", K::BitField, 173, 4, 2, 2, 0, 3, 0},            // 362
    {"左护膝", K::BitField, 168, 4, 4, 3, 5, 5, 0},                // 363
    {"左护膝颜色", K::BitField, 177, 4, 7, 2, 0, 3, 0},            // 364
    {"左护踝", K::BitField, 169, 4, 2, 2, 0, 3, 0},                // 365
    {"左护踝颜色", K::BitField, 178, 4, 3, 2, 0, 3, 0},            // 366
    {"右护腿", K::BitField, 168, 4, 0, 4, 5, 5, 0},                // 367
    {"右护腿颜色", K::BitField, 173, 4, 4, 2, 0, 3, 0},            // 368
    {"右护膝", K::BitField, 168, 4, 7, 3, 5, 5, 0},                // 369
    {"右护膝颜色", K::BitField, 178, 4, 1, 2, 0, 3, 0},            // 370
    {"右护踝", K::BitField, 170, 4, 0, 2, 0, 3, 0},                // 371
    {"右护踝颜色", K::BitField, 178, 4, 5, 2, 0, 3, 0},            // 372
    {"袜子长度", K::BitField, 169, 4, 4, 4, 8, 8, 0},              // 373
    {"使用专属鞋", K::InvertedBit, 155, 4, 6, 1, 0, 1, 0},         // 374
    {"球鞋品牌锁定", K::BitField, 188, 4, 5, 3, 5, 5, 0},          // 375
    {"球鞋品牌", K::BitField, 153, 4, 4, 3, 7, 7, 0},              // 376
    {"球鞋模型", K::BitField, 152, 4, 0, 12, 0, 4095, 0},          // 377
    {"球鞋自定颜色", K::BitField, 155, 4, 5, 1, 0, 1, 0},          // 378
    {"球鞋主场颜色1", K::BitField, 154, 4, 1, 3, 0, 3, 0},         // 379
    {"球鞋主场颜色2", K::BitField, 154, 4, 4, 3, 0, 3, 0},         // 380
    {"球鞋客场颜色1", K::BitField, 154, 4, 7, 3, 0, 3, 0},         // 381
    {"球鞋客场颜色2", K::BitField, 155, 4, 2, 3, 0, 3, 0},         // 382
    {"球鞋主场自定颜色1", K::HexColour, 128, 4, 0, 32, 0, -1, 0},  // 383
    {"球鞋主场自定颜色2", K::HexColour, 132, 4, 0, 32, 0, -1, 0},  // 384
    {"球鞋主场自定颜色3", K::HexColour, 136, 4, 0, 32, 0, -1, 0},  // 385
    {"球鞋客场自定颜色1", K::HexColour, 140, 4, 0, 32, 0, -1, 0},  // 386
    {"球鞋客场自定颜色2", K::HexColour, 144, 4, 0, 32, 0, -1, 0},  // 387
    {"球鞋客场自定颜色3", K::HexColour, 148, 4, 0, 32, 0, -1, 0},  // 388
};

constexpr ColumnGroup kGroups[] = {
    {1, "姓名", "名称", 1, 6},     {2, "基本", "信息", 7, 26},    {3, "外表", "外表", 33, 25},
    {4, "状态", "状态", 58, 13},   {5, "数据", "数据", 71, 49},   {6, "技术", "技术", 120, 35},
    {7, "能力", "能力", 155, 22},  {8, "倾向", "倾向", 177, 67},  {9, "热点", "热点", 244, 25},
    {10, "热区", "热区", 269, 14}, {11, "动作", "动作", 283, 39}, {12, "合同", "合同", 322, 15},
    {13, "护具", "护具", 337, 52},
};

constexpr PlayerCategoryInfo kCategories[] = {
    {container::TableId::Players, "球员", "球员1表格", "球员_列筛选分组框", "球员1_列筛选"},
    {container::TableId::Players0, "球员0", "球员2表格", "球员0_列筛选分组框", "球员2_列筛选"},
    {container::TableId::Players1, "球员1", "球员3表格", "球员1_列筛选分组框", "球员3_列筛选"},
    {container::TableId::CustomTemplates, "自建模板", "球员4表格", "自建模板_列筛选分组框", "球员4_列筛选"},
    {container::TableId::MpTemplates, "MP模板", "球员5表格", "MP模板_列筛选分组框", "球员5_列筛选"},
    {container::TableId::Legends, "传奇球员", "球员6表格", "传奇球员_列筛选分组框", "球员6_列筛选"},
};

constexpr KeptPart kKeptParts[] = {
    {2, 0xFFFFFFFFu, true},   {6, 0xFFFFFFFFu, true},   {8, 0xFFF01F00u, false},  {12, 0xFFFFFFFFu, true},
    {13, 0x7F804000u, false}, {15, 0xFFFFFFFFu, true},  {16, 0xFFFFFFFFu, true},  {27, 0xFFFF0000u, false},
    {28, 0xFFFFFFFFu, true},  {29, 0xF8002C00u, false}, {30, 0xFFFFFFFFu, true},  {31, 0xFFFFFFFFu, true},
    {38, 0x80018000u, false}, {39, 0xE0000000u, false}, {40, 0x000000F0u, false}, {41, 0xC0000100u, false},
    {43, 0xE03FC000u, false}, {44, 0xF0002000u, false}, {45, 0xFC000000u, false}, {46, 0xF9000040u, false},
    {47, 0xFFFFFF00u, false}, {48, 0x000100FFu, false}, {52, 0xC0000000u, false}, {53, 0x00000003u, false},
    {57, 0x00000001u, false}, {68, 0xFFFFFFFFu, true},  {70, 0x0000FFFFu, false}, {71, 0xFFFFFFFFu, true},
    {72, 0x3FFFFFFFu, false}, {73, 0x0000001Fu, false}, {74, 0xE0000FC0u, false}, {75, 0xFFFFFDFFu, false},
    {76, 0xFFFFFFFFu, true},  {77, 0xFFFF0000u, false}, {78, 0xFFFF0000u, false}, {79, 0xFFFF0000u, false},
    {80, 0x003FFFFFu, false}, {81, 0xFFFF0000u, false}, {90, 0xFF000000u, false}, {92, 0xFFFFF000u, false},
};

int groupOf(int column) {
  for (const ColumnGroup& g : kGroups) {
    if (column >= g.firstColumn && column < g.firstColumn + g.count) return g.number;
  }
  return 0;
}

PlayerColumn fromRow(int number, const ColumnRow& row) {
  PlayerColumn c;
  c.number = number;
  c.title = row.title;
  c.group = groupOf(number);
  c.kind = row.kind;
  c.field = {row.offset, row.width, row.shift, row.bits, row.clamp};
  c.maximum = row.maximum;
  c.minimum = row.minimum;
  c.multiplier = 1U << row.shift;
  return c;
}

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const std::size_t end = text.find("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 2);
  }
}

// "DC,0,8,144" -> offset 0xDC, shift 0, width 8, clamp 144; read with
// storage width 4.
container::FieldSpec parseAnimationLine(std::string_view line) {
  std::string parts[4];
  int part = 0;
  for (char c : line) {
    if (c == ',') {
      if (++part == 4) break;
    } else {
      parts[part] += c;
    }
  }
  if (part != 3) throw std::logic_error("animation field line without four values");
  container::FieldSpec spec;
  spec.offset = static_cast<std::uint32_t>(std::strtoul(parts[0].c_str(), nullptr, 16));
  spec.width = 4;
  spec.shift = static_cast<std::uint8_t>(std::strtoul(parts[1].c_str(), nullptr, 10));
  spec.bits = static_cast<std::uint8_t>(std::strtoul(parts[2].c_str(), nullptr, 10));
  spec.clamp = std::strtoll(parts[3].c_str(), nullptr, 10);
  return spec;
}

std::vector<PlayerColumn> buildColumns() {
  std::vector<PlayerColumn> columns;
  columns.reserve(kPlayerColumnCount);
  for (const ColumnRow& row : kColumnsBeforeAnimation)
    columns.push_back(fromRow(static_cast<int>(columns.size()) + 1, row));
  const std::vector<std::string_view> lines = splitLines(kAnimationFieldText);
  if (lines.size() != std::size(kAnimationColumns)) throw std::logic_error("animation field text and titles disagree");
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const container::FieldSpec spec = parseAnimationLine(lines[k]);
    const ColumnRow row{kAnimationColumns[k].title,
                        FieldKind::BitField,
                        spec.offset,
                        spec.width,
                        spec.shift,
                        spec.bits,
                        spec.clamp,
                        kAnimationColumns[k].maximum,
                        kAnimationColumns[k].minimum};
    columns.push_back(fromRow(static_cast<int>(columns.size()) + 1, row));
  }
  for (const ColumnRow& row : kColumnsAfterAnimation)
    columns.push_back(fromRow(static_cast<int>(columns.size()) + 1, row));
  if (columns.size() != static_cast<std::size_t>(kPlayerColumnCount))
    throw std::logic_error("player column table incomplete");
  return columns;
}

}  // namespace

const std::string_view kAnimationFieldText =
    "DC,0,8,144\r\nDD,0,8,122\r\nE7,3,5,30\r\nE3,3,5,4\r\nE9,5,3,4\r\nDE,0,6,33\r\nD4,4,8,144\r\nE8,4,5,26\r\nE8,0,4,"
    "13\r\nE9,1,4,11\r\nDE,6,5,14\r\nDF,3,5,14\r\nE6,1,5,15\r\nE6,6,5,15\r\nEA,0,6,13\r\nEA,6,6,14\r\nDB,6,2,2\r\nEB,4,"
    "2,2\r\nE0,0,4,11\r\nE0,4,3,6\r\nE0,7,3,6\r\nE1,2,3,7\r\nE1,5,4,8\r\nE4,7,6,37\r\nE2,1,5,22\r\nE2,6,5,19\r\nE5,5,4,"
    "14\r\n127,2,6,14\r\n128,0,6,35\r\nD5,4,5,23\r\nD6,1,5,23\r\nD6,6,5,23\r\nD7,3,5,23\r\nD8,0,5,23\r\nD8,5,5,"
    "23\r\nD9,2,5,23\r\nD9,7,5,23\r\nDA,4,5,23\r\nDB,1,5,23";

std::uint32_t PlayerColumn::wordMask() const {
  if (kind == FieldKind::FreeAgent) return 0;
  const std::uint64_t bitsMask = field.bits >= 32 ? 0xFFFFFFFFULL : ((1ULL << field.bits) - 1);
  return static_cast<std::uint32_t>((bitsMask << field.shift) << (8 * (field.offset % 4)));
}

std::span<const PlayerColumn> playerColumns() {
  static const std::vector<PlayerColumn> columns = buildColumns();
  return columns;
}

const PlayerColumn& playerColumn(int number) { return playerColumns()[static_cast<std::size_t>(number - 1)]; }

std::span<const ColumnGroup> playerColumnGroups() { return kGroups; }

std::span<const PlayerCategoryInfo> playerCategories() { return kCategories; }

std::string playerFilterBoxName(int category, int group) {
  if (group < 1 || group > static_cast<int>(std::size(kGroups))) return {};
  return "球员" + std::to_string(category) + "_" + std::string(kGroups[group - 1].boxSuffix);
}

std::span<const KeptPart> playerKeptParts() { return kKeptParts; }

std::string describePlayerByte(std::size_t offsetInRecord) {
  if (offsetInRecord >= container::kPlayerRecordSize) return {};
  const std::size_t word = offsetInRecord / 4;
  const std::uint32_t byteMask = 0xFFU << (8 * (offsetInRecord % 4));
  std::string names;
  for (const PlayerColumn& c : playerColumns()) {
    if (c.kind == FieldKind::FreeAgent || c.word() != word || (c.wordMask() & byteMask) == 0) continue;
    if (!names.empty()) names += ", ";
    names += std::to_string(c.number) + " \"" + std::string(c.title) + "\"";
  }
  return names.empty() ? "kept bits" : names;
}

}  // namespace players
