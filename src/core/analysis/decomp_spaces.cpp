// The four fundamental subspaces from the reduced row echelon form.
#include <new>

#include "core/analysis/decompositions.h"
#include "core/analysis/numeric_matrix.h"
#include "core/analysis/rational_matrix.h"

namespace tabulo {
namespace {

// The first `rank` rows of a reduced matrix, as columns.
template <class M>
M RowsAsColumns(const M& reduced, int32_t rank) {
  M r(reduced.cols, rank);
  for (int32_t i = 0; i < rank; ++i)
    for (int32_t j = 0; j < reduced.cols; ++j) r.at(j, i) = reduced.at(i, j);
  return r;
}

Status ExactSpaces(const TMatData& a, Poller* poller, SpacesResult& out) {
  return RationalGuard(poller, [&] {
    RatMatrix x = RatFromInteger(a), reduced = x;
    std::vector<int32_t> pivots = RatReduce(reduced);
    out.rank = int32_t(pivots.size());
    RatMatrix row = RowsAsColumns(reduced, out.rank);
    for (int32_t j = 0; j < row.cols; ++j) {
      std::vector<Rational> v(size_t(row.rows));
      for (int32_t i = 0; i < row.rows; ++i) v[size_t(i)] = row.at(i, j);
      ScaleToWholeNumbers(v);
      for (int32_t i = 0; i < row.rows; ++i) row.at(i, j) = v[size_t(i)];
    }
    out.row = RatToInteger(row);
    out.col = RatToInteger(RatColumns(x, pivots));
    out.nul = RatToInteger(RatKernel(x));
    out.left = RatToInteger(RatKernel(RatTranspose(x)));
  });
}

template <class M>
Status NumericSpaces(const TMatData& a, SpacesResult& out) {
  M x = CxFromData<M>(a), reduced = x;
  Real tol = CxZeroTol(x);
  std::vector<int32_t> pivots = CxReduce(reduced, tol);
  out.rank = int32_t(pivots.size());
  // The row space of a complex matrix is spanned by the conjugates of its rows, so that it is
  // the orthogonal complement of the null space.
  M row = RowsAsColumns(reduced, out.rank);
  for (auto& z : row.a) z = Conj(z);
  out.row = CxToData(row, a.kind);
  out.col = CxToData(CxColumns(x, pivots), a.kind);
  out.nul = CxToData(CxKernel(x, tol), a.kind);
  out.left = CxToData(CxKernel(CxAdjoint(x), tol), a.kind);
  return kOk;
}

}  // namespace

Status FundamentalSpaces(const TMatData& a, Poller* poller, SpacesResult& out) {
  out = SpacesResult();
  if (a.count() == 0) return kNothingToDo;
  try {
    if (a.kind == mkInteger) return ExactSpaces(a, poller, out);
    return a.kind == mkReal ? NumericSpaces<RealMatrix>(a, out) : NumericSpaces<CxMatrix>(a, out);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
