local entries = {}
for i = 1, 200000 do entries["key" .. i] = i % 100 end
local sum = 0
for _ = 1, 3 do
  for i = 1, 200000 do sum = sum + entries["key" .. i] end
end
print(sum)
