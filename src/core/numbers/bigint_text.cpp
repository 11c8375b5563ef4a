/*
 * Converts between decimal text and big integers held as base 10^4 cells, least significant first.
 * A cell is exactly four decimal digits, so both directions only cut or join groups of four and
 * need no arithmetic on the whole number. Reading groups digits from the right; writing prints its
 * first cell plain and pads each later one to four digits, since a cell of 7 below another must
 * read 0007.
 */
#include <new>
#include <string>
#include <string_view>

#include "core/numbers/bigint.h"
#include "core/numbers/bigint_internal.h"

namespace tabulo {

using namespace bigint_detail;

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Appends cell v as exactly four digits.
void AppendFour(std::string& text, int v) {
  char buf[4] = {char('0' + v / 1000), char('0' + v / 100 % 10), char('0' + v / 10 % 10),
                 char('0' + v % 10)};
  text.append(buf, 4);
}

// Appends v without leading zeros (0 as "0").
void AppendPlain(std::string& text, int v) {
  char buf[4];
  int n = 0;
  do {
    buf[n++] = char('0' + v % 10);
    v /= 10;
  } while (v > 0);
  while (n > 0) text.push_back(buf[--n]);
}

}  // namespace

// Each leading minus flips the sign, so "--5" is 5. Other non-digits are dropped: "12,345" reads
// as 12345.
Status BigFromText(std::string_view text, TBigInt& out) {
  size_t pos = 0;
  bool negative = false;
  while (pos < text.size() && text[pos] == '-') {
    negative = !negative;
    ++pos;
  }
  if (pos == text.size()) return kNotFound;
  while (pos < text.size() && text[pos] == '0') ++pos;
  if (pos == text.size()) {
    out.SetSmall(0);
    return kOk;
  }
  int64_t count = 0;
  for (size_t i = pos; i < text.size(); ++i) count += IsDigit(text[i]);
  if (count == 0) return kNotFound;
  try {
    // Rounded up for a partly filled top cell: five digits take (5 + 3) / 4 = 2 cells, 12345
    // becoming 2345 and 1.
    ResizeCells(out, (count + 3) / 4);
    // Cut from the right: cell i holds digits 4i ... 4i + 3 counted from the last one.
    Cell* cells = out.digits();
    int32_t cell = 0, place = 1, value = 0;
    for (size_t i = text.size(); i-- > pos;) {
      if (!IsDigit(text[i])) continue;
      value += (text[i] - '0') * place;
      place *= 10;
      if (place == kBase) {
        cells[cell++] = Cell(value);
        value = 0;
        place = 1;
      }
    }
    // With a digit count divisible by four, place is back at 1 and cell is already one past the
    // end, so nothing may be written.
    if (place != 1) cells[cell] = Cell(value);
    // Zeros that stood behind a dropped character are leading zeros too.
    out.Trim();
    out.set_negative(negative && !BigIsZero(out));
    return kOk;
  } catch (const std::bad_alloc&) {
    out.SetSmall(0);
    return kNoMemory;
  }
}

std::string BigToText(const TBigInt& x, int width, int lineLength, int32_t start, int32_t lowest,
                      int blanks) {
  std::string text(size_t(blanks > 0 ? blanks : 0), ' ');
  if (x.negative() && !BigIsZero(x) && start == x.top()) text.push_back('-');
  AppendPlain(text, x.cell(start));
  // Whole cells that still fit. Width 10 with a first cell of 1 gives (10 - 1) / 4 = 2 more.
  int64_t fit = (int64_t(width) - int64_t(text.size())) / 4;
  int64_t wanted = int64_t(start) - lowest;
  int64_t take = wanted < fit ? wanted : fit;
  if (take > 0) text.reserve(text.size() + size_t(take) * 4);
  for (int64_t k = 1; k <= take; ++k) AppendFour(text, x.cell(int32_t(start - k)));
  // Cells were left out, so dots replace the last three characters: "123456789" becomes
  // "123456...".
  if (lowest + fit < start) {
    if (text.size() < 3) return "...";
    text.replace(text.size() - 3, 3, "...");
    return text;
  }
  if (lineLength <= 0 || text.size() <= size_t(lineLength)) return text;
  std::string lines;
  size_t n = size_t(lineLength);
  lines.reserve(text.size() + text.size() / n * 2);
  for (size_t i = 0; i < text.size(); i += n) {
    if (i > 0) lines.append("\r\n");
    lines.append(text, i, n);
  }
  return lines;
}

std::string BigToString(const TBigInt& x) {
  std::string text;
  text.reserve(size_t(x.cells()) * 4 + 1);
  if (x.negative() && !BigIsZero(x)) text.push_back('-');
  AppendPlain(text, x.cell(x.top()));
  for (int32_t i = x.top() - 1; i >= 0; --i) AppendFour(text, x.cell(i));
  return text;
}

}  // namespace tabulo
