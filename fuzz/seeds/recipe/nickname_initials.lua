-- 给没有昵称的球员起昵称：昵称为空的球员，取其姓的第一个字（或字母）。
-- Give every player with an empty nickname the first letter (or character)
-- of his last name.
for r in rows("players", '昵称 = ""') do
  local last = r["姓"]
  if last ~= "" then
    r["昵称"] = last:sub(1, utf8.offset(last, 2) - 1)
  end
end
