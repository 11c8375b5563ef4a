/*
 * Turns typed formula text into the coded form that tokenizing starts from. Each step works on the
 * copy the step before it left, so the order matters: brackets are unified before they are
 * counted, and typed JOIN codes are refused before keywords bring in codes of their own. The
 * caller's string is filled only when every step succeeds.
 */
#include "core/formula/formula_text.h"

namespace tabulo {
namespace {

unsigned char Byte(char c) {
  return static_cast<unsigned char>(c);
}

std::string WorkingCopy(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c == ' ') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == '[' || c == '{') c = '(';
    if (c == ']' || c == '}') c = ')';
    s += c;
  }
  return s;
}

bool Balanced(const std::string& s) {
  long depth = 0;
  for (char c : s) {
    if (c == '(') ++depth;
    // Stops at the first closing bracket without a partner, so ")(" fails although its counts
    // match.
    if (c == ')' && --depth < 0) return false;
  }
  return depth == 0;
}

bool HasJoinByte(const std::string& s) {
  for (char c : s) {
    if (Byte(c) >= 180 && Byte(c) <= 183) return true;
  }
  return false;
}

// The superscript two of code page 437, as old keyboards typed it.
std::string ExpandSquares(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (Byte(c) == 253) {
      out += "^2";
    } else {
      out += c;
    }
  }
  return out;
}

void MarkUnaryMinus(std::string& s, const FmlaClasses& classes) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '-') continue;
    // Earlier marks are already in s, so a run of signs resolves from the left: in "--X" the first
    // becomes opNeg for opening the text, the second for following opNeg.
    unsigned char prev = i == 0 ? 0 : Byte(s[i - 1]);
    if (i == 0 || prev == '(' || prev == ',' || prev == opNeg || classes.infixOps[prev]) {
      s[i] = static_cast<char>(opNeg);
    }
  }
}

}  // namespace

Status RewriteFormulaText(std::string_view text, const FmlaKeywordTable& keywords,
                          const FmlaClasses& classes, bool complex, std::string& out) {
  if (text.empty()) return kNothingToDo;
  std::string s = WorkingCopy(text);
  if (!Balanced(s)) return kMatrixNotFound;
  if (HasJoinByte(s)) return kNotUnderstood;
  s = ReplaceKeywords(ExpandSquares(s), keywords, classes, complex);
  // Every SUM before any PROD, so that each may hold the other.
  if (Status st = RewriteSums(s, kwSum)) return st;
  if (Status st = RewriteSums(s, kwProd)) return st;
  MarkUnaryMinus(s, classes);
  out = std::move(s);
  return kOk;
}

}  // namespace tabulo
