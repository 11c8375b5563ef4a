#pragma once
#include <cstdint>

#include "core/matrix/matrix.h"
#include "core/numbers/poller.h"

// The Solve command's computation: M X = B for lettered matrices of the active mode, giving the
// particular solution and, when the system has free variables, a basis of its kernel.
namespace tabulo {

inline constexpr const char kSolutionNotes[] = "solu\xe7\xe3o";
inline constexpr const char kKernelNotes[] =
    "base do n\xfa"
    "cleo";

struct SolveRequest {
  int mLetter = 'M' - 'A';  // letter indexes 0 to 25
  int bLetter = 'B' - 'A';
  int xLetter = 'X' - 'A';
  int kLetter = 'K' - 'A';
  bool zeros = false;           // the homogeneous system: B = 0
  const TMatData* m = nullptr;  // the letters' matrices in the active mode; null when none
  const TMatData* b = nullptr;
  int decimals = 3;          // what M's window shows: the pivot tolerance of real and complex mode
  Poller* poller = nullptr;  // polled by the elimination of every mode
};

// On kOk: store x (cols x 1) under the X letter with the notes kSolutionNotes; then, only when
// storeKernel, kernel (cols x (cols - rank)) under the K letter with kKernelNotes. On any other
// status nothing is stored or changed.
struct SolveResult {
  Status status = kOk;
  int32_t rank = 0;
  TMatData x;
  bool storeKernel = false;
  TMatData kernel;
};

// Real and complex mode, by SolveSystem with PivotTol(decimals). The checks, in order: M's
// letter equal to X's (kInconsistent); no M (kMatrixNotFound, replacing it); without the zeros
// flag, no B (kMatrixNotFound, replacing any status); then, when nothing failed yet and without
// the zeros flag, B's letter equal to M's or X's, or B not a rows x 1 column (kInconsistent).
// After solving: kInconsistent for an inconsistent system, and for a non-trivial kernel whose
// letter is X's or M's. kNoMemory, also for a kernel beyond what a matrix may hold.
SolveResult SolveRealComplex(const SolveRequest& request);

// Integer mode, by ExactSolve, with the same checks; kStopped when the exact work was stopped.
SolveResult SolveInteger(const SolveRequest& request);

}  // namespace tabulo
