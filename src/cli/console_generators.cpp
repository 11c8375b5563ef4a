/*
 * Turns the words of the matrix-making commands into calls on frame_. A malformed line returns
 * false before any matrix is asked for; once the call is made the command returns true, whatever
 * came of it. Sizes, angles and coordinates go on as text, unparsed here. Letter counts matrices
 * from 1, so its result is passed on less one.
 */
#include "cli/console.h"

#include "cli/console_words.h"

namespace tabulo::cli {

// "@C" gives 2, already counted from 0, so callers pass it on as it is. The -1 for any other word,
// "@c" included, tells them to read plain numbers instead.
int Console::LetterRef(const std::string& word) {
  if (word.size() == 2 && word[0] == '@' && word[1] >= 'A' && word[1] <= 'Z') return word[1] - 'A';
  return -1;
}

// Omitted fields keep the dialog's presets, which differ between integer and the other modes.
bool Console::New(const Words& w, std::string& error) {
  int letter;
  if (w.size() < 5 || w.size() > 8 || !Letter(w[1], letter, error)) return false;
  int choice = IndexOf(w[2], {"zeros", "random", "diagonal", "probrows", "probcols"});
  if (choice < 0) return false;
  bool integer = frame_.activeKind() == mkInteger;
  NewMatrixRequest request;
  request.choice = choice;
  request.rows = w[3];
  request.cols = w[4];
  // The optional words are positional: a diagonal value needs a low and a high one before it. In
  // integer mode "new A random 3 3 5" sets low to 5 and keeps "10" and "1".
  request.low = w.size() > 5 ? std::string_view(w[5]) : integer ? "1" : "0.0";
  request.high = w.size() > 6 ? std::string_view(w[6]) : integer ? "10" : "1.0";
  request.diagonal = w.size() > 7 ? std::string_view(w[7]) : integer ? "1" : "1.0";
  frame_.NewMatrix(letter - 1, request);
  return true;
}

bool Console::Rot2D(const Words& w, std::string& error) {
  int letter;
  if (w.size() != 3 || !Letter(w[1], letter, error)) return false;
  frame_.Rotation2D(letter - 1, w[2]);
  return true;
}

bool Console::Rot3D(const Words& w, std::string& error) {
  int letter;
  if ((w.size() != 4 && w.size() != 6) || !Letter(w[1], letter, error)) return false;
  Rotation3DRequest fields;
  int axis = -1;
  // Four words name the axis by a matrix such as "@B"; six give its coordinates, and axis stays
  // -1. The angle comes last in both forms.
  if (w.size() == 4) {
    axis = LetterRef(w[2]);
    if (axis < 0) return false;
  } else {
    fields.x = w[2], fields.y = w[3], fields.z = w[4];
  }
  fields.degrees = w.back();
  frame_.Rotation3D(axis, letter - 1, fields);
  return true;
}

bool Console::IRot3D(const Words& w, std::string& error) {
  int letter;
  if (w.size() < 4 || !Letter(w[1], letter, error)) return false;
  PythagoreanRequest fields;
  // k walks over the words, since axis and angle each have a short and a long form. After the
  // letter, "1 2 2 @B" takes three words for the axis, moves k from 2 to 5 and reads the angle
  // there.
  size_t k = 2;
  int axis = LetterRef(w[k]);
  if (axis >= 0) {
    ++k;
  } else {
    if (w.size() < k + 3) return false;
    fields.x = w[k], fields.y = w[k + 1], fields.z = w[k + 2];
    k += 3;
  }
  // Three coordinates may have used up the line, and w[k] would then be past its end.
  if (k >= w.size()) return false;
  int angle = LetterRef(w[k]);
  if (angle >= 0) {
    ++k;
  } else {
    if (w.size() < k + 2) return false;
    fields.a = w[k], fields.b = w[k + 1];
    k += 2;
  }
  // Words left over make the line malformed.
  if (k != w.size()) return false;
  frame_.PythagoreanRotation(axis, angle, letter - 1, fields);
  return true;
}

bool Console::ProRef(const Words& w, std::string& error) {
  int axis, letter;
  if (w.size() != 4 || !Letter(w[1], axis, error) || !Letter(w[2], letter, error)) return false;
  int kind = IndexOf(w[3], {"proj", "refl"});
  if (kind < 0) return false;
  if (frame_.activeKind() == mkInteger)
    frame_.ProjectReflectInteger(axis - 1, letter - 1, kind == 0);
  else
    frame_.ProjectReflect(axis - 1, letter - 1, kind == 0);
  return true;
}

bool Console::Unimodular(const Words& w, std::string& error) {
  int letter;
  if (w.size() != 3 || !Letter(w[1], letter, error)) return false;
  frame_.RandomUnimodular(w[2], letter - 1);
  return true;
}

bool Console::Column(const Words& w, std::string& error) {
  int source, letter;
  if (w.size() != 4 || !Letter(w[1], source, error) || !Letter(w[2], letter, error)) return false;
  frame_.CopyColumn(source - 1, letter - 1, w[3]);
  return true;
}

}  // namespace tabulo::cli
