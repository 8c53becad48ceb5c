def count_primes(limit):
    crossed = [False] * (limit + 1)
    count = 0
    for i in range(2, limit + 1):
        if not crossed[i]:
            count = count + 1
            for multiple in range(i + i, limit + 1, i):
                crossed[multiple] = True
    return count


print(sum(count_primes(100000) for _ in range(30)))
