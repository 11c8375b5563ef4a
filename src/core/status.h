#pragma once
#include <iosfwd>

// Status codes shared by the whole engine. 0 is success, -1 a long computation stopped from the
// keyboard (never shown), and a positive status n is shown to the user as message 400 + n of the
// message table. Names follow the message each code shows.
//
// Status is a small class rather than an int or an enum class: it neither converts to nor is
// made from an int without a named call, so a count, an index or a message number cannot pass
// for one, while the engine's idiom `if (Status s = Step()) return s;` still reads as it always
// did: the explicit conversion to bool means "not kOk". The code comes out through code() and a
// status is made from one through FromCode() only where a code leaves the type or comes back:
// the message table's numbering (ErrorEntry), answers that mix a status with other values (a
// linear program's run, AskNumber), texts that record a status, and the constants below.
namespace tabulo {

class Status {
 public:
  // kOk.
  constexpr Status() = default;
  // The status a stored or external code stands for.
  static constexpr Status FromCode(int code) { return Status(code); }
  // The stored or external form; the message table shows code n > 0 as its entry 400 + n.
  constexpr int code() const { return code_; }

  // A status the user is told about: every failure except a stop from the keyboard.
  constexpr bool shown() const { return code_ > 0; }
  // Not kOk: a failure or a stop.
  constexpr explicit operator bool() const { return code_ != 0; }

  friend constexpr bool operator==(Status, Status) = default;

 private:
  constexpr explicit Status(int code) : code_(code) {}
  int code_ = 0;
};

// How a failed test shows a status; the tests' support code defines it.
void PrintTo(Status status, std::ostream* os);

inline constexpr Status kStopped = Status::FromCode(-1);
inline constexpr Status kOk = Status::FromCode(0);
inline constexpr Status kNotUnderstood = Status::FromCode(1);   // "não foi possível compreender"
inline constexpr Status kNotFound = Status::FromCode(2);        // "não foi possível encontrar"
inline constexpr Status kNoMemory = Status::FromCode(3);        // "memória lenta...problema!"
inline constexpr Status kNoRoom = Status::FromCode(4);          // "mais nenhum espaço"
inline constexpr Status kInconsistent = Status::FromCode(6);    // "dado inconsistente"
inline constexpr Status kNothingToDo = Status::FromCode(9);     // "nada a fazer"
inline constexpr Status kNothingToShow = Status::FromCode(10);  // "nada a mostrar"
inline constexpr Status kCannotOpen = Status::FromCode(11);  // "não foi possível abrir arquivo"
inline constexpr Status kCannotSave = Status::FromCode(12);  // "não foi possível salvar arquivo"
inline constexpr Status kDivisionByZero = Status::FromCode(14);  // "valor positivo ?"
inline constexpr Status kOutOfRange = Status::FromCode(17);      // "fora dos limites "
inline constexpr Status errRange = Status::FromCode(20);         // "muito grande"
inline constexpr Status kAtLeastOne = Status::FromCode(25);      // "precisa pelo menos um"
inline constexpr Status kCannotCompute = Status::FromCode(101);  // "não pode calcular"
inline constexpr Status kNotAMatrix = Status::FromCode(102);     // "não é uma matriz"
inline constexpr Status kIncompatible = Status::FromCode(103);   // "imcompatível"
inline constexpr Status kNonNegative = Status::FromCode(104);    // "esperados dados não negativos"
inline constexpr Status kNotAColumn = Status::FromCode(105);     // "não é um vetor coluna"
inline constexpr Status kTooManyColumns = Status::FromCode(106);   // "muitas colunas"
inline constexpr Status kNoFeasible = Status::FromCode(107);       // "não há vetores prováveis"
inline constexpr Status kMatrixNotFound = Status::FromCode(108);   // "matriz não encontrada"
inline constexpr Status kIntegerExpected = Status::FromCode(109);  // "esperado um inteiro"
inline constexpr Status kPythagorean = Status::FromCode(110);      // "dados Pitagoreanos esperados"
inline constexpr Status kNoText111 = Status::FromCode(111);        // shown as an empty box

}  // namespace tabulo
