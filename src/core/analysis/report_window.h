#pragma once
#include "core/numbers/cplx.h"
#include "core/numbers/poller.h"

namespace tabulo {

// The root tolerance every matrix window starts with.
inline constexpr Real kRootTol = 1e-7L;

// What the one-matrix report reads from, and leaves in, the window of the reported matrix: its
// number format, its Z value (each evaluation of a polynomial or of the Newton map stores its
// point there first, so a report leaves the last point evaluated), its root tolerance and the
// keyboard that may stop the long parts (null: never stopped).
struct ReportWindow {
  int decimals = 5;
  int width = 7;
  TCplx zValue = CplxZero;
  Real rootTol = kRootTol;
  Poller* poller = nullptr;
};

}  // namespace tabulo
