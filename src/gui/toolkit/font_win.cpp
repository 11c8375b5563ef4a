/*
 * Gives a document window its font slots by inheritance: fonts are read from and written to the
 * window's own settings, and the font commands open the dialog for a slot. A command that is no
 * font command goes on to the base class. Slot numbers are used as array indices without a check.
 */
#include "gui/toolkit/font_win.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QScreen>

#include "app/message_table.h"
#include "gui/toolkit/font_convert.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {

TFontWin::TFontWin(Host& host, QWidget* parent) : TFileMsgWin(host, parent) {
  slotTitles.fill(msg::kTextWindowTitle);
  settings() = WindowState(ScreenDpi()).settings;
}

int TFontWin::ScreenDpi() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? int(screen->logicalDotsPerInchY() + 0.5) : 96;
}

QFont TFontWin::SlotFont(int slot) const {
  return FontFromRecord(settings().fonts[size_t(slot)], settings().pointSizes[size_t(slot)]);
}

void TFontWin::SetSlotFont(int slot, const QFont& font, uint32_t colour) {
  auto s = size_t(slot);
  // The block is complete before FontChanged runs, so an override that reads the slot there gets
  // the new font and colour.
  WindowSettingsBlock& block = settings();
  block.fonts[s] = RecordFromFont(font, ScreenDpi(), block.fonts[s]);
  block.pointSizes[s] = SlotPoints(font);
  block.textColours[s] = colour;
  SetChanged(true);
  FontChanged(slot);
}

bool TFontWin::ChooseFont(int slot) {
  QFontDialog::FontDialogOptions options;
  bool ok = false;
  QFont font = QFontDialog::getFont(&ok, DrawnFont(SlotFont(slot)), this,
                                    ToQt(MessageTable(slotTitles[size_t(slot)])), options);
  if (!ok) return false;
  // The dialog picks only a font, so the slot's present colour is handed back unchanged.
  SetSlotFont(slot, font, settings().textColours[size_t(slot)]);
  return true;
}

bool TFontWin::CommandEnabled(int id) {
  return TFileMsgWin::CommandEnabled(id);
}

void TFontWin::Command(int id) {
  // Tested ahead of the range, so that an overridden SecondFontEntry is reached.
  if (id == cmd::kSecondFont) {
    SecondFontEntry();
  } else if (id >= cmd::kFirstFont && id <= cmd::kLastFont) {
    ChooseFont(id - cmd::kFirstFont);
  } else {
    TFileMsgWin::Command(id);
  }
}

}  // namespace tabulo
