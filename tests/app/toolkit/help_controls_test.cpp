#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/message_table.h"
#include "app/toolkit/dialog_template.h"
#include "app/toolkit/help_text.h"
#include "app/toolkit/menu_resource.h"

// The help texts name their controls and menu items in double quotes; every name must be one the
// user can find on the screen, and a dialog's help names every button of its dialog.
namespace tabulo {
namespace {

// "&Forma Escalonada ...\bCtrl+E" -> "forma escalonada": no mnemonic, key name or trailing dots,
// ASCII letters in lower case.
std::string Normalised(const std::string& text) {
  std::string label;
  for (char c : MenuItemLabel(text))
    if (c != '&') label += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
  while (!label.empty() && (label.back() == '.' || label.back() == ' ')) label.pop_back();
  return label;
}

std::vector<std::string> QuotedNames(const std::string& text) {
  std::vector<std::string> names;
  for (size_t open = text.find('"'); open != std::string::npos;) {
    size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    names.push_back(Normalised(text.substr(open + 1, close - open - 1)));
    open = text.find('"', close + 1);
  }
  return names;
}

void AddMenuNames(const std::vector<MenuItem>& items, std::set<std::string>& names) {
  for (const MenuItem& item : items) {
    if (!item.text.empty()) names.insert(Normalised(item.text));
    AddMenuNames(item.items, names);
  }
}

struct HelpCase {
  const char* help;
  const char* dialog;  // "" for a menu's help
  std::vector<const char*> menus;
  std::vector<std::string> captions;  // texts a control shows in place of its template's
};

TEST(HelpControls, NameExactlyTheControlsOnTheScreen) {
  const HelpCase cases[] = {
      {"LPHELP", "LINPRO", {"LPMENU"}, {}},
      {"ECHHELP", "ECH", {"LPMENU"}, {}},
      // With "linhas" checked: "X linha" and "adicionar à linha".
      {"OPERHELP", "OPER", {"LPMENU"}, {"X " + MessageTable(226), MessageTable(238)}},
      {"TBFILEH", "", {"FMMENU", "CMMENU", "IMMENU"}, {}},
      {"TBCALCH", "", {"FMMENU", "CMMENU", "IMMENU"}, {}},
      {"TBVIEWH", "", {"FMMENU"}, {}},
      {"TBMFILEH", "", {"MATMENU"}, {}},
      {"TBMEDITH", "", {"MATMENU"}, {}},
      {"TBMMISCH", "", {"MATMENU"}, {}},
  };
  for (const HelpCase& c : cases) {
    std::string text;
    ASSERT_EQ(LoadHelpText(c.help, text), kOk) << c.help;
    const std::vector<std::string> quoted = QuotedNames(text);
    EXPECT_FALSE(quoted.empty()) << c.help;
    std::set<std::string> onScreen;
    for (const char* menu : c.menus) AddMenuNames(FindMenu(menu), onScreen);
    for (const std::string& caption : c.captions) onScreen.insert(Normalised(caption));
    if (*c.dialog) {
      const DialogTemplate* d = FindDialogTemplate(c.dialog);
      ASSERT_NE(d, nullptr) << c.dialog;
      const std::set<std::string> named(quoted.begin(), quoted.end());
      for (const ControlTemplate& control : d->controls) {
        if (control.text.empty()) continue;
        onScreen.insert(Normalised(control.text));
        if (control.kind == ControlKind::kButton || control.kind == ControlKind::kRadio) {
          EXPECT_TRUE(named.count(Normalised(control.text)))
              << c.help << " does not name " << control.text;
        }
      }
    }
    for (const std::string& name : quoted)
      EXPECT_TRUE(onScreen.count(name)) << c.help << " names \"" << name << "\"";
  }
}

}  // namespace
}  // namespace tabulo
