#pragma once
#include <string>
#include <string_view>

#include "core/numbers/cplx.h"

// Number text. Texts are CP1252 byte strings and never depend on the user's locale.
namespace tabulo {

// x as "%W.DLf" would print it in the C locale: fixed point, D decimals, right-aligned in at
// least W characters, the last decimal rounded from the exact binary value.
std::string FormatReal(Real x, int width, int decimals);

// The entry text of z: FormatReal(re, D + 2, D); with the complex flag, " + " or " - " and
// FormatReal(abs(im), D + 2, D) and "i" (a negative zero imaginary part joins with " + ");
// cut to at most maxLength characters.
std::string FormatCplx(TCplx z, int maxLength, int decimals, bool complex);

// Grows text to exactly width characters by prefixing fill; a longer text keeps its first
// width characters.
std::string PadLeft(int width, std::string_view text, char fill = ' ');

// Every '-' becomes glyph (the optional long minus of text and matrix windows).
void ReplaceMinus(std::string& text, char glyph);

// Removes every occurrence of c.
void RemoveChar(std::string& text, char c);

}  // namespace tabulo
