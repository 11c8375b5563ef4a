/*
 * Turns a menu resource into Qt menus and shortcuts whose triggers all end in the window's
 * RunCommand with the item's id. Load rebuilds the bar and calls BuildPopup, which recurses for
 * nested popups. Both record each command's action in actions_, which Action and UpdateEnablers
 * then read, so those two find nothing before the first Load.
 */
#include "gui/toolkit/window_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "gui/toolkit/file_msg_win.h"
#include "gui/toolkit/qt_text.h"

namespace tabulo {

QMenu* WindowMenus::BuildPopup(const MenuItem& popup) {
  auto* menu = new QMenu(ToQt(popup.text), &window_);
  for (const MenuItem& item : popup.items) {
    if (item.popup) {
      menu->addMenu(BuildPopup(item));
      continue;
    }
    if (item.text.empty()) {
      menu->addSeparator();
      continue;
    }
    QString text = ToQt(MenuItemLabel(item.text));
    std::string key = MenuItemKeyName(item.text);
    // Qt shows text after a tab in the shortcut column but binds no key to it; the working
    // shortcuts come from the key table in Load.
    if (!key.empty()) text += "\t" + QString::fromStdString(key);
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::number(item.id));
    int id = item.id;
    QObject::connect(action, &QAction::triggered, &window_,
                     [&window = window_, id] { window.RunCommand(id); });
    actions_[id] = action;
  }
  QObject::connect(menu, &QMenu::aboutToShow, &window_, [&window = window_, menu] {
    // Separators and nested popups get no object name here, so the empty-name test keeps them from
    // being looked up as command 0.
    for (QAction* a : menu->actions())
      if (!a->objectName().isEmpty()) a->setEnabled(window.CommandEnabled(a->objectName().toInt()));
  });
  return menu;
}

void WindowMenus::Load(const std::string& name) {
  QMenuBar* bar = window_.menuBar();
  bar->clear();
  // Cleared together with the bar, so lookups by id cannot return an action of the previous menu.
  actions_.clear();
  for (const MenuItem& item : FindMenu(name)) {
    if (item.popup) {
      bar->addMenu(BuildPopup(item));
      continue;
    }
    QAction* action = bar->addAction(ToQt(MenuItemLabel(item.text)));
    action->setObjectName(QString::number(item.id));
    int id = item.id;
    QObject::connect(action, &QAction::triggered, &window_,
                     [&window = window_, id] { window.RunCommand(id); });
    actions_[id] = action;
  }
  for (const KeyBinding& binding : FindKeyTable(name)) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(binding.key)), &window_);
    int id = binding.id;
    QObject::connect(shortcut, &QShortcut::activated, &window_,
                     [&window = window_, id] { window.RunCommand(id); });
  }
}

QAction* WindowMenus::Action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void WindowMenus::UpdateEnablers() {
  for (auto& [id, action] : actions_) action->setEnabled(window_.CommandEnabled(id));
}

}  // namespace tabulo
