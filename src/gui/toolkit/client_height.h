#pragma once

class QMainWindow;

// Document windows that draw their own client area keep it at least 40 pixels high.
namespace tabulo {

inline constexpr int kMinimumClientHeight = 40;

// Height of the area below the menu bar.
int ClientHeight(const QMainWindow& window);
// Grows `window` when its client area is lower than kMinimumClientHeight; call on each resize.
void KeepMinimumClientHeight(QMainWindow& window);

}  // namespace tabulo
