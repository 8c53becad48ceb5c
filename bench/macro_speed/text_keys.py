def main():
    table = {}
    for i in range(1, 200001):
        table["key" + str(i)] = i % 100
    total = 0
    for _ in range(3):
        for i in range(1, 200001):
            total = total + table["key" + str(i)]
    return total


print(main())
