// ExtractTable over any text, as a paste from the clipboard gives it.
#include "core/documents/table_extract.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulo;
  using namespace tabulo::fuzz;
  TMatData m;
  Status s = ExtractTable(AsText(data, size), m);
  Check(s == kOk || s == kInconsistent || s == kNoMemory);
  if (s == kOk) {
    Check(m.kind == mkReal && m.rows >= 1 && m.cols >= 1 && m.count() <= kMaxEntries);
    Check(m.entries.size() == size_t(m.count()) && m.integers.empty());
  } else {
    Check(m.rows == 0 && m.entries.empty());
  }
  return 0;
}
