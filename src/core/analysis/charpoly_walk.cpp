// The sums of principal minors behind the characteristic polynomial, one walk for all orders.
#include <algorithm>
#include <cmath>
#include <new>

#include "core/analysis/charpoly.h"
#include "core/analysis/elimination.h"

namespace tabulo {
namespace {

// Room, in reals, for the working blocks kept along one path of the walk. Beyond it (only for
// very large matrices) each further minor is eliminated on its own.
constexpr int64_t kWalkRoom = int64_t(1) << 22;

// Depth-first walk over the index sets in lexicographic order, sharing elimination between a
// set and its extensions. Gauss-Jordan elimination of a minor (InvertMatrix) pivots each column
// on the first row at or below the step that passes ZeroTol; when that row lies within a set S,
// every extension of S by later indices pivots there too, so the steps S can take on its own
// rows are shared. A node keeps its working block: the rows and columns S could not pivot yet
// ("pending", in their current order), then the rows and columns of every later index, all
// transformed by the steps taken. Rows above a step never feed a later pivot, so they are
// dropped. Each minor thus gets InvertMatrix's pivots, swaps and rounding.
class MinorWalk {
 public:
  MinorWalk(const TCplx* a, int32_t n, int32_t maxOrder, Poller* poller, std::vector<Real>& sums)
      : n_(n), maxOrder_(maxOrder), poller_(poller), sums_(sums) {
    sums_.assign(size_t(maxOrder) + 1, 0);
    sums_[0] = 1;
    levels_.emplace_back(size_t(n) * n);
    for (int64_t i = 0; i < int64_t(n) * n; ++i) levels_[0][i] = a[i].re;
    room_ = kWalkRoom;
  }

  Status Run() {
    Visit(Block{levels_[0].data(), n_, n_, 0}, 0, 1);
    return status_;
  }

 private:
  // A working block: size x size entries at a with row stride `stride`; the first `pending`
  // rows and columns are the set's own, the rest belong to the later indices in order.
  struct Block {
    Real* a;
    int32_t stride;
    int32_t size;
    int32_t pending;
    Real& at(int32_t i, int32_t j) const { return a[int64_t(i) * stride + j]; }
  };

  bool Count(int64_t work) {
    if (status_ == kOk && PollStop(poller_, work)) status_ = kStopped;
    return status_ != kOk;
  }

  // The buffer of a block at `depth` (room for n x n), or null once the room is spent.
  Real* Level(int32_t depth) {
    if (depth < int32_t(levels_.size())) return levels_[depth].data();
    const int64_t size = int64_t(n_) * n_;
    if (size > room_ && depth > 1) return nullptr;
    room_ -= size;
    levels_.emplace_back(size_t(size));
    return levels_.back().data();
  }

  // The children of the set behind b (of `depth` indices, minor det when it has no pending
  // column): the set plus each later index u.
  void Visit(const Block& b, int32_t depth, Real det) {
    for (int32_t u = b.pending; u < b.size && status_ == kOk; ++u) {
      path_.push_back(n_ - b.size + u);
      Child(b, u, depth + 1, det);
      path_.pop_back();
    }
  }

  void Child(const Block& b, int32_t u, int32_t depth, Real det) {
    Real* buffer = Level(depth);
    if (!buffer) return Alone(depth);
    const int32_t later = b.size - u - 1;
    const bool deeper = depth < maxOrder_ && later > 0;
    if (b.pending == 0 && std::fabs(b.at(u, u)) > ZeroTol) {
      // The common case: u's own diagonal entry is the next pivot.
      det = det * b.at(u, u);
      sums_[depth] += det;
      if (Count(1) || !deeper) return;
      const Block c{buffer, later, later, 0};
      Complement(b, u, c);
      Count(int64_t(later) * later);
      return Visit(c, depth, det);
    }
    const int32_t size = b.pending + 1 + later;
    Block c{buffer, size, size, b.pending + 1};
    Gather(b, u, c);
    Count(int64_t(size) * size * c.pending);
    Eliminate(c, det);
    if (c.pending == 0) sums_[depth] += det;
    if (status_ != kOk || !deeper) return;
    if (c.pending == 0 || Reachable(c)) Visit(c, depth, det);
  }

  // c = the block after pivoting b's diagonal entry (u, u), over the indices after u.
  static void Complement(const Block& b, int32_t u, const Block& c) {
    const Real inverse = CappedReciprocal(TCplx{b.at(u, u), 0}).re;
    Real* scaled = c.a + int64_t(c.size) * c.stride;  // the row after c, unused by c
    for (int32_t j = 0; j < c.size; ++j) scaled[j] = b.at(u, u + 1 + j) * inverse;
    for (int32_t i = 0; i < c.size; ++i) {
      const Real f = b.at(u + 1 + i, u);
      for (int32_t j = 0; j < c.size; ++j) c.at(i, j) = b.at(u + 1 + i, u + 1 + j) - f * scaled[j];
    }
  }

  // c = b's pending rows and columns, then u's, then those after u.
  static void Gather(const Block& b, int32_t u, const Block& c) {
    auto source = [&](int32_t k) { return k < b.pending ? k : u + k - b.pending; };
    for (int32_t i = 0; i < c.size; ++i) {
      for (int32_t j = 0; j < c.size; ++j) c.at(i, j) = b.at(source(i), source(j));
    }
  }

  // JordanStep's steps on c's pending columns while one of its pending rows passes ZeroTol:
  // swap it to the top (det negated), det times the pivot, scale it by the capped reciprocal,
  // clear the column below; then drop the pivot's row and column.
  static void Eliminate(Block& c, Real& det) {
    while (c.pending > 0) {
      int32_t r = 0;
      while (r < c.pending && !(std::fabs(c.at(r, 0)) > ZeroTol)) ++r;
      if (r == c.pending) return;
      if (r > 0) {
        std::swap_ranges(&c.at(0, 0), &c.at(0, 0) + c.size, &c.at(r, 0));
        det = 0 - det;
      }
      Real* pivotRow = &c.at(0, 0);
      det = det * pivotRow[0];
      const Real inverse = CappedReciprocal(TCplx{pivotRow[0], 0}).re;
      for (int32_t j = 1; j < c.size; ++j) pivotRow[j] *= inverse;
      for (int32_t i = 1; i < c.size; ++i) {
        Real* row = &c.at(i, 0);
        const Real f = row[0];
        for (int32_t j = 1; j < c.size; ++j) row[j] -= f * pivotRow[j];
      }
      c = Block{c.a + c.stride + 1, c.stride, c.size - 1, c.pending - 1};
    }
  }

  // Whether some later row can still pivot the column c is stuck at; if none can, every
  // extension is singular there and its minor is 0.
  static bool Reachable(const Block& c) {
    for (int32_t i = c.pending; i < c.size; ++i) {
      if (std::fabs(c.at(i, 0)) > ZeroTol) return true;
    }
    return false;
  }

  // Out of room: the set in path_ and each of its extensions, every minor eliminated alone.
  void Alone(int32_t depth) {
    const int32_t s = int32_t(path_.size());
    work_.resize(size_t(s) * s);
    Block w{work_.data(), s, s, s};
    for (int32_t i = 0; i < s; ++i) {
      for (int32_t j = 0; j < s; ++j) w.at(i, j) = levels_[0][int64_t(path_[i]) * n_ + path_[j]];
    }
    Real det = 1;
    Eliminate(w, det);
    if (w.pending == 0) sums_[depth] += det;
    if (Count(int64_t(s) * s * s) || depth >= maxOrder_) return;
    for (int32_t v = path_.back() + 1; v < n_ && status_ == kOk; ++v) {
      path_.push_back(v);
      Alone(depth + 1);
      path_.pop_back();
    }
  }

  int32_t n_;
  int32_t maxOrder_;
  Poller* poller_;
  std::vector<Real>& sums_;
  std::vector<std::vector<Real>> levels_;  // levels_[d]: the block of the set at depth d
  int64_t room_ = 0;
  std::vector<int32_t> path_;  // the indices of the current set
  std::vector<Real> work_;
  Status status_ = kOk;
};

}  // namespace

Status PrincipalMinorSums(const TCplx* a, int32_t n, int32_t maxOrder, Poller* poller,
                          std::vector<Real>& sums) {
  try {
    MinorWalk walk(a, n, maxOrder, poller, sums);
    return walk.Run();
  } catch (const std::bad_alloc&) {
    sums.clear();
    return kNoMemory;
  }
}

}  // namespace tabulo
