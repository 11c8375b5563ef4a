/*
 * Installs Qt's Portuguese texts, then builds widgets whose wording comes from Qt and compares
 * what they show.
 */
#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include "gui/toolkit/qt_translations.h"
#include "gui_test.h"

namespace tabulo {
namespace {

// Drops the mnemonic marks, so "&Sim" compares equal to "Sim" wherever the translation puts its
// shortcut.
QString Plain(QString text) {
  return text.remove(QLatin1Char('&'));
}

// The buttons Qt names itself, as the message boxes, the font and the printer dialogs show them.
TEST(StandardTranslations, QtsOwnButtonsSpeakPortuguese) {
  test::App();
  ASSERT_TRUE(InstallStandardTranslations()) << "qtbase_pt_BR is not installed";
  // Built after the installation, because standard buttons take their text when they are created.
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                       QDialogButtonBox::No | QDialogButtonBox::Save);
  EXPECT_EQ(Plain(box.button(QDialogButtonBox::Cancel)->text()), "Cancelar");
  EXPECT_EQ(Plain(box.button(QDialogButtonBox::Yes)->text()), "Sim");
  EXPECT_EQ(Plain(box.button(QDialogButtonBox::No)->text()), QString::fromUtf8("Não"));
  EXPECT_EQ(Plain(box.button(QDialogButtonBox::Save)->text()), "Salvar");
  QFileDialog dialog;
  // A native dialog has no Qt child widgets, so the label could not be found in it.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  auto* label = dialog.findChild<QLabel*>("fileNameLabel");
  ASSERT_NE(label, nullptr);
  // Only the English wording is ruled out; the exact translation is left open.
  EXPECT_FALSE(Plain(label->text()).startsWith("File name")) << label->text().toStdString();
  EXPECT_TRUE(InstallStandardTranslations()) << "a second call changes nothing";
}

}  // namespace
}  // namespace tabulo
