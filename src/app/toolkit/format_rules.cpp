#include "app/toolkit/format_rules.h"

#include <algorithm>
#include <cmath>

#include "app/document/matrix_document.h"

namespace tabulo {

Status ApplyWindowFormat(WindowState& state, int decimals, int fieldWidth, bool scientific) {
  const int32_t kind = state.formatDialogKind;
  // A document of the kind whose dialog has the same fields runs the one format rule.
  TMatData shape;
  shape.kind = HasDecimalsField(kind) ? mkReal : mkInteger;
  MatrixDocument scratch(0, std::move(shape));
  scratch.format.decimals = state.decimals;
  if (!HasDecimalsField(kind)) decimals = state.decimals;
  // Without a width field the width only follows the decimals.
  if (!HasWidthField(kind)) fieldWidth = std::max({int(state.fieldWidth), 3, decimals + 2});
  if (!HasScientificField(kind)) scientific = state.scientific;
  Status status = scratch.ApplyFormat(decimals, fieldWidth, scientific);
  if (status != kOk) return status;
  state.decimals = int16_t(scratch.format.decimals);
  state.fieldWidth = int16_t(scratch.format.fieldWidth);
  state.scientific = scratch.scientific;
  state.roundingUnit = std::pow(10.0L, -Real(state.decimals));
  return kOk;
}

}  // namespace tabulo
