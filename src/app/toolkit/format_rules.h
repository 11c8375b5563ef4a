#pragma once
#include "app/toolkit/document_fields.h"
#include "core/status.h"

// The number-format dialog's rules for a document window that holds no matrix document.
namespace tabulo {

// Fields of the format dialog present for a format dialog kind.
inline bool HasDecimalsField(int32_t kind) {
  return kind & 1;
}
inline bool HasWidthField(int32_t kind) {
  return kind & 2;
}
inline bool HasScientificField(int32_t kind) {
  return kind & 4;
}

// What the format dialog starts from: its kind (which selects the template and fields) and the
// window's number format.
struct WindowFormat {
  int32_t dialogKind = 1;
  int decimals = 5;
  int fieldWidth = 7;
  bool scientific = false;
};

// Applies decimals, field width and scientific notation with the checks of the matrix
// document's own format rule (a field the format dialog of `kind` lacks keeps the window's
// value): kOk (format and rounding unit stored), kInconsistent or kOutOfRange (format
// untouched).
Status ApplyWindowFormat(int32_t kind, NumberFormat& format, int decimals, int fieldWidth,
                         bool scientific);

}  // namespace tabulo
