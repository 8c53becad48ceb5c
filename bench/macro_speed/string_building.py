def main():
    for row in range(1, 20001):
        line = "row"
        for column in range(1, 51):
            line += "," + str(row + column)
    return line


print(main())
