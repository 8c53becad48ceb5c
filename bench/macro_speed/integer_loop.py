def main():
    total = 0
    for i in range(1, 6000001):
        if i % 3 == 0:
            total = (total + i * 7) % 1000003
        else:
            total = total + 1
    return total


print(main())
