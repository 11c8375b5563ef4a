// P A = L U in the three modes.
#include <cmath>
#include <new>
#include <utility>

#include "core/analysis/decompositions.h"
#include "core/analysis/numeric_matrix.h"
#include "core/analysis/rational_matrix.h"

namespace tabulo {
namespace {

// The one elimination every arithmetic shares (M is RatMatrix, RealMatrix or CxMatrix):
// choose(u, r, c) gives the pivot row for column c from row r on, or -1.
template <class M, class Choose>
void Eliminate(M& u, M& l, std::vector<int32_t>& perm, LuResult& out, Choose choose) {
  // `row` counts the pivots found so far and moves on only when a column yields one, so U steps
  // down in echelon form and the final value is the rank. For [[2, 4], [1, 2]] the multiplier 1/2
  // clears row 1, column 1 then has no pivot, and the rank is 1.
  int32_t row = 0;
  for (int32_t col = 0; col < u.cols && row < u.rows; ++col) {
    int32_t pivot = choose(u, row, col);
    if (pivot < 0) continue;
    if (pivot != row) {
      for (int32_t j = 0; j < u.cols; ++j) std::swap(u.at(pivot, j), u.at(row, j));
      // Only the first `row` columns of L hold multipliers yet; swapping further would move the
      // unit diagonal off its place.
      for (int32_t j = 0; j < row; ++j) std::swap(l.at(pivot, j), l.at(row, j));
      std::swap(perm[size_t(pivot)], perm[size_t(row)]);
      ++out.exchanges;
    }
    for (int32_t i = row + 1; i < u.rows; ++i) {
      // The multiplier is stored under the pivot's number, not its column, because the two differ
      // once a column has been skipped.
      auto f = u.at(i, col) / u.at(row, col);
      l.at(i, row) = f;
      for (int32_t j = col; j < u.cols; ++j) u.at(i, j) -= f * u.at(row, j);
      // Floating subtraction can leave a residue here, so the zero is written outright.
      u.at(i, col) = 0;
    }
    ++row;
  }
  out.rank = row;
}

template <class M>
M PermutationMatrix(const std::vector<int32_t>& perm) {
  int32_t n = int32_t(perm.size());
  M p(n, n);
  // Row i of P picks row perm[i] of A: perm = {2, 0, 1} puts A's row 2 first.
  for (int32_t i = 0; i < n; ++i) p.at(i, perm[size_t(i)]) = 1;
  return p;
}

Status ExactLu(const TMatData& a, Poller* poller, LuResult& out) {
  return RationalGuard(poller, [&] {
    RatMatrix u = RatFromInteger(a), l = RatIdentity(a.rows);
    std::vector<int32_t> perm(size_t(a.rows));
    for (int32_t i = 0; i < a.rows; ++i) perm[size_t(i)] = i;
    Eliminate(u, l, perm, out, [](const RatMatrix& m, int32_t r, int32_t c) {
      // The chooser can return only a row index, so a stop leaves Eliminate as an exception.
      if (PollStop(RationalScope::poller(), m.cols)) throw RationalFailure{kStopped};
      for (int32_t i = r; i < m.rows; ++i)
        if (!m.at(i, c).IsZero()) return i;
      return int32_t(-1);
    });
    out.p = RatToInteger(PermutationMatrix<RatMatrix>(perm));
    out.l = RatToInteger(l);
    out.u = RatToInteger(u);
  });
}

template <class M>
Status NumericLu(const TMatData& a, LuResult& out) {
  M u = CxFromData<M>(a), l = CxIdentity<M>(a.rows);
  // Taken before elimination changes u, so one threshold serves the pivot choice and the final
  // clean-up.
  Real tol = CxZeroTol(u);
  std::vector<int32_t> perm(size_t(a.rows));
  for (int32_t i = 0; i < a.rows; ++i) perm[size_t(i)] = i;
  Eliminate(u, l, perm, out, [tol](const M& m, int32_t r, int32_t c) {
    int32_t best = r;
    for (int32_t i = r + 1; i < m.rows; ++i)
      if (std::abs(m.at(i, c)) > std::abs(m.at(best, c))) best = i;
    // The comparison is strict, so an all-zero column is refused even with a tolerance of 0.
    return std::abs(m.at(best, c)) > tol ? best : int32_t(-1);
  });
  // Below-tolerance residues of columns without a pivot are zeros of the echelon form.
  for (int32_t i = 0; i < u.rows; ++i)
    for (int32_t j = 0; j < u.cols; ++j)
      if (std::abs(u.at(i, j)) <= tol) u.at(i, j) = 0;
  out.p = CxToData(PermutationMatrix<M>(perm), a.kind);
  out.l = CxToData(l, a.kind);
  out.u = CxToData(u, a.kind);
  return kOk;
}

}  // namespace

Status LuDecompose(const TMatData& a, Poller* poller, LuResult& out) {
  out = LuResult();
  if (a.count() == 0) return kNothingToDo;
  try {
    if (a.kind == mkInteger) return ExactLu(a, poller, out);
    return a.kind == mkReal ? NumericLu<RealMatrix>(a, out) : NumericLu<CxMatrix>(a, out);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
