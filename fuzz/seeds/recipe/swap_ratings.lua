-- 交换两名球员的能力：序号 A 与序号 B 的 35 项“技.”能力对调。
-- Swap two players' ratings: the 35 "技." (Skill) ratings of the players
-- with 序号 (Index) A and B change places.
local A, B = 0, 1

local first, second = row("players", A), row("players", B)
if not first or not second then error("no player with 序号 " .. (first and B or A)) end
for _, title in ipairs({
  "技.内线投篮", "技.近距离投篮", "技.中距离投篮", "技.三分投篮", "技.罚球", "技.禁区投篮", "技.上篮",
  "技.扣篮", "技.原地扣篮", "技.干扰下投篮", "技.未知", "技.逼抢能力", "技.非惯用手运球", "技.护球",
  "技.传球", "技.关键进攻", "技.关键防守", "技.低位防守", "技.盖帽", "技.接球", "技.抢断", "技.速度",
  "技.耐力", "技.情绪", "技.弹跳", "技.进攻篮板", "技.防守篮板", "技.防止受伤倾向", "技.防守意识",
  "技.进攻意识", "技.稳定性", "技.有球防守", "技.灵活性", "技.潜力", "技.力量",
}) do
  first[title], second[title] = second[title], first[title]
end
