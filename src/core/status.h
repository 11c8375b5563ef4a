#pragma once

// Status codes shared by the whole engine. 0 is success, -1 a long computation stopped from the
// keyboard (never shown), and a positive status n is shown to the user as message 400 + n of the
// message table. Names follow the message each code shows.
namespace tabulo {

using Status = int;

enum : Status {
  kStopped = -1,
  kOk = 0,
  kNotUnderstood = 1,      // "não foi possível compreender"
  kNotFound = 2,           // "não foi possível encontrar"
  kNoMemory = 3,           // "memória lenta...problema!"
  kNoRoom = 4,             // "mais nenhum espaço"
  kInconsistent = 6,       // "dado inconsistente"
  kNothingToDo = 9,        // "nada a fazer"
  kNothingToShow = 10,     // "nada a mostrar"
  kCannotOpen = 11,        // "não foi possível abrir arquivo"
  kCannotSave = 12,        // "não foi possível salvar arquivo"
  kDivisionByZero = 14,    // "valor positivo ?"
  kOutOfRange = 17,        // "fora dos limites "
  errRange = 20,           // "muito grande"
  kCannotCompute = 101,    // "não pode calcular"
  kNotAMatrix = 102,       // "não é uma matriz"
  kIncompatible = 103,     // "imcompatível"
  kNonNegative = 104,      // "esperados dados não negativos"
  kNotAColumn = 105,       // "não é um vetor coluna"
  kTooManyColumns = 106,   // "muitas colunas"
  kNoFeasible = 107,       // "não há vetores prováveis"
  kMatrixNotFound = 108,   // "matriz não encontrada"
  kIntegerExpected = 109,  // "esperado um inteiro"
  kPythagorean = 110,      // "dados Pitagoreanos esperados"
  kNoText111 = 111,        // shown as an empty box
};

}  // namespace tabulo
