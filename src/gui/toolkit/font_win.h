#pragma once
#include <QFont>
#include <array>

#include "gui/toolkit/file_msg_win.h"

// The second link of the chain: ten font slots (description, point size, text colour, title
// entry, colour-and-effects flag) and the font dialog.
namespace tabulo {

class TFontWin : public TFileMsgWin {
  Q_OBJECT

 public:
  explicit TFontWin(Host& host, QWidget* parent = nullptr);

  // The Qt font of a slot.
  QFont SlotFont(int slot) const;
  // Stores a font picked for a slot and marks the window changed; FontChanged follows.
  void SetSlotFont(int slot, const QFont& font, uint32_t colour);

  virtual void FontChanged(int) {}
  // The font dialog for a slot; true on OK.
  virtual bool ChooseFont(int slot);
  // Command 61: slot 1 unless a window has its own slot.
  virtual void SecondFontEntry() { ChooseFont(1); }

  bool CommandEnabled(int id) override;
  void Command(int id) override;

  // Vertical pixels per inch of the screen, for font heights.
  static int ScreenDpi();

  std::array<int, kFontSlots> slotTitles;
  std::array<bool, kFontSlots> slotEffects{};
};

}  // namespace tabulo
