/*
 * Checks the built-in resources of the windows: dialog templates, menus with their keys, the
 * colour grid and colour rules, and the defaults and names of a window's state. Resources are
 * looked up by name and compared with fixed sizes, ids and texts. The colour cases work on plain
 * numbers, so no window has to be opened.
 */
#include <gtest/gtest.h>

#include "app/toolkit/colours.h"
#include "app/toolkit/dialog_template.h"
#include "app/toolkit/menu_resource.h"
#include "app/toolkit/window_state.h"

namespace tabulo {
namespace {

TEST(DialogTemplates, EveryTemplateIsThere) {
  const char* names[] = {"OKMBOX", "YNMBOX", "YNCMBOX",  "ONEINPUT", "TWOINPUT", "DIMENS",
                         "DELROW", "DELCLM", "SWAPROWS", "SWAPCLMS", "FW",       "FWDP",
                         "DPSN",   "FWDPSN", "DP",       "PRNSPX0",  "RGB",      "ABOUTBOX"};
  for (const char* name : names) {
    const DialogTemplate* d = FindDialogTemplate(name);
    ASSERT_NE(d, nullptr) << name;
    EXPECT_EQ(d->fontFace, "MS Sans Serif") << name;
    EXPECT_EQ(d->fontPoints, 8) << name;
    for (const ControlTemplate& c : d->controls) {
      // A control reaching past the right or lower edge of its dialog would be cut off on the
      // screen.
      EXPECT_LE(c.x + c.width, d->width) << name << " " << c.id;
      EXPECT_LE(c.y + c.height, d->height) << name << " " << c.id;
    }
  }
  // The names carry the size of their single control: EDIT60X12 must hold one control 60 wide and
  // 12 high, and so on for the 16 combinations.
  for (int w : {60, 80, 100, 120})
    for (int h : {12, 16, 20, 24}) {
      std::string name = "EDIT" + std::to_string(w) + "X" + std::to_string(h);
      const DialogTemplate* d = FindDialogTemplate(name);
      ASSERT_NE(d, nullptr) << name;
      EXPECT_TRUE(d->borderless);
      ASSERT_EQ(d->controls.size(), 1u);
      EXPECT_EQ(d->controls[0].width, w);
      EXPECT_EQ(d->controls[0].height, h);
    }
  EXPECT_EQ(FindDialogTemplate("FWDPTAB"), nullptr);
}

TEST(DialogTemplates, MessageBoxesAsTheProgramUsesThem) {
  const DialogTemplate* yn = FindDialogTemplate("YNMBOX");
  ASSERT_NE(yn, nullptr);
  EXPECT_EQ(yn->width, 200);
  EXPECT_EQ(yn->height, 55);
  EXPECT_EQ(yn->Control(89)->text, "&n\xe3o");
  // The yes/no box keeps control 2 in its template but hidden, while YNCMBOX shows it, so code can
  // look up the same id in both.
  EXPECT_TRUE(yn->Control(2)->hidden);
  EXPECT_TRUE(FindDialogTemplate("OKMBOX")->Control(88)->hidden);
  EXPECT_FALSE(FindDialogTemplate("YNCMBOX")->Control(2)->hidden);
  const DialogTemplate* margins = FindDialogTemplate("PRNSPX0");
  EXPECT_EQ(margins->caption, "margens");
  for (int id : {251, 252, 211, 212, 271, 272, 231, 232})
    EXPECT_TRUE(margins->Control(id)->hidden) << id;
}

TEST(Menus, TextMenusAndKeys) {
  for (const char* name : {"TEXTMENU", "NOTEMENU"}) {
    const std::vector<MenuItem>& bar = FindMenu(name);
    ASSERT_EQ(bar.size(), 4u) << name;
    EXPECT_EQ(bar[0].text, "&Arquivo");
    EXPECT_EQ(bar[0].items.size(), 7u);
    EXPECT_EQ(bar[1].items.size(), 11u);
    EXPECT_EQ(bar[3].id, 357);
    EXPECT_EQ(KeyCommand(name, "Ctrl+Shift+S"), 58);
    EXPECT_EQ(KeyCommand(name, "F3"), 352);
    EXPECT_EQ(FindKeyTable(name).size(), 11u);
  }
  const MenuItem& find = FindMenu("TEXTMENU")[1].items[5];
  // A menu text holds both the label and the key name; the two functions take it apart, and a text
  // without a key gives an empty key name.
  EXPECT_EQ(MenuItemLabel(find.text), "&Procurar ...");
  EXPECT_EQ(MenuItemKeyName(find.text), "F1");
  EXPECT_EQ(MenuItemKeyName("&Margens ..."), "");
}

TEST(Colours, CellsAndHits) {
  // The grid leaves a border of one cell. Entry 0 stands alone in the row at y 20, and the three
  // rows below hold nine entries each from x 10. The point (95, 55) is column 8 of the third of
  // these rows: 1 + 2 * 9 + 8 = 27.
  ColourGrid g(110, 70);  // w = 10, h = 10
  EXPECT_EQ(g.EntryAt(15, 25), 0);
  EXPECT_EQ(g.EntryAt(25, 25), -1);  // row 0 has only entry 0
  EXPECT_EQ(g.EntryAt(15, 35), 1);
  EXPECT_EQ(g.EntryAt(95, 55), 27);
  EXPECT_EQ(g.EntryAt(105, 35), -1);
  EXPECT_EQ(g.EntryAt(5, 35), -1);
  EXPECT_EQ(g.EntryAt(15, 65), -1);
  EXPECT_EQ(g.EntryAt(15, 15), -1);  // the bar is no cell
  for (int e = 0; e < 28; ++e) {
    ColourGrid::Rect r = g.Cell(e);
    // A point just inside each cell must lead back to its entry, which keeps drawing and hit
    // testing on the same geometry.
    EXPECT_EQ(g.EntryAt(r.left + 1, r.top + 1), e);
  }
  EXPECT_TRUE(g.OnBar(30, 15));
  EXPECT_TRUE(g.OnBar(89, 19));
  EXPECT_FALSE(g.OnBar(90, 15));
  EXPECT_FALSE(g.OnBar(30, 25));
}

TEST(Colours, RoleColourOnItsBackground) {
  EXPECT_EQ(RoleDrawIndex(5, 3), 5);
  EXPECT_EQ(RoleDrawIndex(5, 5), 0);
  // A role in its background's colour would be invisible, so it is drawn with entry 0, or with 27
  // when the background is itself 0.
  EXPECT_EQ(RoleDrawIndex(0, 0), 27);
  EXPECT_EQ(RoleDrawIndex(40, 0), 27);  // out of range reads as black
  EXPECT_EQ(PaletteIndex(28), 0);
}

// Published contrast ratios: black on white 21, #777777 on white 4.48 (just short of 4.5).
TEST(Colours, HighlightInkReadsOnItsFill) {
  struct Case {
    uint32_t fill, ink, expected;
  };
  // Colours have blue in the high byte and red in the low one, so 0x80ffff is yellow and 0x800000
  // is navy.
  const Case cases[] = {
      {0x80ffff, 0x000000, 0x000000},  // black text on pale yellow stays
      {0x80ffff, 0x80ffff, 0x000000},  // pale yellow on itself turns black
      {0x800000, 0x000000, 0xffffff},  // black on navy turns white
      {0xffffff, 0x777777, 0x000000},  // grey on white falls short of 4.5
      {0xffffff, 0x767676, 0x767676},  // a slightly darker grey reaches it
      {0x000000, 0x000000, 0xffffff},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ContrastingInk(c.fill, c.ink), c.expected) << std::hex << c.fill << " " << c.ink;
}

TEST(Colours, RgbParts) {
  uint32_t colour = 7;
  EXPECT_EQ(ColourFromParts("255", "0", "0", colour), kOk);
  EXPECT_EQ(colour, 0xffu);
  EXPECT_EQ(ColourFromParts("1", "2", "3", colour), kOk);
  EXPECT_EQ(colour, 0x030201u);
  EXPECT_EQ(ColourFromParts("256", "0", "0", colour), kOutOfRange);
  EXPECT_EQ(ColourFromParts("0", "-1", "0", colour), kOutOfRange);
  // The refused calls leave the colour of the last accepted one, 1 + 2 * 256 + 3 * 65536.
  EXPECT_EQ(colour, 0x030201u);
}

TEST(WindowState, NamesAndTemplates) {
  EXPECT_EQ(FormatTemplateName(15), "FWDPSN");
  EXPECT_EQ(FormatTemplateName(2), "FW");
  EXPECT_EQ(FormatTemplateName(7), "DP");
  // The folder and the extension are dropped from the name. The expected literal is split after
  // \xe7 because the "a" that follows would be read as another hex digit.
  EXPECT_EQ(SaveChangesText("/home/a/mat1.fma"),
            "salvar mudan\xe7"
            "as para mat1?");
  EXPECT_EQ(BaseName("semnome"), "semnome");
  WindowState s;
  EXPECT_EQ(s.roleOptions[0], 0);
  EXPECT_EQ(s.roleOptions[14], -1);
  EXPECT_EQ(DocumentFields().settings.colourIndices[0], 19);
}

}  // namespace
}  // namespace tabulo
