"""SymPy DomainMatrix over QQ: the inverses of the Hilbert matrices of order 20 and 40 and of a
random 40 x 40 integer matrix with entries in [-100, 100]."""
import random
import sys

from sympy import Rational
from sympy.polys.domains import QQ
from sympy.polys.matrices import DomainMatrix

from timing import median_seconds, report


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    hilbert = {n: DomainMatrix([[QQ(1, i + j + 1) for j in range(n)] for i in range(n)],
                               (n, n), QQ) for n in (20, 40)}
    rng = random.Random(40)
    rand = DomainMatrix([[QQ(rng.randint(-100, 100)) for _ in range(40)] for _ in range(40)],
                        (40, 40), QQ)
    report("ExactInverse/Hilbert20", median_seconds(lambda: hilbert[20].inv(), runs))
    report("ExactInverse/Hilbert40", median_seconds(lambda: hilbert[40].inv(), runs))
    report("ExactInverse/Random40", median_seconds(lambda: rand.inv(), runs))


main()
