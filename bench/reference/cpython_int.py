"""CPython int: products and divisions (2n by n digits) and gcds at 100, 1000 and 10000 digits,
the operands drawn as the big-integer benchmark draws them (random digits, no leading zero)."""
import math
import random
import sys

from timing import median_seconds, report


def digits(rng, n):
    return int(str(rng.randint(1, 9)) + "".join(str(rng.randint(0, 9)) for _ in range(n - 1)))


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    if hasattr(sys, "set_int_max_str_digits"):
        sys.set_int_max_str_digits(0)
    for n in (100, 1000, 10000):
        rng = random.Random(n)
        x, y, z = digits(rng, n), digits(rng, n), digits(rng, 2 * n)
        report(f"BigMul/{n}", median_seconds(lambda: x * y, runs))
        report(f"BigDivMod/{n}", median_seconds(lambda: divmod(z, y), runs))
        report(f"BigGcd/{n}", median_seconds(lambda: math.gcd(x, y), runs))


main()
