#pragma once
#include <cstdint>
#include <string>

#include "core/matrix/matrix.h"
#include "core/numbers/poller.h"

// The decompositions a linear algebra course teaches, in each number mode: exact in integer
// mode, with the relative zero test of numeric_matrix.h in real and complex mode. Results are
// matrices of the source's kind. Each returns kOk, kStopped (exact work stopped by the poller)
// or kNoMemory; a matrix with no entries gives kNothingToDo.
namespace tabulo {

// P A = L U: P a permutation, L unit lower triangular (rows x rows), U in echelon form
// (rows x cols). Integer mode exchanges rows only when a column's pivot place holds 0 (as by
// hand); real and complex mode take the largest modulus (partial pivoting).
struct LuResult {
  TMatData p, l, u;
  int32_t rank = 0;
  int32_t exchanges = 0;
};
Status LuDecompose(const TMatData& a, Poller* poller, LuResult& out);

// A = Q R with k = min(rows, cols). Real and complex mode: Q (rows x k) with orthonormal
// columns, R (k x cols) upper triangular with a real non-negative diagonal, by Householder
// reflections, for any rank. Integer mode: Gram-Schmidt without normalising, Q (rows x cols)
// with mutually orthogonal columns (a zero column where a column depends on the earlier ones)
// and R (cols x cols) unit upper triangular, so Q'Q is diagonal and Q R = A exactly.
struct QrResult {
  TMatData q, r;
  int32_t rank = 0;
};
Status QrDecompose(const TMatData& a, Poller* poller, QrResult& out);

// The least-squares solution of M X = B (B with M's rows): among the X that minimise the
// residual |M X - B| the one of least norm, through the full-rank factorisation M = C F (C the
// pivot columns of M, F the non-zero rows of its reduced form). Integer mode exactly (normal
// equations of C and F); real and complex mode by QR of C and of F'. kIncompatible when B's
// rows differ from M's.
struct LsqResult {
  TMatData x;
  int32_t rank = 0;
  bool minimumNorm = false;    // M has dependent columns: X is the least-norm minimiser
  Real residualNorm = 0;       // the Frobenius norm of M X - B
  std::string residualSquare;  // integer mode: its square, exactly ("a" or "a/b")
};
Status LeastSquares(const TMatData& m, const TMatData& b, Poller* poller, LsqResult& out);

// Bases of the four fundamental subspaces as columns: the row space (cols x rank, the non-zero
// rows of the reduced form), the column space (rows x rank, the pivot columns), the null space
// (cols x (cols - rank)) and the left null space (rows x (rows - rank), the null space of the
// conjugate transpose). A space of dimension 0 has an empty matrix (0 columns).
struct SpacesResult {
  int32_t rank = 0;
  TMatData row, col, nul, left;
};
Status FundamentalSpaces(const TMatData& a, Poller* poller, SpacesResult& out);

}  // namespace tabulo
