#pragma once
#include "core/status.h"

// The message-table entries of the polynomial's picture and of the picture windows' commands,
// and the status of a matrix that has no such picture (shown as its entry, 400 + the status).
namespace tabulo::picture_msg {

// "a figura do polinômio é para matrizes ..."
inline constexpr Status kNotSquareReal = Status::FromCode(2700);
inline constexpr int kDegree = 3102;
inline constexpr int kRealRoots = 3103;
inline constexpr int kNoRealRoot = 3104;
inline constexpr int kMultiplicity = 3105;
inline constexpr int kGraph = 3106;
inline constexpr int kValuesFrom = 3107;
inline constexpr int kUpTo = 3108;
inline constexpr int kSamples = 3109;
inline constexpr int kPlaneFrom = 3110;
inline constexpr int kImaginaryFrom = 3111;
inline constexpr int kPlaneRoots = 3112;
inline constexpr int kCaption = 3113;
inline constexpr int kPrint = 3114;
inline constexpr int kSaveFilter = 3115;
inline constexpr int kGraphTitle = 3116;
inline constexpr int kPlaneTitle = 3117;

}  // namespace tabulo::picture_msg
