#pragma once
#include <string>
#include <string_view>

#include "core/formula/char_classes.h"
#include "core/formula/keywords.h"
#include "core/status.h"

// The first stages of a parse work on a copy of the formula text: blanks and case go, brackets
// are unified and checked, keywords become one-byte codes, SUM and PROD calls are rewritten into
// infix form, and unary minus gets its own code.
namespace tabulo {

// The text stages, in order: empty text, working copy, brackets, JOIN screen, superscript
// two, keywords, SUM and PROD, unary minus. out receives the rewritten text. Statuses: kOk,
// kNothingToDo (empty text), kMatrixNotFound (unbalanced brackets), kNotUnderstood (a JOIN code
// typed, or a malformed SUM or PROD call).
Status RewriteFormulaText(std::string_view text, const FmlaKeywordTable& keywords,
                          const FmlaClasses& classes, bool complex, std::string& out);

// The keyword stage: words become keyword codes or products of shorter words and single letters.
std::string ReplaceKeywords(const std::string& text, const FmlaKeywordTable& keywords,
                            const FmlaClasses& classes, bool complex);

// True when a call's first argument ends at a comma of its own level, rest being the text
// right after the function's name.
bool HasSecondArgument(std::string_view rest);

// The SUM and PROD stage for one code: f(body,v,from,to) becomes ((body 220 v) f (from 221 to)).
// kOk or kNotUnderstood.
Status RewriteSums(std::string& text, FmlaCode code);

}  // namespace tabulo
