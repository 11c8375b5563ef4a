// ParseCalc and EvalCalc over a small fixed workspace. The first byte picks the mode (real,
// complex, integer); the rest is the calculation text. Every text is parsed; only trees whose
// work stays within a small bound are evaluated, and exact numbers are kept short, so that the
// target runs thousands of inputs a second and explores the language rather than arithmetic.
#include <array>
#include <memory>

#include "calc_cost.h"
#include "core/matrix/calc/calc_eval.h"
#include "core/matrix/calc/calc_parse.h"
#include "fuzz_support.h"

namespace tabulo::fuzz {
namespace {

// Letters A (2 x 2), B (2 x 3), C (3 x 3) and D (1 x 1) of one kind; every other letter empty.
constexpr int32_t kSizes[4][2] = {{2, 2}, {2, 3}, {3, 3}, {1, 1}};
// Exact numbers of more cells fail as if memory ran out (about 1000 digits).
constexpr int32_t kCellLimit = 256;
// Steps of the cost bound an evaluated tree may take.
constexpr double kWorkLimit = 2e5;

struct Workspace {
  std::array<TMatData, 4> m;
  explicit Workspace(MatKind kind) {
    const auto& sizes = kSizes;
    for (int k = 0; k < 4; ++k) {
      MakeMatrix(m[k], kind, sizes[k][0], sizes[k][1]);
      for (int64_t i = 0; i < m[k].count(); ++i) {
        int v = int((i * 7 + k * 3) % 11) - 4;
        if (kind == mkInteger) {
          BigFromInt(m[k].integers[size_t(i)], v);
        } else {
          m[k].entries[size_t(i)] = TCplx{Real(v), kind == mkComplex ? Real(i % 3) : 0};
        }
      }
    }
    if (kind == mkInteger) BigFromInt(m[1].denom(), 3);
  }
  const TMatData* Lookup(char letter) const {
    return letter >= 'A' && letter <= 'D' ? &m[size_t(letter - 'A')] : nullptr;
  }
};

}  // namespace
}  // namespace tabulo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulo;
  using namespace tabulo::fuzz;
  static const Workspace spaces[3] = {Workspace(mkReal), Workspace(mkComplex),
                                      Workspace(mkInteger)};
  static const bool limited = (TBigInt::SetCellLimit(kCellLimit), true);
  (void)limited;
  if (size < 1) return 0;
  int mode = data[0] % 3;
  bool integer = mode == 2;
  std::unique_ptr<TCalcNode> tree;
  Status s = ParseCalc(AsText(data + 1, size - 1), integer, tree);
  Check((s == kOk) == bool(tree));
  if (s != kOk) return 0;
  if (CalcCost(kSizes, 4, integer, kCellLimit).Of(*tree) > kWorkLimit) return 0;
  DeadlinePoller poller;
  CalcEnv env;
  env.integer = integer;
  env.poller = &poller;
  const Workspace& w = spaces[mode];
  env.lookup = [&w](char letter) { return w.Lookup(letter); };
  s = EvalCalc(env, *tree);
  if (s == kOk && tree->HoldsMatrix()) {
    const TMatData& r = tree->matrix;
    Check(r.rows >= 1 && r.cols >= 1);
    if (r.kind == mkInteger) {
      Check(r.integers.size() == size_t(r.count()) + 1 && r.entries.empty());
    } else {
      Check(r.entries.size() == size_t(r.count()) && r.integers.empty());
    }
  }
  return 0;
}
