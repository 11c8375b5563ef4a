/*
 * Lets the user choose which palette entry a role of the owner window uses, and change the colour
 * of that entry. OpenForRole keeps a pointer to the role's index, and later clicks and edits work
 * through it. The colour area hands painting and mouse presses to the window, which draws into a
 * cached pixmap. A pick or an edit marks that pixmap dirty, asks for a repaint and tells the
 * owner, if there is one.
 */
#include "gui/toolkit/col_win.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "app/message_table.h"
#include "app/toolkit/colours.h"
#include "gui/toolkit/client_height.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

// The client area: paints the window's picture and passes mouse presses on.
class ColourArea : public QWidget {
 public:
  explicit ColourArea(TColWin& window) : QWidget(&window), window_(window) {
    setObjectName("colours");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    window_.PaintArea(painter, size());
  }
  void mousePressEvent(QMouseEvent* event) override {
    QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) window_.LeftClick(p.x(), p.y());
    if (event->button() == Qt::RightButton) window_.RightClick(p.x(), p.y());
  }

 private:
  TColWin& window_;
};

QRect ToQRect(const ColourGrid::Rect& r) {
  // The grid's right and bottom are taken as exclusive, while the corner points of a QRect are
  // inclusive: left 0 and right 10 must give a width of 10, so the corner is at 9.
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

}  // namespace

TEditRGBDlg::TEditRGBDlg(TColWin& window) : TDlg(&window, "RGB"), window_(window) {
  SetRememberedPosition(position_);
}

void TEditRGBDlg::Refresh() {
  // Red is in the low byte, green in the next and blue in the third: 0xC08040 shows as 64, 128 and
  // 192.
  uint32_t c = window_.entryColour(window_.currentEntry());
  SetControlText(this, ctl::kEdit1, std::to_string(c & 0xff));
  SetControlText(this, ctl::kEdit2, std::to_string((c >> 8) & 0xff));
  SetControlText(this, ctl::kEdit3, std::to_string((c >> 16) & 0xff));
}

void TEditRGBDlg::Command(int id) {
  if (id == ctl::kApply) {
    window_.ApplyParts(ControlText(this, ctl::kEdit1), ControlText(this, ctl::kEdit2),
                       ControlText(this, ctl::kEdit3));
  } else if (id == kAnswerCancel || id == cmd::kClose) {
    HideDialog();
  }
}

TColWin::TColWin(Host& host, TFileMsgWin* owner) : TFileMsgWin(host, owner), owner_(owner) {
  setWindowFlags(Qt::Window);
  settings().colourIndices[0] = 19;
  colours_.FillBackground(*this);
  area_ = new ColourArea(*this);
  setCentralWidget(area_);
  LoadMenu("COLMENU");
  rgb_ = new TEditRGBDlg(*this);
  int s = 2 * ScreenHeight() / 3;
  setGeometry(s / 2, CaptionAndMenuHeight() + 40, s / 3, 39 * s / 108);
  setWindowTitle(ToQt(MessageTable(msg::kColoursTitle)));
}

TColWin::~TColWin() {
  // The dialog holds a reference to this window, so it goes first, while the window is still
  // whole.
  delete rgb_;
}

int TColWin::PaletteIndex(int index) {
  // The qualifier selects the namespace's function; without it this member would call itself
  // endlessly.
  return tabulo::PaletteIndex(index);
}

void TColWin::TitleForRole() {
  setWindowTitle(ToQt(titleEntry_ < 0 ? titleText_ : MessageTable(titleEntry_)));
}

void TColWin::OpenForRole(int16_t* index, int option, int titleEntry,
                          const std::string& titleText) {
  // Only the address is kept, so the index must stay alive for as long as this window can be
  // clicked.
  index_ = index;
  option_ = option;
  titleEntry_ = titleEntry;
  titleText_ = titleText;
  // Copied at each opening, so that palette changes made in the owner since the last one show
  // here. It has to come before the dialog's Refresh, which reads this copy.
  if (owner_) settings().palette = owner_->settings().palette;
  rgb_->Refresh();
  TitleForRole();
  show();
  raise();
  SetHiddenMark(false);
  picture_.MarkDirty();
  area_->update();
}

void TColWin::PaintArea(QPainter& painter, const QSize& size) {
  if (picture_.Prepare(size, area_->devicePixelRatioF())) {
    QPainter p(&picture_.pixmap());
    p.fillRect(QRect(QPoint(0, 0), size), colours_.Background());
    ColourGrid grid(size.width(), size.height());
    p.setPen(Qt::black);
    for (int entry = 0; entry <= kWhiteIndex; ++entry) {
      QRect cell = ToQRect(grid.Cell(entry));
      p.fillRect(cell, colours_.PaletteColour(entry));
      // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the
      // rectangle is shrunk to keep the line inside the cell.
      p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    QRect bar = ToQRect(grid.Bar());
    p.fillRect(bar, colours_.PaletteColour(currentEntry()));
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(bar.adjusted(1, 1, -1, -1));
    // The selected cell carries the same frame as the bar.
    p.drawRect(ToQRect(grid.Cell(currentEntry())).adjusted(1, 1, -1, -1));
  }
  painter.drawPixmap(0, 0, picture_.pixmap());
}

void TColWin::LeftClick(int x, int y) {
  ColourGrid grid(area_->width(), area_->height());
  int entry = grid.EntryAt(x, y);
  // The index is null until the first OpenForRole, and a negative entry means that the click hit
  // no cell.
  if (entry < 0 || !index_) return;
  *index_ = int16_t(entry);
  picture_.MarkDirty();
  area_->update();
  if (owner_) owner_->ColourRoleChanged(option_);
  // For an entry that cannot be edited the dialog is hidden, since it would otherwise go on
  // showing the parts of the previous one.
  if (RgbEditable(entry))
    rgb_->Refresh();
  else
    rgb_->HideDialog();
}

void TColWin::RightClick(int x, int y) {
  ColourGrid grid(area_->width(), area_->height());
  if (!grid.OnBar(x, y) || !RgbEditable(currentEntry())) return;
  rgb_->show();
  rgb_->raise();
  rgb_->Refresh();
}

Status TColWin::ApplyParts(const std::string& red, const std::string& green,
                           const std::string& blue) {
  uint32_t colour = 0;
  Status status = ColourFromParts(red, green, blue, colour);
  // A refused part returns before anything is stored, so both palettes keep the old colour.
  if (status != kOk) {
    ShowErrorMessage(status);
    return status;
  }
  auto entry = size_t(currentEntry());
  settings().palette[entry] = colour;
  if (owner_) {
    owner_->settings().palette[entry] = colour;
    owner_->ColourRoleChanged(option_);
  }
  picture_.MarkDirty();
  area_->update();
  return kOk;
}

void TColWin::Hide() {
  rgb_->HideDialog();
  TFileMsgWin::Hide();
}

void TColWin::Command(int id) {
  if (id == cmd::kClose)
    Hide();
  else
    TFileMsgWin::Command(id);
}

void TColWin::closeEvent(QCloseEvent* event) {
  // Ignoring the event stops Qt from closing the window; it is hidden instead and serves again for
  // the next role.
  event->ignore();
  Hide();
}

void TColWin::resizeEvent(QResizeEvent* event) {
  TFileMsgWin::resizeEvent(event);
  KeepMinimumClientHeight(*this);
  colours_.FillBackground(*this);
  picture_.MarkDirty();
  update();
}

}  // namespace tabulo
