#include <cstdint>
#include <utility>
#include <vector>

#include "core/matrix/exact/exact_images.h"
#include "core/matrix/exact/exact_internal.h"
#include "core/matrix/exact/exact_remainders.h"

// Determinant and adjugate of an integer matrix by Chinese remaindering: the matrix is inverted
// modulo word-sized primes until their product passes twice Hadamard's bound on every minor, then
// each entry is rebuilt by Garner's mixed-radix method in the symmetric range. Every prime costs
// one small elimination, so the work no longer grows with the size of the intermediate minors
// the way a fraction-free elimination's does.
namespace tabulo::exact_detail {

Status RebuildAdjugate(Poller* poller, const InverseImages& images, IntRows& adj, TBigInt& det) {
  const size_t count = images.count(), stride = images.stride(), m = images.primes().size();
  // The adjugate's residues are the inverse's times the determinant's.
  std::vector<u32> residues(images.image(0), images.image(0) + m * stride);
  for (size_t i = 0; i < m; ++i) {
    u32* r = residues.data() + i * stride;
    const u32 p = images.primes()[i];
    const ShoupFactor d(r[count], p);
    for (size_t e = 0; e < count; ++e) r[e] = u32(d.Mul(r[e], p));
  }
  Remainders crt(images.primes());
  if (!crt.ToDigits(poller, residues.data(), stride, stride)) return kStopped;
  adj.cols = images.order();
  adj.cells.resize(count);
  for (size_t e = 0; e <= count; ++e) {
    crt.Rebuild(residues.data() + e, stride, e < count ? adj.cells[e] : det);
    if (PollStop(poller, int64_t(m) * int64_t(m))) return kStopped;
  }
  return kOk;
}

Status ModularAdjugate(Poller* poller, IntRows& w, int32_t n, IntRows& adj, TBigInt& det,
                       bool& singular) {
  InverseImages images(w, n);
  singular = false;
  while (!images.Complete()) {
    if (Status s = images.Extend(poller, singular); s != kOk || singular) return s;
    images.ReportProgress(poller);
  }
  Status s = RebuildAdjugate(poller, images, adj, det);
  if (s == kOk) images.ReportProgress(poller, true);
  return s;
}

}  // namespace tabulo::exact_detail
