#pragma once
#include <array>
#include <memory>

#include "app/document/matrix_document.h"

// The lettered workspace: 26 slots for each of the three modes. A slot is empty until the first
// matrix is stored under its letter and then keeps the same document for the whole run.
namespace tabulo {

inline constexpr int kLetters = 26;

// "A" for 1 ... "Z" for 26.
inline char LetterName(int letter) {
  return char('A' + letter - 1);
}

class Workspace {
 public:
  // The document of a letter (1..26) in the workspace of a kind, or null.
  MatrixDocument* At(MatKind kind, int letter) const;
  // Puts a new document into an empty slot.
  void Put(MatKind kind, int letter, std::unique_ptr<MatrixDocument> document);

  // The first letter without a document, else the first whose document is hidden, else 0.
  int FindFreeLetter(MatKind kind) const;

  // Calls f(document) for every document of a kind, A to Z.
  template <class F>
  void ForEach(MatKind kind, F&& f) const {
    for (int letter = 1; letter <= kLetters; ++letter)
      if (MatrixDocument* d = At(kind, letter)) f(*d);
  }

 private:
  static int Slot(MatKind kind, int letter) { return ModeOfKind(kind) * kLetters + letter - 1; }
  std::array<std::unique_ptr<MatrixDocument>, 3 * kLetters> slots_;
};

}  // namespace tabulo
