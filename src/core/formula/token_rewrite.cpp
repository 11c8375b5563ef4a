#include <cstdint>

#include "core/formula/formula_tokens.h"

namespace tabulo {
namespace {

FmlaToken Code(FmlaCode code) {
  FmlaToken t;
  t.code = code;
  return t;
}

}  // namespace

// One pass: FACT tokens that belong before an earlier "(" are counted there and written out at
// the end, so that long texts stay linear.
Status RewriteFactorials(std::vector<FmlaToken>& tokens) {
  std::vector<FmlaToken> out;
  std::vector<uint32_t> factsBefore;
  std::vector<size_t> opens;
  out.reserve(tokens.size() + 8);
  factsBefore.reserve(tokens.size() + 8);
  size_t lastCloseMatch = 0;  // the "(" of the ")" that out ends with
  auto push = [&](const FmlaToken& t) {
    out.push_back(t);
    factsBefore.push_back(0);
  };
  for (const FmlaToken& t : tokens) {
    if (t.code == '!') {
      if (out.empty()) return kNotUnderstood;
      if (out.back().code == ')') {
        ++factsBefore[lastCloseMatch];
        continue;
      }
      FmlaToken single = out.back();
      out.pop_back();
      factsBefore.pop_back();
      push(Code(kwFact));
      size_t open = out.size();
      push(Code('('));
      if (single.code == '(') opens.back() = out.size();
      push(single);
      push(Code(')'));
      lastCloseMatch = open;
      continue;
    }
    if (t.code == '(') opens.push_back(out.size());
    if (t.code == ')' && !opens.empty()) {
      lastCloseMatch = opens.back();
      opens.pop_back();
    }
    push(t);
  }
  size_t total = out.size();
  for (uint32_t n : factsBefore) total += n;
  std::vector<FmlaToken> expanded;
  expanded.reserve(total);
  for (size_t i = 0; i < out.size(); ++i) {
    for (uint32_t k = 0; k < factsBefore[i]; ++k) expanded.push_back(Code(kwFact));
    expanded.push_back(out[i]);
  }
  tokens = std::move(expanded);
  return kOk;
}

// Each comma takes the code of the function in front of its bracket; the function token then
// goes, leaving an infix chain inside the group.
Status RewriteCommas(std::vector<FmlaToken>& tokens, const FmlaClasses& classes) {
  std::vector<size_t> opens;
  for (size_t i = 0; i < tokens.size(); ++i) {
    FmlaCode c = tokens[i].code;
    if (c == '(') opens.push_back(i);
    if (c == ')' && !opens.empty()) opens.pop_back();
    if (c != ',') continue;
    if (opens.empty() || opens.back() == 0) return kNotUnderstood;
    FmlaToken& f = tokens[opens.back() - 1];
    if (!FmlaClasses::In(classes.pairFuncs, f.code) && !FmlaClasses::In(classes.chainFuncs, f.code))
      return kNotUnderstood;
    tokens[i].code = f.code;
    if (f.commas < UINT16_MAX) ++f.commas;  // saturates: any count above one is refused
  }
  for (const FmlaToken& t : tokens) {
    if (FmlaClasses::In(classes.pairFuncs, t.code) && t.commas > 1) return kCannotCompute;
  }
  size_t kept = 0;
  for (const FmlaToken& t : tokens) {
    bool function =
        FmlaClasses::In(classes.pairFuncs, t.code) || FmlaClasses::In(classes.chainFuncs, t.code);
    if (function && t.commas > 0) continue;
    tokens[kept++] = t;
  }
  tokens.resize(kept);
  return kOk;
}

}  // namespace tabulo
