// ParseFormula and EvaluateNode; the first byte picks real or complex mode.
#include "core/formula/formula_engine.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulo;
  using namespace tabulo::fuzz;
  if (size < 1) return 0;
  FormulaEngine engine;
  engine.SetComplexMode(data[0] & 1);
  DeadlinePoller poller;
  Status s = engine.ParseFormula(AsText(data + 1, size - 1), &poller);
  // The root exists exactly when parsing succeeded, so nothing below tests it for null.
  Check((s == kOk) == (engine.Root() != nullptr));
  if (s != kOk) return 0;
  engine.Variable('X') = TCplx{Real(0.5), 0};
  // The status is ignored: evaluation may fail or be stopped, and the tree must still free and
  // clear the root.
  engine.EvaluateNode(engine.Root(), &poller);
  engine.FreeFormulaTree(engine.Root());
  Check(engine.Root() == nullptr);
  return 0;
}
