/*
 * Keeps the fonts of a window's slots and runs the font dialog that changes them. A command id
 * selects the slot, the dialog opens on that slot's present font, and an accepted choice goes into
 * the window's settings block before the window is marked changed and told which slot it was. Slot
 * numbers index the arrays unchecked, so callers must stay within 0 to kFontSlots - 1.
 */
#include "gui/toolkit/font_slots.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QScreen>

#include "app/message_table.h"
#include "gui/toolkit/file_msg_win.h"
#include "gui/toolkit/font_convert.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {

FontSlots::FontSlots(TFileMsgWin& window) : window_(window) {
  titles.fill(msg::kTextWindowTitle);
}

int FontSlots::ScreenDpi() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // The added 0.5 makes the cut to int round to nearest: 95.6 gives 96.
  return screen ? int(screen->logicalDotsPerInchY() + 0.5) : 96;
}

QFont FontSlots::SlotFont(int slot) const {
  const WindowSettingsBlock& block = window_.settings();
  return FontFromRecord(block.fonts[size_t(slot)], block.pointSizes[size_t(slot)]);
}

void FontSlots::SetSlotFont(int slot, const QFont& font, uint32_t colour) {
  auto s = size_t(slot);
  WindowSettingsBlock& block = window_.settings();
  block.fonts[s] = RecordFromFont(font, ScreenDpi(), block.fonts[s]);
  block.pointSizes[s] = SlotPoints(font);
  block.textColours[s] = colour;
  window_.SetChanged(true);
  window_.FontChanged(slot);
}

bool FontSlots::ChooseFont(int slot) {
  QFontDialog::FontDialogOptions options;
  bool ok = false;
  QFont font = QFontDialog::getFont(&ok, DrawnFont(SlotFont(slot)), &window_,
                                    ToQt(MessageTable(titles[size_t(slot)])), options);
  if (!ok) return false;
  SetSlotFont(slot, font, window_.settings().textColours[size_t(slot)]);
  return true;
}

bool FontSlots::Command(int id, const std::function<void()>& secondEntry) {
  // Must come before the range test, which would otherwise take this id as slot 1.
  if (id == cmd::kSecondFont) {
    secondEntry();
    return true;
  }
  if (id < cmd::kFirstFont || id > cmd::kLastFont) return false;
  ChooseFont(id - cmd::kFirstFont);
  return true;
}

}  // namespace tabulo
