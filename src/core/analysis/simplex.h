#pragma once
#include <cstdint>
#include <string>

#include "core/matrix/matrix.h"
#include "core/numbers/poller.h"

// Linear programming: maximise f x subject to b x <= c, or minimise it subject to b x >= c,
// with x >= 0, by the big-M simplex method. Every call rebuilds the tableau from f, b and c and
// replays up to `budget` steps; nothing is kept between calls.
namespace tabulo {

// The budget of "run to the end".
inline constexpr int64_t kLpRunToEnd = 2147483646;

// The notes text of a matrix stored from the display.
inline constexpr const char* kLpDisplayNotes = "dados de prog linear";

struct LpRequest {
  const TMatData* f = nullptr;  // objective: first row used; null when the letter is empty
  const TMatData* b = nullptr;  // constraint matrix, m x n
  const TMatData* c = nullptr;  // right-hand sides, m x 1
  char fLetter = 'F';
  char bLetter = 'M';
  char cLetter = 'B';
  bool maximise = true;
  bool editing = false;  // an entry of f, b or c is being edited in its window
  int64_t budget = kLpRunToEnd;
  // Asked between pivots; a stop ends the run as if the budget had run out (null: never).
  Poller* poller = nullptr;
  // Receives the first tableau and every pivot taken, for a worked solution (null: none).
  struct StepLog* log = nullptr;
};

// What the display shows after a run. `code` is what the run answers: -1 when it reached its
// end, 0 when the budget ran out first, or the code of an error (above 0). `error` is the message
// to show (0 for none); it equals `code` for the input errors, and is 107 after a finished run
// whose solution breaks a constraint. `show` tells whether the display takes `display`,
// `title` and the highlighted cell; after any error the display keeps its old contents.
struct LpResult {
  int code = 0;
  Status error = kOk;
  bool show = false;
  TMatData display;  // the n x k solutions, or the (m + 1) x L tableau while stepping
  std::string title;
  int32_t highlightRow = -1;
  int32_t highlightCol = -1;
  bool unbounded = false;  // the run ended at a column without a positive constraint entry
  Real value = 0;          // f x of the first solution, after a finished run
};

// Runs the simplex method. Checks, in order: a missing matrix (108), an open edit (111), sizes
// that do not fit b (103), c with two or more columns (105); the tableau failing to allocate
// gives 4 and any other memory exhaustion 3. Each pivot takes two steps, the first only
// choosing (and highlighting) it. An unbounded column ends the run with code -1: the display
// shows the tableau with that column's cost entry highlighted and `unbounded` set.
LpResult LinearProgram(const LpRequest& request);

// The display titles: "F*X = 12.000000 [ maximizar; M*X <= B ]" after a finished run and
// "maximizar F*X [ M*X <= B ]" while stepping.
std::string LpFinishedTitle(const LpRequest& request, Real value);
std::string LpSteppingTitle(const LpRequest& request);

}  // namespace tabulo
