#pragma once
#include <string>
#include <vector>

// Menus and key tables as data, read once from the embedded resource "menus.txt". Texts are
// CP1252; an item's text keeps its "&" mnemonic, and the key name shown beside it follows a
// backspace character.
namespace tabulo {

struct MenuItem {
  int id = 0;                   // 0 for a separator or a popup
  std::string text;             // empty for a separator
  std::vector<MenuItem> items;  // a popup's items
  bool popup = false;
};

// The label of an item text (before the backspace) and the key name after it ("" when none).
std::string MenuItemLabel(const std::string& text);
std::string MenuItemKeyName(const std::string& text);

struct KeyBinding {
  std::string key;  // "Ctrl+Shift+S", "F1"
  int id = 0;
};

// The bar of menu `name` (empty when there is none).
const std::vector<MenuItem>& FindMenu(const std::string& name);
// The key table `name` (empty when there is none).
const std::vector<KeyBinding>& FindKeyTable(const std::string& name);
// The command a key table binds to `key`, or 0.
int KeyCommand(const std::string& table, const std::string& key);

}  // namespace tabulo
