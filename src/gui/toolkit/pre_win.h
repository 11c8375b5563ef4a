#pragma once
#include <QColor>
#include <QPixmap>

#include "gui/toolkit/font_win.h"

class QPainter;

// The third link of the chain: the 28-colour palette, fifteen colour roles with their options
// and titles, the background, the 40-pixel minimum client height and the off-screen picture.
namespace tabulo {

class TPreWin : public TFontWin {
  Q_OBJECT

 public:
  explicit TPreWin(Host& host, QWidget* parent = nullptr);

  // The Windows colour value 0x00BBGGRR as a Qt colour.
  static QColor ToQColor(uint32_t value);
  // The palette colour of an index (outside 1..27: black).
  QColor PaletteColour(int index) const;
  // The colour of a role, with the rule for a colour equal to the background.
  QColor RoleColour(int role) const;
  // The background: the palette colour of role 0's index.
  QColor Background() const { return PaletteColour(settings().colourIndices[0]); }
  // Fills the client area with the background colour.
  virtual void UpdateBackground();

  virtual void ColourRoleChanged(int) {}
  virtual void UpdateMenuChecks() {}
  virtual void PaintBackground(QPainter& painter, const QRect& area);

  // The off-screen picture, redrawn only when marked.
  void MarkPictureDirty() { pictureDirty_ = true; }
  bool pictureDirty() const { return pictureDirty_; }
  // The picture of a client area of `size` on a screen of pixel ratio `ratio`: true when a new,
  // empty one of the screen's own pixels was made (it was marked or no longer fits) and the
  // caller is to draw it now.
  bool PreparePicture(const QSize& size, qreal ratio);
  const QPixmap& picture() const { return picture_; }

  // The client height below which the window grows.
  static constexpr int kMinimumClientHeight = 40;
  // Whether a size change marks the window changed.
  bool sizeChangesCount = false;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Height of the area below the menu bar.
  int ClientHeight() const;

  QPixmap picture_;
  bool pictureDirty_ = true;
};

}  // namespace tabulo
