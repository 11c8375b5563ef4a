#pragma once

// Status codes shared by the whole engine. 0 is success, -1 a long computation stopped from the
// keyboard (never shown), and a positive status n is shown to the user as message 400 + n of the
// message table. Names follow the message each code shows.
namespace tabulo {

using Status = int;

inline constexpr Status kStopped = -1;
inline constexpr Status kOk = 0;
inline constexpr Status kNotUnderstood = 1;      // "não foi possível compreender"
inline constexpr Status kNotFound = 2;           // "não foi possível encontrar"
inline constexpr Status kNoMemory = 3;           // "memória lenta...problema!"
inline constexpr Status kNoRoom = 4;             // "mais nenhum espaço"
inline constexpr Status kInconsistent = 6;       // "dado inconsistente"
inline constexpr Status kNothingToDo = 9;        // "nada a fazer"
inline constexpr Status kNothingToShow = 10;     // "nada a mostrar"
inline constexpr Status kCannotOpen = 11;        // "não foi possível abrir arquivo"
inline constexpr Status kCannotSave = 12;        // "não foi possível salvar arquivo"
inline constexpr Status kDivisionByZero = 14;    // "valor positivo ?"
inline constexpr Status kOutOfRange = 17;        // "fora dos limites "
inline constexpr Status errRange = 20;           // "muito grande"
inline constexpr Status kCannotCompute = 101;    // "não pode calcular"
inline constexpr Status kNotAMatrix = 102;       // "não é uma matriz"
inline constexpr Status kIncompatible = 103;     // "imcompatível"
inline constexpr Status kNonNegative = 104;      // "esperados dados não negativos"
inline constexpr Status kNotAColumn = 105;       // "não é um vetor coluna"
inline constexpr Status kTooManyColumns = 106;   // "muitas colunas"
inline constexpr Status kNoFeasible = 107;       // "não há vetores prováveis"
inline constexpr Status kMatrixNotFound = 108;   // "matriz não encontrada"
inline constexpr Status kIntegerExpected = 109;  // "esperado um inteiro"
inline constexpr Status kPythagorean = 110;      // "dados Pitagoreanos esperados"
inline constexpr Status kNoText111 = 111;        // shown as an empty box

}  // namespace tabulo
