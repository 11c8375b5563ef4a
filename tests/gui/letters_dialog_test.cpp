// The decompositions' letters dialog as the desktop program shows it: its prompts, presets and
// typed letters reach the model's command.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/gui_host.h"
#include "gui/toolkit/qt_text.h"
#include "gui_test.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

// LU is given the letter K in place of the preset L, and the factor is then looked up under both
// letters.
TEST(LettersDialog, LuTakesItsLettersFromTheDialog) {
  test::App();
  GuiHost host;
  MatFrame frame(host);
  frame.SwitchMode(2);
  TMatData m;
  ASSERT_EQ(MakeMatrix(m, mkInteger, 2, 2), kOk);
  // The entries are 0, 1, 2 and 3, so the first pivot is zero and elimination cannot start without
  // exchanging rows.
  for (int k = 0; k < 4; ++k) BigFromInt(m.integers[size_t(k)], k);
  frame.StoreMatrix(mkInteger, 1, std::move(m));
  // This has to be armed before the dialog call below, which returns only once the dialog is
  // answered; the timer fires inside the dialog's own event loop.
  test::WhenModal([](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), ToQt(MessageTable(msg::kDecompositionTitles + 2)));
    EXPECT_EQ(ControlText(&d, 231), MessageTable(msg::kDecompositionPromptMatrix));
    EXPECT_EQ(ControlText(&d, 232), "P");
    auto* l = Control<QLineEdit>(&d, 213);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), "L");
    l->setText("K");
    test::SavePicture(d, "dialog_letters_lu");
    Control<QAbstractButton>(&d, 1)->click();
  });
  frame.DecompositionDialog(DecompositionKind::kLu);
  // Workspace places count from 1, so K is 11 and L is 12. The empty place 12 shows that the typed
  // letter replaced the preset.
  MatrixDocument* k = frame.workspace().At(mkInteger, 'K' - 'A' + 1);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->notes, MessageTable(msg::kDecompositionNotesL) + "A");
  EXPECT_EQ(frame.workspace().At(mkInteger, 'L' - 'A' + 1), nullptr);
}

}  // namespace
}  // namespace tabulo
