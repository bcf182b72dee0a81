-- 按一项能力排出前十名：RATING 最高的 10 名球员，作为报告打印。
-- The top 10 players by a rating, printed as a report.
local RATING = "技.三分投篮"
local HOW_MANY = 10

local players = {}
for r in rows("players") do
  if r[RATING] then players[#players + 1] = { row = r, value = r[RATING], record = r["序号"] } end
end
table.sort(players, function(a, b)
  if a.value ~= b.value then return a.value > b.value end
  return a.record < b.record
end)
for place = 1, math.min(HOW_MANY, #players) do
  local p = players[place]
  print(string.format("%d. %s %s (序号 %d): %g", place, p.row["姓"], p.row["名"], p.record, p.value))
end
