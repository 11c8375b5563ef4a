#pragma once
#include <functional>
#include <string>

#include "core/matrix/matrix.h"

// How the text writers turn one entry into text. A writer takes one of these, so that the same
// table layout serves the clipboard (the window's decimals) and files (every digit).
namespace tabulo {

// The text of entry `index` (row * cols + column) of m. May throw std::bad_alloc.
using EntryTextFn = std::function<std::string(const TMatData& m, int64_t index)>;

// Reals rounded to `decimals` places without padding ("-1.50000"), complex entries as
// "1.5+2i" in the same way, integer entries as reduced fractions ("2/3"). With decimalComma the
// decimal point is a comma.
EntryTextFn RoundedEntries(int decimals, bool decimalComma);

// Every digit: reals as the shortest text that reads back as the same value, integer entries as
// reduced fractions.
EntryTextFn FullEntries();

// LaTeX entries: integer entries as exact fractions (\frac{2}{3}, -\frac{1}{2}), the rest as
// RoundedEntries with a decimal point.
EntryTextFn LatexEntries(int decimals);

}  // namespace tabulo
