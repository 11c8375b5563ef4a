#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/numbers/bigint.h"
#include "core/numbers/cplx.h"
#include "core/status.h"

// Tokens of the calculation language ("A + B", "1/M", "M^(-1)", "M'", "P+Q|R"). Codes are the
// bytes of the preprocessed text: letters 'A' to 'Z', '#' for a number, '(' and ')', the six
// infix operators, and two prefix codes that preprocessing makes.
namespace tabulo {

using CalcCode = uint16_t;

inline constexpr CalcCode kCalcNumber = '#';
inline constexpr CalcCode kCalcSign = 146;       // a '-' standing where an operand must begin
inline constexpr CalcCode kCalcTranspose = 226;  // prefix form of the postfix prime
inline constexpr CalcCode kCalcJoin = '|';       // side-by-side join

inline bool IsCalcLetter(CalcCode c) {
  return c >= 'A' && c <= 'Z';
}
// The six infix operators: + - * / ^ and the join bar.
inline bool IsCalcOperator(CalcCode c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == kCalcJoin;
}
inline bool IsCalcPrefix(CalcCode c) {
  return c == kCalcSign || c == kCalcTranspose;
}

// How numbers are read. The calculation language reads a run of digits and points as one
// number, so 2E is 2 times the letter E: as a real (kReal) or an exact integer, a point then
// being refused (kInteger). Texts of one scalar (typed entries, scalar fields of dialogs) read a
// number as ParseReal does, exponent included, so 1.5E+03 is 1500: as a real (kScalarReal) or
// as an exact fraction (kScalarExact).
enum class CalcNumbers { kReal, kInteger, kScalarReal, kScalarExact };

// Whether numbers are exact (numerator and denominator) rather than reals.
inline bool IsExact(CalcNumbers n) {
  return n == CalcNumbers::kInteger || n == CalcNumbers::kScalarExact;
}

// One element of the token list. value is a number's value when numbers are reals; integer
// over denominator its value when they are exact (in lowest terms, the denominator positive and
// 1 for kInteger). All stay 0 for every other code.
struct TCalcToken {
  CalcCode code = 0;
  TCplx value = CplxZero;
  TBigInt integer;
  TBigInt denominator;
};

// The lexical passes of the language, in order: blanks removed and letters capitalised, the
// superscript two (byte 253) read as "^2", signs told from minus, one token per character,
// parentheses checked, runs of digits and points merged into numbers, and every prime turned
// into a transpose code in front of its operand. Status kOk; kNothingToDo for an empty text;
// kNotUnderstood for a character outside the alphabet or a prime with no operand;
// kIntegerExpected for a point when numbers are kInteger; kOutOfRange for an exact number with
// an exponent of more than five digits; kMatrixNotFound for unbalanced parentheses; kNoMemory.
// The first failing pass decides the status; tokens is then empty.
Status TokenizeCalc(std::string_view text, CalcNumbers numbers, std::vector<TCalcToken>& tokens);
// The calculation language: kInteger when `integer` is set, else kReal.
inline Status TokenizeCalc(std::string_view text, bool integer, std::vector<TCalcToken>& tokens) {
  return TokenizeCalc(text, integer ? CalcNumbers::kInteger : CalcNumbers::kReal, tokens);
}

}  // namespace tabulo
