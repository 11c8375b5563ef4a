/*
 * Adds fonts, a coloured background and companion windows to the general file window. Commands
 * pass through the companions, then the font slots, then the base class, and the first to accept
 * one ends the search.
 */
#include "gui/toolkit/doc_win.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include "core/documents/window_header.h"
#include "gui/toolkit/client_height.h"

namespace tabulo {

TDocWin::TDocWin(Host& host, QWidget* parent) : TFileMsgWin(host, parent) {
  colours_.FillBackground(*this);
}

void TDocWin::SetUp() {
  companions_.SetUp();
  colours_.FillBackground(*this);
}

bool TDocWin::Save() {
  if (!TFileMsgWin::Save()) return false;
  // The base Save may have given the document a new name, so the companions are told after it
  // succeeds.
  companions_.FileNamed();
  return true;
}

Status TDocWin::OpenDocument() {
  Status status = ReadDocument();
  if (status != kOk) return status;
  QScreen* screen = QGuiApplication::primaryScreen();
  QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
  // Read after ReadDocument, so that a placement stored with the document is the one tested; one
  // that does not fit is replaced by the default rectangle.
  const WindowPlacement& p = placement();
  if (PlacementFitsScreen(p, size.width(), size.height()))
    setGeometry(p.left, p.top, p.width, p.height);
  else
    PlaceAtDefaultRect();
  colours_.FillBackground(*this);
  SetNameConfirmed(true);
  placement().maximised = false;
  update();
  return kOk;
}

void TDocWin::Hide() {
  companions_.HideAll();
  TFileMsgWin::Hide();
}

void TDocWin::ShowHelp(const std::string& name, const std::string& topic) {
  companions_.ShowHelp(name, topic);
}

bool TDocWin::CommandEnabled(int id) {
  bool enabled = true;
  // The value in enabled counts when the companions recognise the id; otherwise the base class
  // decides.
  if (companions_.CommandEnabled(id, enabled)) return enabled;
  return TFileMsgWin::CommandEnabled(id);
}

void TDocWin::Command(int id) {
  if (companions_.Command(id)) return;
  if (fonts_.Command(id, [this] { fonts_.ChooseFont(1); })) return;
  TFileMsgWin::Command(id);
}

void TDocWin::resizeEvent(QResizeEvent* event) {
  TFileMsgWin::resizeEvent(event);
  KeepMinimumClientHeight(*this);
  colours_.FillBackground(*this);
  update();
}

}  // namespace tabulo
