-- 提升某一位置的能力：位置为 POSITION 的球员，35 项“技.”能力各加 STEP
-- （超出范围的值由该列的检查退回）。
-- Raise one position's ratings: every player whose 位置 (Position) is
-- POSITION gets STEP added to each of the 35 "技." (Skill) ratings; a value
-- the column's check refuses is put back and listed.
local POSITION = 0
local STEP = 5

local RATINGS = {
  "技.内线投篮", "技.近距离投篮", "技.中距离投篮", "技.三分投篮", "技.罚球", "技.禁区投篮", "技.上篮",
  "技.扣篮", "技.原地扣篮", "技.干扰下投篮", "技.未知", "技.逼抢能力", "技.非惯用手运球", "技.护球",
  "技.传球", "技.关键进攻", "技.关键防守", "技.低位防守", "技.盖帽", "技.接球", "技.抢断", "技.速度",
  "技.耐力", "技.情绪", "技.弹跳", "技.进攻篮板", "技.防守篮板", "技.防止受伤倾向", "技.防守意识",
  "技.进攻意识", "技.稳定性", "技.有球防守", "技.灵活性", "技.潜力", "技.力量",
}

for r in rows("players", "位置 = " .. POSITION) do
  for _, title in ipairs(RATINGS) do
    r[title] = r[title] + STEP
  end
end
