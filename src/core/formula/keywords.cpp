/*
 * Maps the words of a formula to their codes. BuildKeywordTable copies the constant rows into a
 * table it returns by value, and LookupKeyword scans that table from the front up to its used
 * count. Neither keeps state between calls, so the caller owns the table and builds it before
 * looking anything up.
 */
#include "core/formula/keywords.h"

#include <cstring>

namespace tabulo {
namespace {

struct KeywordRow {
  const char* name;
  FmlaCode code;
};

// Spellings may share a code: SQR and SQRT both give kwSqrt. A name should occur once, as the
// lookup stops at its first match.
constexpr KeywordRow kRows[] = {
    {"!", kwFactorial},     {"ARCTAN", kwArcTan},   {"ATN", kwArcTan},      {"TAN", kwTan},
    {"COS", kwCos},         {"EXP", kwExp},         {"FACT", kwFact},       {"INT", kwInt},
    {"SINH", kwSinh},       {"COSH", kwCosh},       {"TANH", kwTanh},       {"ARCCOS", kwArcCos},
    {"LN", kwLn},           {"ABS", kwAbs},         {"ARCSIN", kwArcSin},   {"SIN", kwSin},
    {"SEC", kwSec},         {"CSC", kwCsc},         {"COT", kwCot},         {"ARG", kwArg},
    {"SGN", kwSgn},         {"FRAC", kwFrac},       {"LOG", kwLog},         {"ITER", kwIter},
    {"ROOT", kwRoot},       {"MAX", kwMax},         {"MIN", kwMin},         {"SECH", kwSech},
    {"COTH", kwCoth},       {"CSCH", kwCsch},       {"POW", kwPow},         {"POWER", kwPow},
    {"BINOM", kwBinom},     {"SUM", kwSum},         {"PROD", kwProd},       {"RAND", kwRand},
    {"RND", kwRand},        {"RANDOM", kwRand},     {"GAMMA", kwGamma},     {"CIS", kwCis},
    {"RE", kwRe},           {"IM", kwIm},           {"CONJ", kwConj},       {"NINF", kwNinf},
    {"PINF", kwPinf},       {"CHI", kwChi},         {"JOINX", kwJoinX},     {"JOINT", kwJoinT},
    {"JOINR", kwJoinR},     {"JOINU", kwJoinU},     {"FLOOR", kwFloor},     {"CEIL", kwCeil},
    {"MOD", kwMod},         {"GCD", kwGcd},         {"ARGSINH", kwArgSinh}, {"ARGCOSH", kwArgCosh},
    {"ARGTANH", kwArgTanh}, {"ARGCOTH", kwArgCoth}, {"ARCCOT", kwArcCot},   {"LG", opLogBase},
    {"PI", kwPi},           {"PHI", kwPhi},         {"SQR", kwSqrt},        {"SQRT", kwSqrt},
    {"DEG", kwDeg},
};
// A new row needs kKeywordCount raised too, and kKeywordSlots must stay at least as large: filling
// the table has no range check.
static_assert(std::size(kRows) == kKeywordCount);

bool ComplexOnly(FmlaCode code) {
  return code == kwRe || code == kwIm || code == kwConj;
}

}  // namespace

FmlaKeywordTable BuildKeywordTable() {
  FmlaKeywordTable table;
  for (const KeywordRow& row : kRows) {
    FmlaKeyword& k = table.entries[table.used++];
    // Copies at most size - 1 characters; the last byte stays 0 from the table's initialisation,
    // so the name is always terminated.
    std::strncpy(k.name, row.name, sizeof k.name - 1);
    k.code = row.code;
  }
  return table;
}

FmlaCode LookupKeyword(const FmlaKeywordTable& table, std::string_view word, bool complex) {
  // Stored names are shorter than the field, so a longer word cannot match. "!" has a row and must
  // be turned away here.
  if (word.empty() || word.size() >= sizeof(FmlaKeyword::name) || word == "!") return 0;
  for (int i = 0; i < table.used; ++i) {
    const FmlaKeyword& k = table.entries[i];
    if (word != k.name) continue;
    if (ComplexOnly(k.code) && !complex) return 0;
    return k.code;
  }
  return 0;
}

}  // namespace tabulo
