/*
 * Maps a function code to its evaluator through a table that three registrars fill on the first
 * lookup; codes without an entry give null.
 */
#include <array>

#include "core/formula/functions_internal.h"

namespace tabulo {
namespace {

std::array<FmlaFunction, 256> BuildTable() {
  std::array<FmlaFunction, 256> t{};
  fmla::AddElementaryFunctions(t.data());
  fmla::AddInverseFunctions(t.data());
  fmla::AddOtherFunctions(t.data());
  return t;
}

}  // namespace

FmlaFunction FindFmlaFunction(FmlaCode code) {
  static const std::array<FmlaFunction, 256> table = BuildTable();
  return code < 256 ? table[code] : nullptr;
}

}  // namespace tabulo
