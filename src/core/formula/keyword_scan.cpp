#include <vector>

#include "core/formula/formula_text.h"

namespace tabulo {
namespace {

bool IsLetter(const FmlaClasses& classes, char c) {
  return classes.letter[static_cast<unsigned char>(c)];
}

// ABS, LOG and ARG change meaning with a second argument; ARG of one argument exists only in
// complex mode. rest ends at the first comma after the word (or the text's end): the test
// never reads past it.
FmlaCode AdjustForArguments(FmlaCode code, std::string_view rest, bool complex) {
  if (code != kwAbs && code != kwLog && code != kwArg) return code;
  bool two = !rest.empty() && rest.back() == ',' && HasSecondArgument(rest);
  if (code == kwAbs) return two ? FmlaCode(opAbs2) : code;
  if (code == kwLog) return two ? FmlaCode(opLogBase) : code;
  if (two) return FmlaCode(opArg2);
  return complex ? code : 0;
}

}  // namespace

bool HasSecondArgument(std::string_view rest) {
  long depth = 1;
  size_t counted = 0;
  for (size_t i = 1; i < rest.size(); ++i) {
    char c = rest[i];
    if (c == ',') return depth == 1 && counted > 0;
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) return false;
    } else {
      ++counted;
    }
  }
  return false;
}

// A word that is no keyword loses its first letter to a product and the rest is tried again
// as a whole, so SINX reads S*I*N*X and XSIN reads X*SIN.
std::string ReplaceKeywords(const std::string& s, const FmlaKeywordTable& keywords,
                            const FmlaClasses& classes, bool complex) {
  std::string out;
  out.reserve(s.size() * 2);
  // Where the comma test of a word would stop at the latest, so nested calls stay linear.
  std::vector<size_t> nextComma(s.size() + 1, s.size());
  for (size_t k = s.size(); k-- > 0;) nextComma[k] = s[k] == ',' ? k + 1 : nextComma[k + 1];
  size_t i = 0;
  while (i < s.size()) {
    if (!IsLetter(classes, s[i])) {
      out += s[i++];
      continue;
    }
    size_t end = i;
    while (end < s.size() && IsLetter(classes, s[end])) ++end;
    size_t stop = end < s.size() ? nextComma[end + 1] : end;  // the first byte is skipped
    std::string_view rest = std::string_view(s).substr(end, stop - end);
    for (size_t w = i; w < end; ++w) {
      std::string_view word = std::string_view(s).substr(w, end - w);
      FmlaCode code = AdjustForArguments(LookupKeyword(keywords, word, complex), rest, complex);
      if (code != 0) {
        out += static_cast<char>(code);
        break;
      }
      out += s[w];
      if (end - w > 1) out += '*';
    }
    i = end;
  }
  return out;
}

}  // namespace tabulo
