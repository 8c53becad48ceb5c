local sum = 0
for i = 1, 6000000 do
  if i % 3 == 0 then
    sum = (sum + i * 7) % 1000003
  else
    sum = sum + 1
  end
end
print(sum)
