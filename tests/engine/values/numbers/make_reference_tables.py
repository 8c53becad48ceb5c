#!/usr/bin/env python3
"""Writes currency_results.inc and decimal_results.inc beside this script.

The expected results come from Python's `decimal` module, which shares nothing with the engine. A row is
{operation, left, right, result}; a failure has its reason in place of the result.
"""

import decimal
import random
from decimal import Decimal
from pathlib import Path

EXACT = decimal.Context(prec=600, rounding=decimal.ROUND_DOWN)
ROUNDED = decimal.Context(prec=38, rounding=decimal.ROUND_HALF_UP)
decimal.setcontext(EXACT)

OPERATIONS = {
    "+": EXACT.add,
    "-": EXACT.subtract,
    "*": EXACT.multiply,
    "/": EXACT.divide,
    "div": EXACT.divide_int,
    "mod": EXACT.remainder,
}
FUNCTIONS = {"sqrt": lambda a, _: EXACT.sqrt(a), "ln": lambda a, _: EXACT.ln(a), "^": EXACT.power}

LARGEST_AMOUNT = "922337203685477.5807"
SMALLEST_AMOUNT = "-922337203685477.5808"
CURRENCY_PAIRS = [
    ("-0.0001", "0.5"),
    ("1.2345", "1.5"),
    ("-2", "3"),
    ("0.0001", "-2"),
    ("1", "0"),
    (LARGEST_AMOUNT, "0.0001"),
    (LARGEST_AMOUNT, "1.0001"),
    (SMALLEST_AMOUNT, "1"),
    (SMALLEST_AMOUNT, "-0.0001"),
    (LARGEST_AMOUNT, SMALLEST_AMOUNT),
]

DECIMAL_PAIRS = [
    ("2", "3"),
    ("-7.5", "2"),
    ("0", "-0.05"),
    ("1", "0"),
    ("1e50", "1"),
    ("9" * 38, "0.5"),
    ("1", "0." + "9" * 38),
    ("10000", "-100.99"),
    ("9e125", "9e125"),
    ("1e-128", "1.5e-128"),
    ("7e125", "3e-100"),
]
ROOTS = ["0", "2", "0.25", "0.001", "1e10", "15241578750190521", "9" * 38, "9e125", "1e-128"]
LOGARITHMS = ["1", "2", "0.1", "0.95", "123456.789", "9e125", "1e-128"]
POWERS = [("2", "100"), ("-1.5", "3"), ("-2", "-2"), ("1.0001", "250"), ("2", "0.5"), ("0.5", "100.5"),
          ("10", "125.5"), ("10", "126"), ("10", "-200"), ("0.1", "-200"), ("-1", "1e30")]


def spell(number):
    """The engine's text of a number."""
    if number == 0:
        return "0"
    number = number.normalize()
    if -4 <= number.adjusted() < 38:
        return f"{number:f}"
    mantissa, exponent = f"{number:e}".split("e")
    return f"{mantissa}e{int(exponent):+03d}"


def as_currency(exact):
    amount = exact.quantize(Decimal("0.0001"), decimal.ROUND_HALF_UP)
    return spell(amount) if Decimal(SMALLEST_AMOUNT) <= amount <= Decimal(LARGEST_AMOUNT) else "overflow"


def as_decimal(exact):
    number = ROUNDED.plus(exact)
    if abs(number) >= Decimal("1e126"):
        return "overflow"
    return spell(number) if abs(number) >= Decimal("1e-128") else "0"


def row(name, left, right, finish):
    if name in ("/", "div", "mod") and Decimal(right) == 0:
        return name, left, right, "division by zero"
    return name, left, right, finish((OPERATIONS | FUNCTIONS)[name](Decimal(left), Decimal(right)))


def random_number(rng, max_digits, exponents):
    digits = rng.randint(1, max_digits)
    return spell(Decimal(rng.randrange(-(10**digits) + 1, 10**digits)).scaleb(rng.choice(exponents)))


def operation_rows(pairs, finish):
    return [row(name, left, right, finish) for left, right in pairs for name in OPERATIONS]


def currency_rows(rng, random_pairs):
    pairs = [[random_number(rng, 18, [-4]) for _ in range(2)] for _ in range(random_pairs)]
    return operation_rows(CURRENCY_PAIRS + pairs, as_currency)


def decimal_rows(rng, random_pairs):
    pairs = [[random_number(rng, 38, range(-40, 10)) for _ in range(2)] for _ in range(random_pairs)]
    return (
        operation_rows(DECIMAL_PAIRS + pairs, as_decimal)
        + [row("sqrt", operand, "0", as_decimal) for operand in ROOTS]
        + [row("ln", operand, "0", as_decimal) for operand in LOGARITHMS]
        + [row("^", base, exponent, as_decimal) for base, exponent in POWERS]
    )


def write(name, rows):
    lines = [f"// Written by {Path(__file__).name}."]
    lines += ["{" + ", ".join(f'"{field}"' for field in fields) + "}," for fields in rows]
    Path(__file__).with_name(name).write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    write("currency_results.inc", currency_rows(random.Random(1), 8))
    write("decimal_results.inc", decimal_rows(random.Random(2), 12))
