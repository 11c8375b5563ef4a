#pragma once

// The frame's letter lists of the picture windows in the Calc menu: "Geometria" (real and
// integer mode) and "Gráfico do polinômio" (real mode), each letter opening its window.
namespace tabulo {

class TMatFrame;

// Refills the lists of the active mode's menu bar with its letters.
void RebuildPictureMenus(TMatFrame& frame);
// Runs a command of those lists; false when `id` is none of theirs.
bool PictureMenuCommand(TMatFrame& frame, int id);

}  // namespace tabulo
