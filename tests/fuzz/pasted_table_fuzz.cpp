// The table forms of a pasted text, read as reals and as exact fractions.
#include "core/documents/pasted_table.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulo;
  using namespace tabulo::fuzz;
  for (MatKind kind : {mkReal, mkInteger}) {
    // Made anew for each kind, so the integer reading gets its full time even if the real one used
    // up its own.
    DeadlinePoller poller;
    TMatData m;
    Status s = kOk;
    // False means the text is not a table, and m must be left empty. True with a failing status
    // means it is one that could not be read.
    if (!ReadPastedTable(&poller, AsText(data, size), kind, m, s)) {
      Check(m.rows == 0 && m.entries.empty() && m.integers.empty());
      continue;
    }
    Check(s == kOk || s == kBlankCell || s == kNoMemory || s == kOutOfRange || s == kStopped);
    if (s != kOk) {
      Check(m.rows == 0);
      continue;
    }
    Check(m.kind == kind && m.rows >= 1 && m.cols >= 1 && m.count() <= kMaxEntries);
    if (kind == mkInteger)
      Check(m.integers.size() == size_t(m.count()) + 1 && !BigIsZero(m.denom()) &&
            !m.denom().negative());
    else
      Check(m.entries.size() == size_t(m.count()));
  }
  return 0;
}
