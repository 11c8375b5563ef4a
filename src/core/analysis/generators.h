#pragma once
#include <string>
#include <string_view>

#include "core/matrix/calc/calc_eval.h"
#include "core/matrix/matrix.h"
#include "core/numbers/poller.h"

// The matrix generators: new matrices (zeros, random, diagonal, probability rows or columns),
// rotations, projections and reflections, random unimodular matrices and the copy of a column.
// Each takes the raw texts of its dialog fields and the matrices of the letters it reads (null
// when a letter holds no matrix) and hands back what the frame stores. Texts are cut to the
// length their dialog reads before use; integers are read as the run-time's atoi reads them,
// reals with ParseReal.
namespace tabulo {

// On kOk: the matrix to store under the chosen letter and the notes text of the window that then
// holds the letter. On any other status the matrix is empty and nothing is to be stored or
// labelled (kStopped, a long exact product stopped from the keyboard, is not shown).
struct GeneratorResult {
  Status status = kOk;
  TMatData matrix;
  std::string notes;
};

// The choices of the new-matrix dialog, in the order of its radio buttons.
enum NewMatrixChoice : int {
  kNewZeros = 0,
  kNewRandom = 1,
  kNewDiagonal = 2,
  kNewProbabilityRows = 3,
  kNewProbabilityColumns = 4,
};

struct NewMatrixRequest {
  int choice = kNewZeros;
  std::string_view rows = "3";
  std::string_view cols = "3";
  std::string_view low = "0.0";
  std::string_view high = "1.0";
  std::string_view diagonal = "1.0";
};

// A new real (kind mkReal) or complex (mkComplex) matrix; mkInteger is CreateIntegerMatrix. Checks,
// each later one overwriting the status of an earlier one that failed: the diagonal text's own
// status (EvalDialogScalar over `lookup`; diagonal only), kInconsistent for high < low (random
// only), kOutOfRange for rows or columns below 1 or more than kMaxEntries entries (a diagonal
// matrix is rows x rows, and that square must fit too); then kNoMemory.
GeneratorResult CreateMatrix(MatKind kind, const NewMatrixRequest& request,
                             const CalcLookup& lookup);

// A new integer matrix with denominator 1, with the checks of CreateMatrix (the diagonal text is
// an exact integer: kIntegerExpected when it has none). Random numerators are low + (a random
// 31-bit value mod (high - low + 1)). Probability rows (columns) are random compositions of
// D = (15 + k) * cols (* rows), k uniform in 0 ... 11, into non-negative parts, every
// composition of D equally likely; the matrix's denominator is D, so each row (column) sums to 1.
GeneratorResult CreateIntegerMatrix(const NewMatrixRequest& request);

// The notes text of a new matrix: "zeros", "aleatória (low,high)" with the texts as typed,
// "diagonal", "probabilidade em linhas", "probabilidade em colunas".
std::string NewMatrixNotes(const NewMatrixRequest& request);

// The real 2 x 2 rotation by the angle in degrees. Always kOk, or kNoMemory.
GeneratorResult Rotation2D(std::string_view degrees);

struct Rotation3DRequest {
  bool axisFromLetter = false;     // false: the axis is read from x, y and z
  const TMatData* axis = nullptr;  // the axis letter's real matrix, when axisFromLetter
  std::string_view x = "2.0";
  std::string_view y = "1.0";
  std::string_view z = "2.0";
  std::string_view degrees = "60.0";
};

// The real 3 x 3 rotation about the axis by the angle, right-handed. kMatrixNotFound for a
// missing axis matrix, kInconsistent for one of fewer than three entries, kDivisionByZero for an
// axis whose squared length is below ZeroTol, kNoMemory.
GeneratorResult Rotation3D(const Rotation3DRequest& request);

struct PythagoreanRequest {
  bool axisFromLetter = false;
  const TMatData* axis = nullptr;  // integer matrix: its first three numerators
  bool angleFromLetter = false;
  const TMatData* angle = nullptr;  // integer matrix: its first two numerators
  std::string_view x = "3";
  std::string_view y = "6";
  std::string_view z = "-2";
  std::string_view a = "4";  // r cos t
  std::string_view b = "3";  // r sin t
  Poller* poller = nullptr;
};

// The exact 3 x 3 rotation about the integer axis (x, y, z) by the angle whose cosine and sine
// are a / r and b / r, over the denominator N r (N = x^2 + y^2 + z^2), not reduced. The axis is
// checked first, then the angle pair: a text's BigFromText status, kMatrixNotFound for a missing
// matrix, kInconsistent for too few numerators; then kDivisionByZero when N or a^2 + b^2 is 0,
// kPythagorean when either is not a perfect square; kNoMemory, kStopped.
GeneratorResult PythagoreanRotation(const PythagoreanRequest& request);

// I - v v' / (v' v) (projection onto the hyperplane perpendicular to v) or I - 2 v v' / (v' v)
// (reflection in it), n x n for the real row or column v of n >= 2 entries. kMatrixNotFound for
// a missing v, kInconsistent when v is not such a vector, kDivisionByZero when abs(re) +
// abs(im) of v' v is below ZeroTol, kNoMemory (also when n x n passes kMaxEntries).
GeneratorResult ProjectReflect(const TMatData* axis, bool projection);

// The same for an integer vector, on its numerators (its denominator is ignored): numerators
// s I - v v' (or s I - 2 v v') over s = v' v, not reduced. kDivisionByZero when s = 0; the
// other statuses as ProjectReflect, and kStopped.
GeneratorResult ProjectReflectInteger(const TMatData* axis, bool projection, Poller* poller);

// A random n x n integer matrix of determinant 1 without zero entries, made from the identity
// by adding or subtracting random rows to others. kOutOfRange unless 2 <= n <= 20.
GeneratorResult RandomUnimodular(std::string_view rows);

// Column k (counted from 1) of the source, rows x 1, of the source's kind (an integer source
// keeps its denominator). kMatrixNotFound for a missing source, kNothingToShow when k passes
// its columns, kOutOfRange when k < 1, kNoMemory. Notes "coluna #" and the column text.
GeneratorResult CopyColumn(const TMatData* source, std::string_view column);

}  // namespace tabulo
