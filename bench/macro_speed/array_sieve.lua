local function count_primes(limit)
  local crossed = {}
  for i = 1, limit do crossed[i] = false end
  local count = 0
  for i = 2, limit do
    if not crossed[i] then
      count = count + 1
      for multiple = i + i, limit, i do crossed[multiple] = true end
    end
  end
  return count
end

local total = 0
for _ = 1, 30 do total = total + count_primes(100000) end
print(total)
