/*
 * Measures a main window without its menu bar and enlarges it when the remainder is too low.
 */
#include "gui/toolkit/client_height.h"

#include <QMainWindow>

namespace tabulo {

int ClientHeight(const QMainWindow& window) {
  const QWidget* menu = window.menuWidget();
  return window.height() - (menu && menu->isVisible() ? menu->height() : 0);
}

void KeepMinimumClientHeight(QMainWindow& window) {
  int client = ClientHeight(window);
  // With a menu of 20 and a window height of 50, client is 30 and the window grows to 60.
  if (client < kMinimumClientHeight)
    window.resize(window.width(), window.height() + kMinimumClientHeight - client);
}

}  // namespace tabulo
