#pragma once
#include "core/status.h"

// The message-table entries of the geometry texts, and the status of a matrix that has no
// picture (shown as its entry, 400 + the status).
namespace tabulo::geometry_msg {

// "a geometria é para matrizes 2 x 2 e 3 x 3 ..."
inline constexpr Status kNotSmallSquare = Status::FromCode(2500);
inline constexpr int kArea = 2901;
inline constexpr int kVolume = 2902;
inline constexpr int kOrientationKept = 2903;
inline constexpr int kOrientationReversed = 2904;
inline constexpr int kPlaneOntoLine = 2905;
inline constexpr int kPlaneOntoOrigin = 2906;
inline constexpr int kSpaceOntoPlane = 2907;
inline constexpr int kSpaceOntoLine = 2908;
inline constexpr int kSpaceOntoOrigin = 2909;
inline constexpr int kDirections = 2910;
inline constexpr int kNoRealDirection = 2911;
inline constexpr int kEveryDirection = 2912;
inline constexpr int kEigenvalue = 2913;
inline constexpr int kPlanes = 2914;
inline constexpr int kEigenspacePlane = 2915;
inline constexpr int kRotationPlane = 2916;
inline constexpr int kBasisImages = 2917;
inline constexpr int kCaption = 2918;
inline constexpr int kSavePicture = 2919;

}  // namespace tabulo::geometry_msg
