#pragma once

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

}  // namespace tabulo::decomposition_msg
