/*
 * Turns the dialog text into DialogTemplate values. ParseDialogTemplates splits the source into
 * lines and words; a DIALOG line opens a template, the lines after it add controls to that
 * template, and END closes it. FindDialogTemplate parses the embedded text on its first call and
 * searches the kept result from then on.
 */
#include "app/toolkit/dialog_template.h"

#include <charconv>

#include "app/cp1252.h"
#include "app/toolkit/resource_words.h"
#include "resources/embedded.h"

namespace tabulo {
namespace {

// The whole word must be a number: "12x" and an empty word fail. `out` may already be written when
// the result is false, so the callers drop the half-filled structure.
bool ToInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool KindOf(const std::string& word, ControlKind& kind) {
  static const std::pair<const char*, ControlKind> kKinds[] = {
      {"label", ControlKind::kLabel},   {"edit", ControlKind::kEdit},
      {"button", ControlKind::kButton}, {"radio", ControlKind::kRadio},
      {"check", ControlKind::kCheck},   {"group", ControlKind::kGroup},
      {"list", ControlKind::kList}};
  for (const auto& [name, k] : kKinds)
    if (word == name) {
      kind = k;
      return true;
    }
  return false;
}

// Flags add up in any order, and an unknown word is ignored.
void ApplyFlag(ControlTemplate& c, const std::string& flag) {
  if (flag == "hidden") c.hidden = true;
  if (flag == "center") c.centred = true;
  if (flag == "right") c.rightAligned = true;
  if (flag == "default") c.isDefault = true;
  if (flag == "readonly") c.readOnly = true;
  if (flag == "multiline") c.multiLine = true;
}

// "kind id x y w h "text" flags..."
bool ParseControl(const std::vector<ResourceWord>& w, ControlTemplate& c) {
  // The word count is tested first, which keeps the indexing below in range. A line such as edit 5
  // 10 20 40 12 "" right gives control 5 at (10, 20), 40 wide, 12 high and right-aligned.
  if (w.size() < 7 || !KindOf(w[0].text, c.kind) || !w[6].quoted) return false;
  if (!ToInt(w[1].text, c.id) || !ToInt(w[2].text, c.x) || !ToInt(w[3].text, c.y) ||
      !ToInt(w[4].text, c.width) || !ToInt(w[5].text, c.height))
    return false;
  c.text = Utf8ToCp1252(w[6].text);
  for (size_t i = 7; i < w.size(); ++i) ApplyFlag(c, w[i].text);
  return true;
}

// "DIALOG name w h "font" points "caption" flags..."
bool ParseHeader(const std::vector<ResourceWord>& w, DialogTemplate& d) {
  if (w.size() < 7 || w[0].text != "DIALOG" || !w[4].quoted || !w[6].quoted) return false;
  if (!ToInt(w[2].text, d.width) || !ToInt(w[3].text, d.height) || !ToInt(w[5].text, d.fontPoints))
    return false;
  d.name = w[1].text;
  d.fontFace = Utf8ToCp1252(w[4].text);
  d.caption = Utf8ToCp1252(w[6].text);
  for (size_t i = 7; i < w.size(); ++i)
    if (w[i].text == "noborder") d.borderless = true;
  return true;
}

}  // namespace

// When two controls share an id the first one wins. The pointer refers into `controls` and lasts
// only as long as that vector is unchanged.
const ControlTemplate* DialogTemplate::Control(int id) const {
  for (const ControlTemplate& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

std::vector<DialogTemplate> ParseDialogTemplates(const std::string& source) {
  std::vector<DialogTemplate> out;
  bool open = false;
  for (std::string_view line : ResourceLines(source)) {
    std::vector<ResourceWord> w = SplitResourceLine(line);
    if (w.empty()) continue;
    if (w[0].text == "DIALOG" && !w[0].quoted) {
      DialogTemplate d;
      // A header that does not parse leaves `open` false, so its control lines are dropped instead
      // of landing in the template before it. A new header also ends a template that had no END.
      open = ParseHeader(w, d);
      if (open) out.push_back(std::move(d));
    } else if (w[0].text == "END") {
      open = false;
    } else if (open) {
      ControlTemplate c;
      // `open` is true only after a template was pushed, so out.back() exists.
      if (ParseControl(w, c)) out.back().controls.push_back(std::move(c));
    }
  }
  return out;
}

const DialogTemplate* FindDialogTemplate(const std::string& name) {
  // The static vector is never changed after it is built, so returned pointers stay valid between
  // calls.
  static const std::vector<DialogTemplate> templates =
      ParseDialogTemplates(std::string(EmbeddedResource("dialogs.txt")));
  for (const DialogTemplate& d : templates)
    if (d.name == name) return &d;
  return nullptr;
}

}  // namespace tabulo
