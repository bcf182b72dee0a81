-- 按姓名从表格复制能力：读取名为 "ratings" 的 CSV（带“姓”“名”两列，可选
-- “出生年”“出生月”“出生日”），把其余各列的值写给同名球员。找不到或重名的
-- 行只列出，不猜。
-- Copy ratings (or any columns) from a spreadsheet by player name: the CSV
-- named "ratings" has 姓 and 名 (Last name, First name) columns, and
-- optionally the birth date; every other column of a row is typed into the
-- player of that name. A row that names nobody, or several, is listed and
-- left alone.
local KEYS = {
  ["姓"] = true, ["名"] = true, ["Last name"] = true, ["First name"] = true,
  ["出生年"] = true, ["出生月"] = true, ["出生日"] = true,
  ["Birth year"] = true, ["Birth month"] = true, ["Birth day"] = true, ["序号"] = true, ["Index"] = true,
}

local sheet = read_csv("ratings")
for n, line in ipairs(sheet) do
  local last = line["姓"] or line["Last name"] or ""
  local first = line["名"] or line["First name"] or ""
  local year = line["出生年"] or line["Birth year"]
  local birth = nil
  if year and year ~= "" then
    birth = { tonumber(year), tonumber(line["出生月"] or line["Birth month"]),
              tonumber(line["出生日"] or line["Birth day"]) }
  end
  local found = find_player(last, first, birth)
  if #found == 1 then
    local r = found[1]
    for title, value in pairs(line) do
      if not KEYS[title] and value ~= "" then r[title] = value end
    end
  elseif #found == 0 then
    print("unmatched: row " .. (n + 1) .. ": " .. last .. " " .. first)
  else
    local numbers = {}
    for _, r in ipairs(found) do numbers[#numbers + 1] = r["序号"] end
    print("ambiguous: row " .. (n + 1) .. ": " .. last .. " " .. first ..
          " (序号 " .. table.concat(numbers, ", ") .. ")")
  end
end
