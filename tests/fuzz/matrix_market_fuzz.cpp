// Matrix Market text as an imported file gives it; what is read is written and read back the
// same.
#include "core/documents/matrix_market.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulo;
  using namespace tabulo::fuzz;
  TMatData m;
  Status s = ReadMatrixMarket(AsText(data, size), m);
  Check(s == kOk || s == kCannotOpen || s == kNoMemory);
  if (s != kOk) {
    Check(m.rows == 0);
    return 0;
  }
  Check(m.rows >= 1 && m.cols >= 1 && m.count() <= kMaxEntries);
  for (bool coordinate : {false, true}) {
    TMatData back;
    Check(ReadMatrixMarket(MatrixMarketText(m, coordinate), back) == kOk);
    Check(back.kind == m.kind && back.rows == m.rows && back.cols == m.cols);
    for (size_t i = 0; i < m.entries.size(); ++i)
      Check(back.entries[i].re == m.entries[i].re && back.entries[i].im == m.entries[i].im);
    for (size_t i = 0; i < m.integers.size(); ++i)
      Check(BigToString(back.integers[i]) == BigToString(m.integers[i]));
  }
  return 0;
}
