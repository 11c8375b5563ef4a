#pragma once

#include "resources/named_ids.h"

class QWidget;

// The commands that open the picture windows of a matrix, from the frame's Calc menu and from
// a matrix window's Misc menu: each asks the model for the numbers (the model shows its own
// errors) and opens a new window over `parent`. The window, or null when the model refused.
namespace tabulo {

class MatFrame;
class MatrixDocument;

// Menu commands: the Calc menu's letter lists (the base plus the letter 1..26) and the matrix
// window's items for its own matrix.
inline constexpr int kGeometryLetterCommands = 31100;
inline constexpr int kPolyPictureLetterCommands = 31130;
inline constexpr int kGeometryCommand = cmd::kGeometry;
inline constexpr int kPolyPictureCommand = cmd::kPolynomialPicture;

QWidget* OpenGeometryWindow(MatFrame& model, const MatrixDocument& d, QWidget* parent);
QWidget* OpenPolyPictureWindow(MatFrame& model, const MatrixDocument& d, QWidget* parent);

}  // namespace tabulo
