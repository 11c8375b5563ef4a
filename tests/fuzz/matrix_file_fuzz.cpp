// DecodeMatrixFile for the three window kinds; an accepted file must hold a well-formed matrix
// that the writer takes back and that reads again to the same matrix.
#include "core/documents/matrix_file.h"
#include "fuzz_support.h"

namespace {

bool SameMatrix(const tabulo::TMatData& a, const tabulo::TMatData& b) {
  if (a.kind != b.kind || a.rows != b.rows || a.cols != b.cols) return false;
  // Equal sizes are settled first, because the loops below index both matrices by the length of a.
  if (a.entries.size() != b.entries.size() || a.integers.size() != b.integers.size()) return false;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    const auto &x = a.entries[i], &y = b.entries[i];
    // NaN is unequal to itself, so two NaN parts count as the same; without this a matrix holding
    // one could never match its own copy.
    bool re = x.re == y.re || (x.re != x.re && y.re != y.re);
    bool im = x.im == y.im || (x.im != x.im && y.im != y.im);
    if (!re || !im) return false;
  }
  for (size_t i = 0; i < a.integers.size(); ++i) {
    if (tabulo::BigToString(a.integers[i]) != tabulo::BigToString(b.integers[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulo;
  using namespace tabulo::fuzz;
  std::string_view bytes = AsText(data, size);
  for (MatKind kind : {mkReal, mkComplex, mkInteger}) {
    MatrixFile f;
    Status s = DecodeMatrixFile(bytes, kind, f);
    Check(s == kOk || s == kCannotOpen || s == kNoMemory);
    if (s != kOk) continue;
    const TMatData& m = f.matrix;
    Check(m.kind == kind && m.rows >= 1 && m.cols >= 1 && m.count() <= kMaxEntries);
    if (kind == mkInteger) {
      // Exact matrices hold one integer more than their entries, the common denominator: a 2 x 3
      // matrix has 7. It must not be zero.
      Check(m.integers.size() == size_t(m.count()) + 1 && !BigIsZero(m.denom()));
    } else {
      Check(m.entries.size() == size_t(m.count()));
    }
    std::string again;
    Check(EncodeMatrixFile(f, again) == kOk);
    MatrixFile g;
    // The two matrices are compared, not the two byte strings, so an accepted file may differ in
    // form from what the writer makes of it.
    Check(DecodeMatrixFile(again, kind, g) == kOk && SameMatrix(f.matrix, g.matrix));
  }
  return 0;
}
