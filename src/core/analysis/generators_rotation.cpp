// Real rotations in the plane and about an axis in space.
#include <cmath>
#include <new>

#include "core/analysis/generators.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

// Only the first 29 characters of a field are parsed; the rest is ignored.
constexpr size_t kFieldLength = 29;

// Degrees to radians with pi and 1/180 as double constants, the precision the angle fields
// have always been converted with.
Real Radians(std::string_view degrees) {
  constexpr double kPiDouble = 3.14159265358979323846;
  constexpr double kOneOver180 = 1.0 / 180.0;
  // Because pi and 1/180 carry double rounding, "180" gives a sine of the order of 1e-16 rather
  // than 0, and nothing here rounds it away.
  return ParseReal(degrees.substr(0, kFieldLength)) * Real(kPiDouble) * Real(kOneOver180);
}

// values must hold n * n reals in row-major order.
GeneratorResult RealResult(int32_t n, const Real* values, const char* notes) {
  GeneratorResult out;
  try {
    out.status = MakeMatrix(out.matrix, mkReal, n, n);
    if (out.status != kOk) return out;
    for (int32_t i = 0; i < n * n; ++i) out.matrix.entries[size_t(i)].re = values[i];
    out.notes = notes;
  } catch (const std::bad_alloc&) {
    // Replaces the whole result, so a half-filled matrix never leaves with the error status.
    out = GeneratorResult{kNoMemory, {}, {}};
  }
  return out;
}

}  // namespace

GeneratorResult Rotation2D(std::string_view degrees) {
  Real t = Radians(degrees);
  Real c = std::cos(t), s = std::sin(t);
  // Acts on column vectors: 90 degrees sends (1, 0) to (0, 1).
  const Real values[] = {c, -s, s, c};
  return RealResult(2, values, "rota\xe7\xe3o 2D");
}

GeneratorResult Rotation3D(const Rotation3DRequest& q) {
  Real x, y, z;
  if (q.axisFromLetter) {
    if (!q.axis) return GeneratorResult{kMatrixNotFound, {}, {}};
    // Any shape with three or more entries will do; only the first three are read, as x, y, z.
    if (q.axis->count() < 3 || q.axis->entries.size() < 3) {
      return GeneratorResult{kInconsistent, {}, {}};
    }
    x = q.axis->entries[0].re, y = q.axis->entries[1].re, z = q.axis->entries[2].re;
  } else {
    x = ParseReal(q.x.substr(0, kFieldLength));
    y = ParseReal(q.y.substr(0, kFieldLength));
    z = ParseReal(q.z.substr(0, kFieldLength));
  }
  Real n = x * x + y * y + z * z;
  // n is the squared length, tested before the division below.
  if (n < ZeroTol) return GeneratorResult{kDivisionByZero, {}, {}};
  Real length = std::sqrt(n);
  x /= length, y /= length, z /= length;
  Real t = Radians(q.degrees);
  Real c = std::cos(t), s = std::sin(t), d = 1 - c;
  // Rodrigues' formula, which needs the unit axis made above. Axis (0, 0, 5) becomes (0, 0, 1) and
  // gives the plane rotation in the upper left block, with 1 in the last corner.
  const Real values[] = {
      (1 - x * x) * c + x * x, x * y * d - z * s,       x * z * d + y * s,
      x * y * d + z * s,       (1 - y * y) * c + y * y, y * z * d - x * s,
      x * z * d - y * s,       y * z * d + x * s,       (1 - z * z) * c + z * z,
  };
  return RealResult(3, values, "rota\xe7\xe3o 3D");
}

}  // namespace tabulo
