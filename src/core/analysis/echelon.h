#pragma once
#include <cstdint>
#include <string>

#include "core/matrix/matrix.h"
#include "core/numbers/poller.h"

// The echelon stepper: row reduction to reduced row echelon form, shown one step at a time.
// Every click replays the reduction of a fresh copy from the start up to a step budget, so the
// stepper keeps no state between clicks.
namespace tabulo {

// The budget of "final": the whole reduction.
inline constexpr int32_t kEchelonToEnd = 2147483646;

// The notes text of a stored echelon display, and the title's suffix.
inline constexpr const char kEchelonNotes[] = "forma escada";

// Reduces the rows x cols array `work` in place by at most `budget` steps, pivoting on the first
// row whose entry passes the zero floor max(t, ZeroFloor(min(rows, cols), ColumnScale of the
// column as handed in)): the order a student works in, with the solver's zero rule. A step is
// showing a pivot, the swap that brings it up, the division of its row, or the elimination of one
// other row (even a row that is already zero); a column without a pivot costs nothing. pivotRow,
// pivotCol: the cell to highlight afterwards, none when either is -1 (they start as rows, -1). With
// a large enough budget the result is the reduced row echelon form: each pivot exactly 1 and the
// rest of its column exactly 0.
void EchelonSteps(TCplx* work, int32_t rows, int32_t cols, int32_t budget, Real t,
                  int32_t& pivotRow, int32_t& pivotCol);

struct EchelonRequest {
  const TMatData* matrix = nullptr;  // the letter's matrix among the mode's real or complex ones
  char letter = 'M';
  bool editing = false;  // an entry of that matrix's window is being edited
  int decimals = 3;      // the decimals its window shows, for the pivot tolerance
  int32_t budget = kEchelonToEnd;
  class EchelonWatcher* watcher = nullptr;  // told about each step, for a worked solution
  Poller* poller = nullptr;                 // may stop a long run; sees its progress
};

// What the echelon display then shows: the reduced copy, the title "M --> forma escada" and the
// highlighted cell (none when either index is -1).
struct EchelonResult {
  Status status = kOk;
  TMatData display;
  std::string title;
  int32_t highlightRow = -1;
  int32_t highlightCol = -1;
  bool finished = false;  // the reduction has ended within the budget
};

// One click of the stepper. kMatrixNotFound when the letter holds no real or complex matrix (an
// integer matrix is refused the same way: the stepper has no integer form), kNoText111 while its
// window edits an entry, kStopped when the request's poller stopped it, kNoMemory; none of them
// is shown, and the display is then left as it was.
EchelonResult EchelonStep(const EchelonRequest& request);

// Told about each step of EchelonStepsWatched that changes the array, right after it, for the
// log of a worked solution. Scaled comes before the row is divided (the pivot still in work);
// Eliminated after `treated` rows (0, 1, ... other than pivotRow) lost their entry in column
// col, each by its own factor, which was its entry there.
class EchelonWatcher {
 public:
  virtual ~EchelonWatcher() = default;
  virtual void Swapped(int32_t from, int32_t to, int32_t col, const TCplx* work) = 0;
  virtual void Scaling(int32_t row, int32_t col, const TCplx* work) = 0;
  virtual void Scaled(int32_t row, int32_t col, const TCplx* work) = 0;
  virtual void Eliminated(int32_t col, int32_t pivotRow, int32_t treated, const TCplx* work) = 0;
};

// EchelonSteps telling a watcher (null: none) about each step, and asking the poller (null:
// none) after each one. Sets out's highlighted cell, and out.finished when the reduction has
// ended (every row or every column treated). kOk, or kStopped with work partly reduced.
Status EchelonStepsWatched(TCplx* work, int32_t rows, int32_t cols, int32_t budget, Real t,
                           EchelonWatcher* watcher, Poller* poller, EchelonResult& out);

}  // namespace tabulo
