#pragma once
#include <cstdint>
#include <string>

// How an integer matrix window shows its entries. Only the grid follows the choice: editing,
// files and exports keep the numerators over the common denominator.
namespace tabulo {

class MatrixDocument;

enum class IntegerView { kNumerators, kFractions, kDecimals };

// The text the grid shows for element `index`: the usual entry text, or in an integer document
// with another view each entry as a reduced fraction or as a decimal with the window's
// decimals, cut to the field width with "..." as its last characters. The denominator
// (index rows * cols) keeps its usual text.
std::string GridEntryText(const MatrixDocument& d, int64_t index);

}  // namespace tabulo
