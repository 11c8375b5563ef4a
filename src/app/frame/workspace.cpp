/*
 * Stores documents in one flat array, with the slot index computed from kind and letter.
 */
#include "app/frame/workspace.h"

#include <cassert>

namespace tabulo {

MatrixDocument* Workspace::At(MatKind kind, int letter) const {
  if (letter < 1 || letter > kLetters) return nullptr;
  return slots_[Slot(kind, letter)].get();
}

void Workspace::Put(MatKind kind, int letter, std::unique_ptr<MatrixDocument> document) {
  assert(letter >= 1 && letter <= kLetters);
  slots_[Slot(kind, letter)] = std::move(document);
}

int Workspace::FindFreeLetter(MatKind kind) const {
  for (int letter = 1; letter <= kLetters; ++letter)
    if (!At(kind, letter)) return letter;
  // Reached only when every letter of the kind holds a document, so At cannot return null here.
  for (int letter = 1; letter <= kLetters; ++letter)
    if (At(kind, letter)->hidden) return letter;
  return 0;
}

}  // namespace tabulo
