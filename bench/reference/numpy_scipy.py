"""numpy and SciPy, one thread: the longdouble product of two random 1000 x 1000 matrices, the
broadcast longdouble fill of sin(i*pi/(i+j)) over 1000 x 1000 (i, j from 1), and a dense random
linear program of 100 constraints in 100 variables (maximise f.x, B x <= c, x >= 0, entries of f
and B in [0.1, 1], of c in [1, 10]) solved by HiGHS, and the roots of the characteristic
polynomials of bench_report's whole-numbered matrices; and in float64 (numpy's eig and qr and
SciPy's lu have no longdouble) the eigenvalues and eigenvectors of a random 100 x 100 matrix and
P A = L U and A = Q R of a random 500 x 500 one, entries uniform in [-1, 1]."""
import sys

import numpy as np
from scipy.linalg import lu
from scipy.optimize import linprog

from timing import median_seconds, report


def product(runs):
    rng = np.random.default_rng(1000)
    a = rng.uniform(-1, 1, (1000, 1000)).astype(np.longdouble)
    b = rng.uniform(-1, 1, (1000, 1000)).astype(np.longdouble)
    report("RealProduct/1000", median_seconds(lambda: a @ b, runs, min_time=0))


def fill(runs):
    i = np.arange(1, 1001, dtype=np.longdouble)[:, None]
    j = np.arange(1, 1001, dtype=np.longdouble)[None, :]
    pi = np.longdouble(np.pi)
    report("FormulaFill/1000", median_seconds(lambda: np.sin(i * pi / (i + j)), runs))


def linear_program(runs):
    rng = np.random.default_rng(4242)
    f = rng.uniform(0.1, 1, 100)
    b = rng.uniform(0.1, 1, (100, 100))
    c = rng.uniform(1, 10, 100)

    def solve():
        r = linprog(-f, A_ub=b, b_ub=c, bounds=(0, None), method="highs")
        if r.status != 0:
            raise SystemExit("HiGHS did not finish: " + r.message)

    report("LinearProgram/100", median_seconds(solve, runs))


def whole_matrix(n):
    """The matrix of bench_report's whole-numbered figures: entries in [-99, 99] from the same
    64-bit linear congruential generator, row by row."""
    x, out = n, []
    for _ in range(n * n):
        x = (x * 6364136223846793005 + 1442695040888963407) % 2**64
        out.append((x >> 33) % 199 - 99)
    return np.array(out, dtype=float).reshape(n, n)


def roots(runs):
    for n in (20, 50, 100):
        coefficients = np.poly(whole_matrix(n))
        report(f"Roots/{n}", median_seconds(lambda: np.roots(coefficients), runs))


def decompositions(runs):
    rng = np.random.default_rng(2100)
    a = rng.uniform(-1, 1, (100, 100))
    report("Eigenvectors/100", median_seconds(lambda: np.linalg.eig(a), runs))
    b = rng.uniform(-1, 1, (500, 500))
    report("Lu/500", median_seconds(lambda: lu(b), runs))
    report("Qr/500", median_seconds(lambda: np.linalg.qr(b), runs))


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    only = sys.argv[2:] or ["decompositions", "fill", "lp", "product", "roots"]
    if "fill" in only:
        fill(runs)
    if "lp" in only:
        linear_program(runs)
    if "roots" in only:
        roots(runs)
    if "decompositions" in only:
        decompositions(runs)
    if "product" in only:
        product(max(3, runs // 2))


main()
