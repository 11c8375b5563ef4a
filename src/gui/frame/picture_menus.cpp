#include "gui/frame/picture_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/frame/mat_frame.h"
#include "gui/frame/mat_frame_window.h"
#include "gui/matwin/picture_windows.h"
#include "gui/toolkit/qt_text.h"

namespace tabulo {
namespace {

// The submenus' titles as the menu resource gives them (CP1252), mnemonics aside.
const char* const kGeometryTitle = "Geometria";
const char* const kPolyPictureTitle =
    "Gr\xe1"
    "fico do polin\xf4mio";

QString WithoutMnemonic(QString title) {
  return title.remove('&');
}

// The submenu of the Calc menu with that title, or null when the mode's menu has none.
QMenu* CalcSubmenu(TMatFrame& frame, const char* title) {
  QList<QAction*> bar = frame.menuBar()->actions();
  QMenu* calc = bar.size() > 1 ? bar[1]->menu() : nullptr;
  if (!calc) return nullptr;
  for (QAction* a : calc->actions())
    if (a->menu() && WithoutMnemonic(a->menu()->title()) == ToQt(title)) return a->menu();
  return nullptr;
}

void FillLetters(TMatFrame& frame, QMenu* menu, int base) {
  if (!menu) return;
  for (QAction* a : menu->actions()) {
    menu->removeAction(a);
    a->deleteLater();
  }
  for (int letter : frame.model().LetterList()) {
    auto* a = new QAction(QString(QChar(LetterName(letter))) + " ...", menu);
    int id = base + letter;
    a->setObjectName(QString::number(id));
    QObject::connect(a, &QAction::triggered, &frame, [&frame, id] { frame.RunCommand(id); });
    menu->addAction(a);
  }
}

bool InList(int id, int base) {
  return id > base && id <= base + kLetters;
}

}  // namespace

void RebuildPictureMenus(TMatFrame& frame) {
  FillLetters(frame, CalcSubmenu(frame, kGeometryTitle), kGeometryLetterCommands);
  FillLetters(frame, CalcSubmenu(frame, kPolyPictureTitle), kPolyPictureLetterCommands);
}

bool PictureMenuCommand(TMatFrame& frame, int id) {
  MatFrame& model = frame.model();
  bool geometry = InList(id, kGeometryLetterCommands);
  if (!geometry && !InList(id, kPolyPictureLetterCommands)) return false;
  int letter = id - (geometry ? kGeometryLetterCommands : kPolyPictureLetterCommands);
  // The lists hold only letters with a matrix; one removed since does nothing.
  if (const MatrixDocument* d = model.workspace().At(model.activeKind(), letter)) {
    if (geometry)
      OpenGeometryWindow(model, *d, &frame);
    else
      OpenPolyPictureWindow(model, *d, &frame);
  }
  return true;
}

}  // namespace tabulo
