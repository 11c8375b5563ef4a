#pragma once
#include <QFont>
#include <array>
#include <functional>

#include "core/documents/settings_block.h"

// The ten font slots of a document window and the font dialog. The descriptions, point sizes
// and text colours live in the window's settings block (its document's, or its own); a slot adds
// the title entry of its dialog and a colour-and-effects flag.
namespace tabulo {

class TFileMsgWin;

class FontSlots {
 public:
  explicit FontSlots(TFileMsgWin& window);

  // The Qt font of a slot.
  QFont SlotFont(int slot) const;
  // Stores a font picked for a slot and marks the window changed; its FontChanged follows.
  void SetSlotFont(int slot, const QFont& font, uint32_t colour);
  // The font dialog for a slot; true on OK.
  bool ChooseFont(int slot);
  // The font commands (60 to 69, and 61 through `secondEntry`): true when `id` was one.
  bool Command(int id, const std::function<void()>& secondEntry);

  // Vertical pixels per inch of the screen, for font heights.
  static int ScreenDpi();

  std::array<int, kFontSlots> titles;
  std::array<bool, kFontSlots> effects{};

 private:
  TFileMsgWin& window_;
};

}  // namespace tabulo
