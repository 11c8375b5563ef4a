#include "app/toolkit/format_rules.h"

#include <algorithm>
#include <cmath>

#include "app/document/matrix_document.h"

namespace tabulo {

Status ApplyWindowFormat(int32_t kind, NumberFormat& format, int decimals, int fieldWidth,
                         bool scientific) {
  // A document of the kind whose dialog has the same fields runs the one format rule.
  TMatData shape;
  shape.kind = HasDecimalsField(kind) ? mkReal : mkInteger;
  MatrixDocument scratch(0, std::move(shape));
  scratch.format.decimals = format.decimals;
  if (!HasDecimalsField(kind)) decimals = format.decimals;
  // Without a width field the width only follows the decimals.
  if (!HasWidthField(kind)) fieldWidth = std::max({int(format.fieldWidth), 3, decimals + 2});
  if (!HasScientificField(kind)) scientific = format.scientific;
  Status status = scratch.ApplyFormat(decimals, fieldWidth, scientific);
  if (status != kOk) return status;
  format.decimals = int16_t(scratch.format.decimals);
  format.fieldWidth = int16_t(scratch.format.fieldWidth);
  format.scientific = scratch.scientific;
  format.roundingUnit = std::pow(10.0L, -Real(format.decimals));
  return kOk;
}

}  // namespace tabulo
