local steps = 0
for row = 0, 199 do
  for column = 0, 199 do
    local cx = column / 80 - 2.003
    local cy = row / 80 - 1.253
    local x, y, n = 0.0, 0.0, 0
    while n < 100 and x * x + y * y < 4.5 do
      local following = x * x - y * y + cx
      y = 2.0 * x * y + cy
      x = following
      n = n + 1
    end
    steps = steps + n
  end
end
print(steps)
