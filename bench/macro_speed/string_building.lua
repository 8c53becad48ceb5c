local line
for row = 1, 20000 do
  line = "row"
  for column = 1, 50 do line = line .. "," .. row + column end
end
print(line)
