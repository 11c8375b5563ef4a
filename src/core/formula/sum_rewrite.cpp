/*
 * Rewrites each four-part call of the function with the given code, in formula text where that
 * function is already a single byte, into an infix form with the code between two bracketed
 * groups. The text is scanned once from left to right into a new string, and helpers find the
 * closing bracket and the commas that separate the parts.
 */
#include <cstddef>

#include "core/formula/formula_text.h"

namespace tabulo {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// Expects "(" at open, so depth is 1 after the first step; kNone means the bracket is never
// closed.
size_t MatchingClose(const std::string& s, size_t open) {
  long depth = 0;
  for (size_t i = open; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    if (s[i] == ')' && --depth == 0) return i;
  }
  return kNone;
}

size_t TopLevelComma(const std::string& s, size_t from, size_t close) {
  long depth = 0;
  for (size_t i = from; i < close; ++i) {
    if (s[i] == '(') ++depth;
    if (s[i] == ')') --depth;
    if (s[i] == ',' && depth == 0) return i;
  }
  return kNone;
}

size_t AnyComma(const std::string& s, size_t from, size_t close) {
  for (size_t i = from; i < close; ++i) {
    if (s[i] == ',') return i;
  }
  return kNone;
}

}  // namespace

// The search resumes after each rewritten call, so a SUM in the body of a SUM stays a call and
// its commas are refused later.
Status RewriteSums(std::string& s, FmlaCode code) {
  // Built apart from s, which stays unchanged when a call is refused.
  std::string out;
  out.reserve(s.size() + 16);
  size_t i = 0;
  while (i < s.size()) {
    // Without the cast, a byte above 127 would be negative where char is signed and never equal
    // its code.
    if (static_cast<unsigned char>(s[i]) != code) {
      out += s[i++];
      continue;
    }
    size_t open = i + 1;
    if (open >= s.size() || s[open] != '(') return kNotUnderstood;
    size_t close = MatchingClose(s, open);
    if (close == kNone) return kNotUnderstood;
    size_t first = TopLevelComma(s, open + 1, close);
    // The second part must be exactly one character; the bound keeps both reads inside the
    // brackets.
    if (first == kNone || first + 2 >= close || s[first + 2] != ',') return kNotUnderstood;
    size_t third = AnyComma(s, first + 3, close);
    if (third == kNone) return kNotUnderstood;
    out += "((";
    out.append(s, open + 1, first - open - 1);
    out += static_cast<char>(opSumBody);
    out += s[first + 1];
    out += ')';
    out += static_cast<char>(code);
    out += '(';
    out.append(s, first + 3, third - first - 3);
    out += static_cast<char>(opSumRange);
    out.append(s, third + 1, close - third - 1);
    out += "))";
    i = close + 1;
  }
  s = std::move(out);
  return kOk;
}

}  // namespace tabulo
