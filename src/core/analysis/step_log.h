#pragma once
#include <cstdint>
#include <vector>

#include "core/analysis/echelon.h"
#include "core/matrix/matrix.h"

// The record of a worked solution: the starting matrix and every step that changed it, each with
// the matrix it left. The echelon stepper, the row and column operations and the simplex stepper
// fill one; the text window, the LaTeX and the Markdown documents are all written from it.
namespace tabulo {

enum class StepKind : int32_t {
  kSwap,   // lines first and second exchanged
  kScale,  // line first multiplied by number 0
  kAdd,    // line second += number 0 * line first
  kPivot,  // simplex: pivot on (row, col) of the tableau before; number 0 the pivot, 1 the rhs
};

struct WorkedStep {
  StepKind kind = StepKind::kSwap;
  bool columns = false;  // the lines are columns (row and column operations only)
  int32_t first = 0;
  int32_t second = 0;
  // The entry the step is about, counted from 0: the pivot it brings up or divides by, the entry
  // it cancels, the simplex pivot; -1 when the step is the user's own.
  int32_t row = -1;
  int32_t col = -1;
  // A 1 x 2 matrix of the log's kind: the factor, then the pivot that a swap brings up (or the
  // simplex right-hand side).
  TMatData numbers;
  int32_t leaving = -1;  // simplex: the column that leaves the basis
  TMatData after;        // the matrix as the step left it
};

// What the last matrix says, for the closing lines.
enum class StepEnd : int32_t {
  kOpen,       // the budget ran out, or the operations go on
  kReduced,    // reduced row echelon form
  kInverse,    // [A | I] reduced with A to I: the right half is the inverse
  kSingular,   // [A | I] or [M | B] reduced without reaching I on the left
  kSolution,   // [M | B] reduced with M to I: the right part is the solution
  kOptimal,    // simplex: no positive reduced cost left
  kUnbounded,  // simplex: no row limits the entering column `unboundedColumn`
};

// What a simplex column is: a decision variable, or the slack, surplus or artificial variable of
// constraint `line`.
enum class ColumnRole : int32_t { kDecision, kSlack, kSurplus, kArtificial };
struct ColumnName {
  ColumnRole role = ColumnRole::kDecision;
  int32_t line = 0;  // the variable's index, or the constraint's, from 0
};

// The entries all the matrices of one log may hold together.
inline constexpr int64_t kMaxLogEntries = 1000000;

struct StepLog {
  TMatData start;
  char letter = 'M';  // the source letter, and the right-hand side's for [M | B]
  char rightLetter = 0;
  int32_t bar = -1;  // the matrices are [A | B] with a bar before this column; -1 none
  int decimals = 3;  // the decimals real numbers are written with
  std::vector<WorkedStep> steps;
  StepEnd end = StepEnd::kOpen;
  // The determinant of the original (left, square) matrix read off the bookkeeping: a 1 x 1
  // matrix of the log's kind once the reduction has ended, else empty.
  TMatData determinant;
  std::vector<ColumnName> names;  // simplex: one per tableau column but the last
  int32_t unboundedColumn = -1;
  bool byHand = false;  // the row and column operations: the user's own steps
  // The entries the steps' matrices hold so far; past kMaxLogEntries a step keeps no matrix, so
  // that a large matrix stepped to the end cannot exhaust memory.
  int64_t storedEntries = 0;
  // Whether the next step may keep a matrix of `count` entries; counts them when it may.
  bool KeepMatrix(int64_t count) {
    if (storedEntries + count > kMaxLogEntries) return false;
    storedEntries += count;
    return true;
  }
  bool simplex() const { return !names.empty(); }
};

// False for a step that leaves the matrix as it was: a scaling by exactly 1, an addition of
// exactly 0 times a line (the stepper takes them all the same).
bool StepChangesMatrix(const WorkedStep& step);

// What the steps so far multiplied the determinant by: -1 per swap and each scaling's factor, as
// a 1 x 1 matrix of the log's kind; empty when no step changed it. May throw RationalFailure for
// exact numbers (see RationalGuard).
TMatData DeterminantFactor(const StepLog& log);

// A 1 x 2 real or complex number pair for WorkedStep::numbers.
TMatData NumberPair(MatKind kind, TCplx a, TCplx b);

// The log of the echelon stepper on the real or complex array handed to EchelonStepsWatched:
// construct it with the starting matrix (the same values), then read log() after the run.
class EchelonLogWatcher final : public EchelonWatcher {
 public:
  EchelonLogWatcher(StepLog& log, const TMatData& start);
  void Swapped(int32_t from, int32_t to, int32_t col, const TCplx* work) override;
  void Scaling(int32_t row, int32_t col, const TCplx* work) override;
  void Scaled(int32_t row, int32_t col, const TCplx* work) override;
  void Eliminated(int32_t col, int32_t pivotRow, int32_t treated, const TCplx* work) override;
  // Sets the end and the determinant once the stepper stopped with pivotRow -1 (finished).
  void Finish(bool finished);

 private:
  void Push(WorkedStep step);
  StepLog& log_;
  TMatData current_;
  TCplx pivotProduct_ = CplxOne;  // the pivots divided by, and -1 per swap
  std::vector<int32_t> pivotColumns_;
};

// Sets log.end for a finished echelon reduction from its pivot columns and, when the left part
// (all of it without a bar) is square, the determinant: `product` (1 x 1, the pivots divided by
// and -1 per swap) at full rank, else 0 of the same kind.
void FinishEchelonLog(StepLog& log, const std::vector<int32_t>& pivotColumns, TMatData determinant);

}  // namespace tabulo
