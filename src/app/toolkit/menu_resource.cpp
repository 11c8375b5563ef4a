/*
 * Reads menus and key tables from the embedded menu text and looks them up by name. Parse walks
 * the lines with one pointer to the open menu and one to the open key table, while MenuLine nests
 * popups through a stack of pointers. Data parses on first use and keeps the result, so the
 * references returned by FindMenu and FindKeyTable stay valid between calls.
 */
#include "app/toolkit/menu_resource.h"

#include <charconv>
#include <map>

#include "app/cp1252.h"
#include "app/toolkit/resource_words.h"
#include "resources/embedded.h"

namespace tabulo {
namespace {

struct MenuData {
  std::map<std::string, std::vector<MenuItem>> menus;
  std::map<std::string, std::vector<KeyBinding>> keys;
};

// Takes the leading number of the word, so "12x" gives 12 and a word without digits gives 0.
int ToInt(const std::string& s) {
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// Adds one line of an open menu; `open` holds the popups being filled, innermost last (empty on
// the bar). A popup inside a popup becomes a submenu; END closes the innermost one.
void MenuLine(const std::vector<ResourceWord>& w, std::vector<MenuItem>& bar,
              std::vector<MenuItem*>& open) {
  std::vector<MenuItem>& target = open.empty() ? bar : open.back()->items;
  if (w[0].text == "POPUP" && w.size() >= 2) {
    MenuItem p;
    p.popup = true;
    p.text = Utf8ToCp1252(w[1].text);
    target.push_back(std::move(p));
    // The address is taken after the push, once the popup sits in its final vector. It holds while
    // the popup is open, because new items go into the popup's own list and the list around it
    // grows only after END has popped it.
    open.push_back(&target.back());
  } else if (w[0].text == "END") {
    if (!open.empty()) open.pop_back();
  } else if (w[0].text == "SEPARATOR") {
    target.push_back(MenuItem{});
  } else if (w[0].text == "ITEM" && w.size() >= 3) {
    MenuItem item;
    item.id = ToInt(w[1].text);
    item.text = Utf8ToCp1252(w[2].text);
    target.push_back(std::move(item));
  }
}

MenuData Parse(std::string_view source) {
  MenuData data;
  std::vector<MenuItem>* bar = nullptr;
  std::vector<KeyBinding>* keys = nullptr;
  std::vector<MenuItem*> open;
  for (std::string_view line : ResourceLines(source)) {
    std::vector<ResourceWord> w = SplitResourceLine(line);
    if (w.empty()) continue;
    if (w[0].text == "MENU" && w.size() >= 2) {
      // A second MENU of the same name adds to the first. The map never moves its elements, so
      // `bar` survives later insertions.
      bar = &data.menus[w[1].text];
      // Drops popups the previous menu left open; otherwise the new items would go into that menu.
      open.clear();
    } else if (w[0].text == "KEYS" && w.size() >= 2) {
      keys = &data.keys[w[1].text];
    } else if (w[0].text == "ENDMENU") {
      bar = nullptr;
    } else if (bar) {
      // An open menu takes the line before a key table can, so END here closes a popup, and key
      // bindings are read only after ENDMENU.
      MenuLine(w, *bar, open);
    } else if (keys && w[0].text == "END") {
      keys = nullptr;
    } else if (keys && w.size() >= 2) {
      keys->push_back({w[0].text, ToInt(w[1].text)});
    }
  }
  return data;
}

const MenuData& Data() {
  static const MenuData data = Parse(EmbeddedResource("menus.txt"));
  return data;
}

}  // namespace

std::string MenuItemLabel(const std::string& text) {
  // Without a backspace, find returns npos and substr yields the whole text.
  return text.substr(0, text.find('\b'));
}

std::string MenuItemKeyName(const std::string& text) {
  size_t at = text.find('\b');
  return at == std::string::npos ? std::string() : text.substr(at + 1);
}

const std::vector<MenuItem>& FindMenu(const std::string& name) {
  // A lasting empty vector, since the function returns a reference.
  static const std::vector<MenuItem> none;
  auto it = Data().menus.find(name);
  return it == Data().menus.end() ? none : it->second;
}

const std::vector<KeyBinding>& FindKeyTable(const std::string& name) {
  static const std::vector<KeyBinding> none;
  auto it = Data().keys.find(name);
  return it == Data().keys.end() ? none : it->second;
}

int KeyCommand(const std::string& table, const std::string& key) {
  // The first match wins, and the comparison is exact, so letter case and the order of modifiers
  // count.
  for (const KeyBinding& b : FindKeyTable(table))
    if (b.key == key) return b.id;
  return 0;
}

}  // namespace tabulo
