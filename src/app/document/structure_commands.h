#pragma once
#include "app/document/matrix_document.h"
#include "app/host.h"

// The matrix window's structural edit commands as the user drives them: each asks through the
// host with its dialog and presets, reads the typed numbers (1-based, leading integer of each
// field), changes the document and shows a refused input's message with an empty title.
// Each returns true when the matrix changed; a cancelled dialog changes nothing.
namespace tabulo {

// "DIMENS", preset with the current size.
bool ResizeCommand(Host& host, MatrixDocument& d);
// "DELROW", preset 1 and 2; "DELCLM", both preset with the number of columns.
bool DeleteRowsCommand(Host& host, MatrixDocument& d);
bool DeleteColumnsCommand(Host& host, MatrixDocument& d);
// One input titled "entrada", preset 2.
bool InsertRowCommand(Host& host, MatrixDocument& d);
bool InsertColumnCommand(Host& host, MatrixDocument& d);
// "SWAPROWS" and "SWAPCLMS", preset 1 and 2.
bool SwapRowsCommand(Host& host, MatrixDocument& d);
bool SwapColumnsCommand(Host& host, MatrixDocument& d);
// "Hifen do menos": one input preset with the current code; cancel switches the option off, a
// code outside 32..255 shows message 17. True when the option or the code changed.
bool MinusGlyphCommand(Host& host, MatrixDocument& d);

}  // namespace tabulo
