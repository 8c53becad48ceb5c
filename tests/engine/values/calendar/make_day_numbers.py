#!/usr/bin/env python3
"""Prints day_numbers.inc, the reference for the engine's day numbers.

Gregorian dates take Python's own ordinal, which starts two days later than the engine's count. Julian
dates, which Python does not know, are counted off month by month.
"""
import calendar
import datetime
import random

LAST_JULIAN_DAY = (1752, 9, 2)


def month_length(year, month):
    if month == 2 and year <= LAST_JULIAN_DAY[0]:
        return 29 if year % 4 == 0 else 28
    return calendar.monthrange(year, month)[1]


def day_number(year, month, day):
    if (year, month, day) > LAST_JULIAN_DAY:
        return datetime.date(year, month, day).toordinal() + 2
    months = ((y, m) for y in range(1, year + 1) for m in range(1, 13) if (y, m) < (year, month))
    return sum(month_length(y, m) for y, m in months) + day


def main():
    dates = {LAST_JULIAN_DAY, (1752, 9, 14), (1752, 9, 30), (1752, 10, 1), (1899, 12, 30)}
    for year in (1, 4, 1500, 1700, 1752, 1753, 1800, 1801, 1900, 2000, 2024, 2100, 2400, 9999):
        dates |= {(year, 1, 1), (year, 2, month_length(year, 2)), (year, 3, 1), (year, 12, 31)}
    generator = random.Random(1)
    for month in 2 * list(range(1, 13)):
        year = generator.randint(1, 9999)
        dates.add((year, month, generator.randint(1, month_length(year, month))))

    print("// Written by make_day_numbers.py: year, month, day, day number.")
    for date in sorted(dates):
        print("{%d, %d, %d, %d}," % (*date, day_number(*date)))


if __name__ == "__main__":
    main()
