/*
 * Finds the kind from the first letter of a path's extension, once the length and the other two
 * letters have matched.
 */
#include "core/documents/file_kind.h"

namespace tabulo {
namespace {

char Capital(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

}  // namespace

bool MatrixKindOfPath(std::string_view path, MatKind& kind) {
  const size_t dot = path.rfind('.');
  // This length test makes the three reads below valid: "a.fma" has size 5 and its dot at 1, so 5
  // - 1 - 1 = 3.
  if (dot == std::string_view::npos || path.size() - dot - 1 != 3) return false;
  const char e[3] = {Capital(path[dot + 1]), Capital(path[dot + 2]), Capital(path[dot + 3])};
  if (e[1] != 'M' || e[2] != 'A') return false;
  switch (e[0]) {
    case 'F':
      kind = mkReal;
      return true;
    case 'C':
      kind = mkComplex;
      return true;
    case 'I':
      kind = mkInteger;
      return true;
  }
  return false;
}

}  // namespace tabulo
