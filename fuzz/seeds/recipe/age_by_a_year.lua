-- 全联盟年长一岁：每名球员的出生年早一年，球龄加一。
-- Age the league by a year: every player is born a year earlier and has
-- played a year longer.
local TABLES = { "players", "players0", "players1" }

for _, t in ipairs(TABLES) do
  for r in rows(t) do
    if r["出生年"] then r["出生年"] = r["出生年"] - 1 end
    if r["球龄"] then r["球龄"] = r["球龄"] + 1 end
  end
end
