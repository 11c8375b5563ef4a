/*
 * Reads a window's settings block on each call: a role leads to a colour index, the index to a
 * palette entry, and that value to a Qt colour. Nothing is cached, so later calls see changed
 * settings.
 */
#include "gui/toolkit/window_colours.h"

#include <QPalette>
#include <QWidget>

#include "app/toolkit/colours.h"
#include "gui/toolkit/file_msg_win.h"

namespace tabulo {

QColor WindowColours::ToQColor(uint32_t value) {
  return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

QColor WindowColours::PaletteColour(int index) const {
  return ToQColor(window_.settings().palette[size_t(PaletteIndex(index))]);
}

QColor WindowColours::RoleColour(int role) const {
  const WindowSettingsBlock& block = window_.settings();
  return PaletteColour(RoleDrawIndex(block.colourIndices[size_t(role)], block.colourIndices[0]));
}

QColor WindowColours::Background() const {
  return PaletteColour(window_.settings().colourIndices[0]);
}

void WindowColours::FillBackground(QWidget& widget) const {
  QPalette p = widget.palette();
  p.setColor(QPalette::Window, Background());
  widget.setPalette(p);
  // Without auto-fill Qt may leave the new Window colour unpainted on a child widget.
  widget.setAutoFillBackground(true);
}

}  // namespace tabulo
