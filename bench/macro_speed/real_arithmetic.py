def main():
    steps = 0
    for row in range(200):
        for column in range(200):
            cx = column / 80 - 2.003
            cy = row / 80 - 1.253
            x = y = 0.0
            n = 0
            while n < 100 and x * x + y * y < 4.5:
                following = x * x - y * y + cx
                y = 2.0 * x * y + cy
                x = following
                n = n + 1
            steps = steps + n
    return steps


print(main())
