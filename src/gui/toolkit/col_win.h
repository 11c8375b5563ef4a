#pragma once
#include <string>

#include "gui/toolkit/file_msg_win.h"
#include "gui/toolkit/offscreen_picture.h"
#include "gui/toolkit/t_dlg.h"
#include "gui/toolkit/window_colours.h"

// The colour window: its own copy of the owner's palette drawn as 28 cells and a bar with the
// role's current colour; a left click picks an entry for the role, a right click on the bar
// opens the RGB dialog that edits the entry's parts.
namespace tabulo {

class TColWin;

// "RGB": the red, green and blue parts of the colour window's current entry (edits 211 to 213);
// "aplicar" (91) and Enter apply them, "fechar" and Escape hide the dialog.
class TEditRGBDlg : public TDlg {
  Q_OBJECT

 public:
  explicit TEditRGBDlg(TColWin& window);
  // Shows the parts of the current entry.
  void Refresh();
  void Command(int id) override;

 protected:
  void reject() override { HideDialog(); }

 private:
  TColWin& window_;
  int32_t position_[2] = {-1, -1};
};

class TColWin : public TFileMsgWin {
  Q_OBJECT

 public:
  TColWin(Host& host, TFileMsgWin* owner);
  ~TColWin() override;

  // Opens the window for one role of the owner: `index` is the role's palette index, edited in
  // place; the title is entry `titleEntry`, or `titleText` when the entry is negative.
  void OpenForRole(int16_t* index, int option, int titleEntry,
                   const std::string& titleText = std::string());

  int currentEntry() const { return index_ ? PaletteIndex(*index_) : 0; }
  uint32_t entryColour(int entry) const { return settings().palette[size_t(entry)]; }
  TEditRGBDlg& rgbDialog() { return *rgb_; }

  // The mouse rules, in client coordinates of the colour area.
  void LeftClick(int x, int y);
  void RightClick(int x, int y);
  // Stores a colour value in the current entry and in the owner's palette: 0 or 17.
  Status ApplyParts(const std::string& red, const std::string& green, const std::string& blue);

  // Draws the picture of the client area (also used for saving a picture of the window).
  void PaintArea(QPainter& painter, const QSize& size);
  QWidget* area() const { return area_; }
  const QPixmap& picture() const { return picture_.pixmap(); }

  void Hide() override;
  void Command(int id) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  static int PaletteIndex(int index);
  void TitleForRole();

  WindowColours colours_{*this};
  OffscreenPicture picture_;
  TFileMsgWin* owner_;
  QWidget* area_;
  TEditRGBDlg* rgb_;
  int16_t* index_ = nullptr;
  int option_ = 0;
  int titleEntry_ = 84;
  std::string titleText_;
};

}  // namespace tabulo
