#pragma once
#include <string>
#include <vector>

// Dialog templates as data: each control with its id, kind, text and rectangle in dialog units,
// read once from the embedded resource "dialogs.txt". Texts are CP1252.
namespace tabulo {

// kList is a drop-down list; its height is the closed box's, its items come from the dialog.
enum class ControlKind { kLabel, kEdit, kButton, kRadio, kCheck, kGroup, kList };

struct ControlTemplate {
  ControlKind kind = ControlKind::kLabel;
  int id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;
  bool hidden = false;
  bool centred = false;
  bool rightAligned = false;
  bool isDefault = false;
  bool readOnly = false;
  bool multiLine = false;
};

struct DialogTemplate {
  std::string name;
  int width = 0, height = 0;
  std::string fontFace;
  int fontPoints = 8;
  std::string caption;
  bool borderless = false;  // no caption and no border
  std::vector<ControlTemplate> controls;

  // The control with `id`, or null.
  const ControlTemplate* Control(int id) const;
};

// Parses the template text format; lines that do not parse are skipped, so one bad line costs
// only its control. Texts in the source are UTF-8.
std::vector<DialogTemplate> ParseDialogTemplates(const std::string& source);

// The template named `name` among the embedded resources, or null when there is none.
const DialogTemplate* FindDialogTemplate(const std::string& name);

}  // namespace tabulo
