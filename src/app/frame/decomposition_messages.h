#pragma once
#include "core/status.h"

// The message-table entries of the decompositions' reports and notes.
namespace tabulo::decomposition_msg {

inline constexpr int kLuTitle = 2800;
inline constexpr int kRank = 2801;
inline constexpr int kExchanges = 2802;
inline constexpr int kQrTitle = 2803;
inline constexpr int kQrInteger = 2804;
inline constexpr int kQrReal = 2805;
inline constexpr int kQrComplex = 2806;
inline constexpr int kLsqTitle = 2807;
inline constexpr int kResidualNorm = 2808;
inline constexpr int kResidualSquare = 2809;
inline constexpr int kMinimumNorm = 2810;
inline constexpr int kRowSpace = 2811;
inline constexpr int kColumnSpace = 2812;
inline constexpr int kNullSpace = 2813;
inline constexpr int kLeftNullSpace = 2814;
inline constexpr int kRankNullity = 2815;
inline constexpr int kEmptyBasis = 2816;
inline constexpr int kNotesP = 2817;
inline constexpr int kNotesL = 2818;
inline constexpr int kNotesU = 2819;
inline constexpr int kNotesQ = 2820;
inline constexpr int kNotesR = 2821;
inline constexpr int kNotesLsq = 2822;
inline constexpr int kNotesRow = 2823;
inline constexpr int kNotesColumn = 2824;
inline constexpr int kNotesNull = 2825;
inline constexpr int kNotesLeftNull = 2826;
inline constexpr int kStoredIn = 2827;
inline constexpr int kEigenTitle = 2828;
inline constexpr int kEigenvalue = 2829;
inline constexpr int kAlgebraic = 2830;
inline constexpr int kGeometric = 2831;
inline constexpr int kIrrational = 2832;
inline constexpr int kComplexValue = 2833;
inline constexpr int kNotesEigen = 2834;
inline constexpr int kUnconfirmed = 2835;
inline constexpr int kNotDiagonalizable = 2836;
inline constexpr int kForEigenvalue = 2837;
inline constexpr int kDiagonalizable = 2838;
inline constexpr int kNotesDiagonalP = 2839;
inline constexpr int kNotesDiagonalD = 2840;
inline constexpr int kNoVectorsHere = 2841;
// Shown as entry 2842, "letra de A a Z esperada".
inline constexpr Status kLetterExpected = Status::FromCode(2442);
inline constexpr int kTitles = 2843;  // 2843 to 2848, in DecompositionKind's order
inline constexpr int kPromptMatrix = 2849;
inline constexpr int kPromptVectors = 2850;
inline constexpr int kPromptRow = 2851;
inline constexpr int kPromptColumn = 2852;
inline constexpr int kPromptNull = 2853;
inline constexpr int kPromptLeft = 2854;

}  // namespace tabulo::decomposition_msg
