-- 清空自由球员的合同：“自由球员”为 1 的球员，合同各栏归零。
-- Reset every free agent's contract: for players whose 自由球员 (Free
-- agent) is 1, every contract field goes back to 0.
local CONTRACT = {
  "伯德年数", "合同年数", "短期合同", "合同角色", "合同选项", "是否受限", "交易否决权", "新合同展望",
  "第一年工资", "第二年工资", "第三年工资", "第四年工资", "第五年工资", "第六年工资", "第七年工资",
}

for r in rows("players", "自由球员 = 1") do
  for _, title in ipairs(CONTRACT) do r[title] = 0 end
end
