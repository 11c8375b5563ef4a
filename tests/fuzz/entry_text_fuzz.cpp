// The texts typed into entries: EvalEntryText for real and complex windows and BigFromText for
// integer ones, whose result must print and read back unchanged.
#include "core/matrix/entry_text.h"
#include "core/numbers/bigint.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulo;
  using namespace tabulo::fuzz;
  std::string_view text = AsText(data, size);
  TCplx out{Real(7), Real(7)};
  Status s = EvalEntryText(TCplx{Real(2), Real(-1)}, text, out);
  if (s != kOk) Check(out.re == 7 && out.im == 7);

  TBigInt n;
  BigFromInt(n, 42);
  s = BigFromText(text, n);
  if (s == kNotFound) Check(BigToString(n) == "42");
  if (s == kOk) {
    Check(n.top() == 0 || n.cell(n.top()) != 0);
    for (int32_t i = 0; i <= n.top(); ++i) Check(n.cell(i) >= 0 && n.cell(i) < TBigInt::kBase);
    std::string printed = BigToString(n);
    TBigInt back;
    Check(BigFromText(printed, back) == kOk && BigToString(back) == printed);
  }
  return 0;
}
