#pragma once
#include <map>
#include <string>

#include "app/toolkit/menu_resource.h"

class QAction;
class QMenu;

// The menu bar and key table of a window, built from a menu resource of the same name. Each item
// and key runs the window's command when its enabler allows it; a popup runs the enablers of its
// items as it opens.
namespace tabulo {

class TFileMsgWin;

class WindowMenus {
 public:
  explicit WindowMenus(TFileMsgWin& window) : window_(window) {}

  // Replaces the menu bar's items and adds the key table's shortcuts.
  void Load(const std::string& name);
  // The action of a menu item, or null.
  QAction* Action(int id) const;
  // Runs every item's enabler, as before a menu opens.
  void UpdateEnablers();

 private:
  QMenu* BuildPopup(const MenuItem& popup);

  TFileMsgWin& window_;
  std::map<int, QAction*> actions_;
};

}  // namespace tabulo
