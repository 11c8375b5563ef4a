/*
 * Writes the steps of a log as plain text and LaTeX side by side. StepOperation picks the form by
 * step kind; scalings and additions get their numbers from StepNumberText and pass them through
 * Coefficient, which decides on parentheses and drops a factor of 1. Signs, ones and whole numbers
 * are judged on the rounded text, not on the stored value, so the notation agrees with the digits
 * a reader sees. LatexText works apart from this and escapes whole sentences byte by byte.
 */
#include "core/documents/worked_steps.h"

#include <algorithm>
#include <cmath>

#include "core/documents/entry_texts.h"
#include "core/numbers/number_text.h"

namespace tabulo {
namespace {

// "3.50000" -> "3.5", "2.000" -> "2", "-0.000" -> "0".
std::string Trimmed(std::string text) {
  // Each decimal point in the text is handled in turn, and digits are scanned only up to the first
  // other character, so whatever follows a number is kept.
  size_t point = text.find('.');
  while (point != std::string::npos) {
    size_t end = point + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    size_t last = end;
    while (last > point + 1 && text[last - 1] == '0') --last;
    // With no decimals left the point goes too: "2.000" has last just after the point, which moves
    // back onto it and leaves "2".
    if (last == point + 1) last = point;
    text.erase(last, end - last);
    point = text.find('.', last);
  }
  if (text == "-0") text = "0";
  return text;
}

// Works on the shown text, so a value that rounds to 0 is not negative. A number with an imaginary
// part does not count as negative either: "-1+2i" is added in parentheses instead of being turned
// into a subtraction.
bool Negative(const StepLog& log, const TMatData& numbers, int index) {
  const std::string text = StepNumberText(log, numbers, index, false);
  return !text.empty() && text[0] == '-' && text.find('i') == std::string::npos;
}

// A factor in front of a line, as text and as LaTeX: nothing for 1, "-" (LaTeX) or "(-1) "
// for -1, parentheses around a fraction, a negative number or a complex number.
StepNotation Coefficient(const std::string& text, const std::string& latex, bool complex) {
  // The comparison is with the text, so a factor that merely rounds to 1 disappears as well. The
  // text must not be empty, since its first character is read below.
  if (text == "1") return {"", ""};
  if (text == "-1") return {"(-1) ", "-"};
  const bool wrap = complex || text[0] == '-' || text.find('/') != std::string::npos;
  // The LaTeX form wraps only complex numbers, as \frac already groups a fraction: "-2/3" becomes
  // "(-2/3) " in text but keeps its bare fraction in LaTeX.
  return {wrap ? "(" + text + ") " : text + " ", complex ? "(" + latex + ")" : latex};
}

bool Whole(const std::string& text) {
  return text.find_first_not_of("-0123456789") == std::string::npos;
}

}  // namespace

// Entry 0 of the step's numbers is the factor. For a step with a row in a matrix that is not
// exact, entry 1 must hold the pivot as well.
StepNotation ScaleFactor(const StepLog& log, const WorkedStep& s) {
  const bool complex = StepNumberText(log, s.numbers, 0, false).find('i') != std::string::npos;
  if (s.row < 0 || log.start.kind == mkInteger) {
    return Coefficient(StepNumberText(log, s.numbers, 0, false),
                       StepNumberText(log, s.numbers, 0, true), complex);
  }
  // The real stepper divides by its pivot: a whole pivot p is written 1/p, another pivot by its
  // reciprocal.
  const std::string p = StepNumberText(log, s.numbers, 1, false);
  // A pivot of 3 gives "(1/3) ", where the rounded factor would read like 0.33333; -4 gives
  // "(-1/4) ". A pivot of 2.5 is not whole and falls through to its factor, "0.4 ". Pivots 1 and
  // -1 also fall through, so that Coefficient can shorten them.
  if (!complex && Whole(p) && p != "1" && p != "-1") {
    const bool minus = p[0] == '-';
    const std::string size = minus ? p.substr(1) : p;
    return {"(" + std::string(minus ? "-" : "") + "1/" + size + ") ",
            std::string(minus ? "-" : "") + "\\frac{1}{" + size + "}"};
  }
  return Coefficient(StepNumberText(log, s.numbers, 0, false),
                     StepNumberText(log, s.numbers, 0, true), complex);
}

namespace {

StepNotation Scale(const StepLog& log, const WorkedStep& s) {
  const std::string line = LineName(s.columns, s.first, false);
  const std::string tex = LineName(s.columns, s.first, true);
  const StepNotation c = ScaleFactor(log, s);
  return {line + " <- " + c.text + line, tex + " \\leftarrow " + c.latex + tex};
}

StepNotation Add(const StepLog& log, const WorkedStep& s) {
  const std::string target = LineName(s.columns, s.second, false);
  const std::string source = LineName(s.columns, s.first, false);
  const std::string texTarget = LineName(s.columns, s.second, true);
  const std::string texSource = LineName(s.columns, s.first, true);
  // A copy, because the sign is changed for display only and the log must stay as it is.
  TMatData shown = s.numbers;
  const bool minus = Negative(log, s.numbers, 0);
  if (minus) {
    // Written as a subtraction of the size.
    if (shown.kind == mkInteger) {
      shown.integers[0].set_negative(false);
    } else {
      shown.entries[0] = {-shown.entries[0].re, -shown.entries[0].im};
    }
  }
  // With the sign moved out here, a factor of -3 gives "L2 <- L2 - 3 L1", and -1 becomes 1, which
  // Coefficient drops: "L2 <- L2 - L1".
  const std::string sign = minus ? " - " : " + ";
  const StepNotation c =
      Coefficient(StepNumberText(log, shown, 0, false), StepNumberText(log, shown, 0, true),
                  StepNumberText(log, shown, 0, false).find('i') != std::string::npos);
  return {target + " <- " + target + sign + c.text + source,
          texTarget + " \\leftarrow " + texTarget + sign + c.latex + texSource};
}

}  // namespace

std::string StepNumberText(const StepLog& log, const TMatData& numbers, int index, bool latex) {
  if (numbers.kind == mkComplex) {
    // A part that rounds to 0 is left out: "3", "2i", "1-2i".
    const TCplx z = numbers.entries[size_t(index)];
    const std::string re = Trimmed(FormatReal(z.re, 0, log.decimals));
    // The size is formatted without its sign, which is then placed by hand between the parts: 0
    // and -2 give "-2i", 1 and -2 give "1-2i".
    const std::string im = Trimmed(FormatReal(std::fabs(z.im), 0, log.decimals));
    if (im == "0") return re;
    const std::string sign = z.im < 0 ? "-" : "+";
    return re == "0" ? (z.im < 0 ? "-" : "") + im + "i" : re + sign + im + "i";
  }
  const EntryTextFn entry =
      latex ? LatexEntries(log.decimals) : RoundedEntries(log.decimals, false);
  std::string text = entry(numbers, index);
  // Exact entries are returned as they come; only decimal text has zeros to trim.
  return numbers.kind == mkInteger ? text : Trimmed(text);
}

std::string LineName(bool columns, int32_t line, bool latex) {
  const std::string number = std::to_string(line + 1);
  return std::string(columns ? "C" : "L") + (latex ? "_{" + number + "}" : number);
}

StepNotation StepOperation(const StepLog& log, const WorkedStep& s) {
  switch (s.kind) {
    case StepKind::kSwap: {
      // The upper line first, as the sentence names them.
      const int32_t a = std::min(s.first, s.second), b = std::max(s.first, s.second);
      return {LineName(s.columns, a, false) + " <-> " + LineName(s.columns, b, false),
              LineName(s.columns, a, true) + " \\leftrightarrow " + LineName(s.columns, b, true)};
    }
    case StepKind::kScale:
      return Scale(log, s);
    case StepKind::kAdd:
      return Add(log, s);
    case StepKind::kPivot:
    default: {
      const ColumnName none;
      // A negative index turns into a huge size_t and fails the bound, so it gets the default name
      // just as one past the end does.
      const ColumnName& in = size_t(s.first) < log.names.size() ? log.names[size_t(s.first)] : none;
      const ColumnName& out =
          size_t(s.leaving) < log.names.size() ? log.names[size_t(s.leaving)] : none;
      return {VariableName(in, false) + " / " + VariableName(out, false),
              VariableName(in, true) + " \\uparrow,\\ " + VariableName(out, true) + " \\downarrow"};
    }
  }
}

std::string VariableName(const ColumnName& name, bool latex) {
  // Indexed by the role's numeric value, so the letters must stay in the order of the role
  // enumerators, and a new role needs a letter here.
  static const char kLetters[] = {'x', 's', 'e', 'a'};
  const std::string number = std::to_string(name.line + 1);
  return std::string(1, kLetters[int(name.role)]) + (latex ? "_{" + number + "}" : number);
}

namespace {

// The accented letters of CP1252 that LaTeX text spells with an accent command.
struct LatexAccent {
  unsigned char code;
  const char* accent;
  char base;
};
constexpr LatexAccent kLatexAccents[] = {
    {0xE1, "\\'", 'a'},  {0xE0, "\\`", 'a'}, {0xE2, "\\^", 'a'}, {0xE3, "\\~", 'a'},
    {0xE9, "\\'", 'e'},  {0xEA, "\\^", 'e'}, {0xED, "\\'", 'i'}, {0xF3, "\\'", 'o'},
    {0xF4, "\\^", 'o'},  {0xF5, "\\~", 'o'}, {0xFA, "\\'", 'u'}, {0xFC, "\\\"", 'u'},
    {0xE7, "\\c ", 'c'}, {0xC1, "\\'", 'A'}, {0xC9, "\\'", 'E'}, {0xC7, "\\c ", 'C'},
    {0xD3, "\\'", 'O'},
};

// "{\'a}" for an accented letter (an accented i on the dotless one), else empty.
std::string AccentedLetter(unsigned char c) {
  for (const LatexAccent& a : kLatexAccents) {
    if (a.code != c) continue;
    // The braces keep the accent command apart from the letters that follow it in the word.
    return std::string("{") + a.accent +
           (a.base == 'i' ? std::string("\\i") : std::string(1, a.base)) + "}";
  }
  return {};
}

// The LaTeX text of one byte: an accented letter, an escaped special character, the times sign
// in maths, '?' for any other byte above ASCII.
std::string LatexChar(unsigned char c) {
  // Accented letters must be tried before the '?' fallback, which would otherwise take them, as
  // their codes are above ASCII too.
  if (std::string letter = AccentedLetter(c); !letter.empty()) return letter;
  if (c == '&' || c == '%' || c == '$' || c == '#' || c == '_' || c == '{' || c == '}')
    return std::string("\\") + char(c);
  // The empty braces end the command name; without them LaTeX would swallow a space that follows
  // it.
  if (c == '~') return "\\textasciitilde{}";
  if (c == '^') return "\\textasciicircum{}";
  if (c == '\\') return "\\textbackslash{}";
  if (c == '<') return "\\textless{}";
  if (c == '>') return "\\textgreater{}";
  if (c == 0xD7) return "$\\times$";
  if (c >= 0x80) return "?";
  return std::string(1, char(c));
}

}  // namespace

std::string LatexText(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // The arrows of the plain notation.
    if (text.compare(i, 3, "<->") == 0) {
      out += "$\\leftrightarrow$";
      i += 2;
    } else if (text.compare(i, 2, "<-") == 0) {
      out += "$\\leftarrow$";
      i += 1;
    } else {
      out += LatexChar(static_cast<unsigned char>(text[i]));
    }
  }
  return out;
}

}  // namespace tabulo
