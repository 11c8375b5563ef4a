#include "core/matrix/calc/calc_token.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/numbers/fraction.h"
#include "core/numbers/number_text.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

constexpr unsigned char kSuperscriptTwo = 253;
constexpr char kPrime = '\'';

bool IsNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

// Blanks out, letters up, the superscript two spelled "^2", and each '-' that stands where an
// operand must begin turned into the sign code.
std::string Preprocess(std::string_view text) {
  std::string t(text);
  RemoveChar(t, ' ');
  std::string out;
  out.reserve(t.size() * 2);
  for (char c : t) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (static_cast<unsigned char>(c) == kSuperscriptTwo) {
      out += "^2";
    } else {
      out += c;
    }
  }
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] != '-') continue;
    if (i == 0) {
      out[i] = char(kCalcSign);
      continue;
    }
    unsigned char before = static_cast<unsigned char>(out[i - 1]);
    if (IsCalcOperator(before) || before == '(' || before == '[' || before == '{' ||
        before == kCalcSign) {
      out[i] = char(kCalcSign);
    }
  }
  return out;
}

// One code per character; brackets and braces become parentheses. Digits, points and primes
// keep their characters for the later passes.
Status CharCodes(const std::string& t, CalcNumbers numbers, std::vector<CalcCode>& codes) {
  codes.reserve(t.size());
  for (char ch : t) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '[' || c == '{') c = '(';
    if (c == ']' || c == '}') c = ')';
    bool allowed = IsCalcLetter(c) || IsNumberChar(char(c)) || c == kPrime || c == '(' ||
                   c == ')' || IsCalcOperator(c) || c == kCalcSign;
    if (!allowed) return kNotUnderstood;
    if (numbers == CalcNumbers::kInteger && c == '.') return kIntegerExpected;
    codes.push_back(c);
  }
  return kOk;
}

Status CheckBalance(const std::vector<CalcCode>& codes) {
  int64_t depth = 0;
  for (CalcCode c : codes) {
    if (c == '(') ++depth;
    if (c == ')' && --depth < 0) return kMatrixNotFound;
  }
  return depth == 0 ? kOk : kMatrixNotFound;
}

// The value of the number text `run` into token, as `numbers` reads it.
Status ReadNumber(std::string_view run, CalcNumbers numbers, TCalcToken& token) {
  token.code = kCalcNumber;
  switch (numbers) {
    case CalcNumbers::kReal:
    case CalcNumbers::kScalarReal:
      token.value = {ParseReal(run), 0};
      return kOk;
    case CalcNumbers::kInteger:
      BigFromInt(token.denominator, 1);
      return BigFromText(run, token.integer);
    case CalcNumbers::kScalarExact:
      return FractionFromDecimal(run, token.integer, token.denominator);
  }
  return kOk;
}

// Merges each maximal run of digits and points into one number token. Scalar texts let the
// number go on with the exponent that ParseReal reads after it ("E", a sign, digits); the
// signs there are still plain '-' and '+', since a letter stands before them.
Status MergeNumbers(const std::string& t, const std::vector<CalcCode>& codes, CalcNumbers numbers,
                    std::vector<TCalcToken>& tokens) {
  const bool exponents =
      numbers == CalcNumbers::kScalarReal || numbers == CalcNumbers::kScalarExact;
  tokens.reserve(codes.size());
  for (size_t i = 0; i < codes.size();) {
    TCalcToken token;
    if (!IsNumberChar(char(codes[i])) || codes[i] > 127) {
      token.code = codes[i++];
      tokens.push_back(std::move(token));
      continue;
    }
    size_t end = i;
    while (end < codes.size() && codes[end] <= 127 && IsNumberChar(char(codes[end]))) ++end;
    if (exponents) end = std::max(end, i + RealPrefixLength(t, i));
    Status s = ReadNumber(std::string_view(t).substr(i, end - i), numbers, token);
    if (s != kOk) return s;
    tokens.push_back(std::move(token));
    i = end;
  }
  return kOk;
}

// A token of the transposition pass: how many transpose codes stand in front of it, and for a
// ")" the position of its "(". Counting the codes instead of inserting them keeps the pass
// linear however many primes the text holds.
struct Placed {
  TCalcToken token;
  int64_t transposes = 0;
  int64_t match = -1;
};

// Removes each prime and puts a transpose code in front of its operand: the group that a ")"
// closes, or the single token before the prime, wrapped in parentheses.
Status PlaceTransposes(std::vector<TCalcToken>& tokens) {
  std::vector<Placed> out;
  std::vector<int64_t> open;
  out.reserve(tokens.size() * 3);
  for (TCalcToken& token : tokens) {
    if (token.code == '(') {
      open.push_back(int64_t(out.size()));
      out.push_back({std::move(token)});
    } else if (token.code == ')') {
      int64_t m = open.empty() ? -1 : open.back();
      if (!open.empty()) open.pop_back();
      out.push_back({std::move(token), 0, m});
    } else if (token.code != kPrime) {
      out.push_back({std::move(token)});
    } else if (out.empty()) {
      return kNotUnderstood;
    } else if (out.back().token.code == ')') {
      if (out.back().match < 0) return kNotUnderstood;
      ++out[size_t(out.back().match)].transposes;
    } else {
      Placed operand = std::move(out.back());
      out.pop_back();
      int64_t k = int64_t(out.size());
      if (operand.token.code == '(') open.back() = k + 1;
      TCalcToken lp, rp;
      lp.code = '(';
      rp.code = ')';
      out.push_back({std::move(lp), 1});
      out.push_back(std::move(operand));
      out.push_back({std::move(rp), 0, k});
    }
  }
  std::vector<TCalcToken> flat;
  size_t n = out.size();
  for (const Placed& p : out) n += size_t(p.transposes);
  flat.reserve(n);
  for (Placed& p : out) {
    for (int64_t i = 0; i < p.transposes; ++i) {
      flat.emplace_back();
      flat.back().code = kCalcTranspose;
    }
    flat.push_back(std::move(p.token));
  }
  tokens = std::move(flat);
  return kOk;
}

Status Tokenize(std::string_view text, CalcNumbers numbers, std::vector<TCalcToken>& tokens) {
  if (text.empty()) return kNothingToDo;
  std::string t = Preprocess(text);
  if (t.empty()) return kNothingToDo;
  std::vector<CalcCode> codes;
  Status s = CharCodes(t, numbers, codes);
  if (s == kOk) s = CheckBalance(codes);
  if (s == kOk) s = MergeNumbers(t, codes, numbers, tokens);
  if (s == kOk) s = PlaceTransposes(tokens);
  return s;
}

}  // namespace

Status TokenizeCalc(std::string_view text, CalcNumbers numbers, std::vector<TCalcToken>& tokens) {
  tokens.clear();
  Status s;
  try {
    s = Tokenize(text, numbers, tokens);
  } catch (const std::bad_alloc&) {
    s = kNoMemory;
  }
  if (s != kOk) tokens = {};
  return s;
}

}  // namespace tabulo
