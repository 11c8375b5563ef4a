#pragma once
#include "core/analysis/simplex_tableau.h"
#include "core/analysis/step_log.h"

// The worked-solution log of the simplex stepper: the tableau as the display shows it (the
// constraint rows and the cost row, every used column), one step per pivot.
namespace tabulo {

// Starts the log from a freshly built tableau: the first tableau and the name of each column.
void StartSimplexLog(StepLog& log, const LpTableau& tab);
// Logs the pivot on (r, e) just taken; leaving is the column that was basic in row r.
void LogSimplexPivot(StepLog& log, const LpTableau& tab, int32_t r, int32_t e, int32_t leaving,
                     Real pivot, Real rhs);

}  // namespace tabulo
