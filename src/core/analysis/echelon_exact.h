#pragma once
#include "core/analysis/echelon.h"
#include "core/analysis/step_log.h"

// The echelon stepper of integer mode: the same steps in the same order as the real stepper, on
// exact fractions, so that a pivot is a non-zero entry and every cancelled entry is exactly 0.
namespace tabulo {

// One click on an integer matrix (request.matrix of kind mkInteger; the watcher is not used).
// The display is an integer matrix (numerators over one common denominator) whose entries are
// meant to be shown as reduced fractions. With log non-null it receives the steps taken.
// kMatrixNotFound for a missing or non-integer matrix, kNoText111 while editing, kNoMemory.
EchelonResult ExactEchelonStep(const EchelonRequest& request, StepLog* log);

}  // namespace tabulo
