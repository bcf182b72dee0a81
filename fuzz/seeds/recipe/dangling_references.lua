-- 列出无处可指的引用：球员的大学 ID 与赛季数据指向的记录不存在时列出
-- （−1 表示无）。只读，不改动存档。
-- List references that point nowhere: a player's college or season
-- statistics that name a record the save does not have (-1 is none).
-- It reads only; the save is left as it was.
local colleges = count("colleges")
local stats = count("player-stats")
local found = 0

local function report(r, title, value, limit)
  if value and value ~= -1 and (value < 0 or value >= limit) then
    print(tostring(r) .. " " .. r["姓"] .. " " .. r["名"] .. ": " .. title .. " = " .. value ..
          " (0…" .. (limit - 1) .. ")")
    found = found + 1
  end
end

for r in rows("players") do
  report(r, "大学ID", r["大学ID"], colleges)
  for n = 1, 21 do
    report(r, "赛季数据" .. n, r["赛季数据" .. n], stats)
  end
end
print(found .. " references point nowhere")
