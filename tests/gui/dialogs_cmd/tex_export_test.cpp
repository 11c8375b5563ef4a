// The TeX command of a matrix window through the GUI host: the save dialog, the overwrite
// question, "TEXMAT" with its presets, the file and the "sucesso" box.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/message_table.h"
#include "dialog_fixture.h"
#include "gui/toolkit/gui_host.h"
#include "gui/toolkit/qt_text.h"
#include "gui/toolkit/t_dlg.h"

namespace tabulo {
namespace {

using test::Click;
using test::WhenModalIs;

bool IsFileDialog(QWidget& w) {
  return qobject_cast<QFileDialog*>(&w) != nullptr;
}

bool IsTemplate(QWidget& w, const std::string& name) {
  auto* d = qobject_cast<TDlg*>(&w);
  return d && d->templateName() == name;
}

class TeXExport : public test::GuiTest {
 protected:
  TeXExport() {
    TMatData m = test::RealMatrix(2, 2, {1, 2, 3, 4});
    StoreOutcome out = model.StoreMatrix(mkReal, 1, std::move(m));
    document = out.document;
    document->format.decimals = 2;
    path = dir.filePath("matriz.tex");
  }

  // Answers the save dialog with `path`.
  void ChooseFile() {
    WhenModalIs(IsFileDialog, [this](QWidget& w) {
      auto* dialog = qobject_cast<QFileDialog*>(&w);
      EXPECT_EQ(dialog->selectedFiles().value(0).section('/', -1), "semnome.tex");
      EXPECT_TRUE(dialog->nameFilters().value(0).startsWith("Arquivos TeX (*.TEX)"));
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides its override
    });
  }
  // Checks the presets of "TEXMAT", picks a delimiter and an alignment, and confirms (or
  // cancels with "fechar").
  void ChooseOptions(int delimiter, int alignment, int button = 1) {
    WhenModalIs([](QWidget& w) { return IsTemplate(w, "TEXMAT"); },
                [=, this](QWidget& w) {
                  EXPECT_EQ(FromQt(w.windowTitle()), "matriz [TeX]");
                  EXPECT_TRUE(ControlChecked(&w, 251));
                  EXPECT_TRUE(ControlChecked(&w, 261));
                  if (optionsShown++ == 0) test::SavePicture(w, "dialog_TEXMAT");
                  Click(w, delimiter);
                  Click(w, alignment);
                  Click(w, button);
                });
  }
  void ExpectSuccessBox() {
    WhenModalIs([](QWidget& w) { return IsTemplate(w, "OKMBOX"); },
                [this](QWidget& w) {
                  EXPECT_EQ(FromQt(w.windowTitle()), "sucesso");
                  EXPECT_EQ(ControlText(&w, 231), "Arquivo TeX salvo");
                  ++successBoxes;
                  Click(w, 1);
                });
  }
  std::string FileBytes() {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "(no file)";
    return f.readAll().toStdString();
  }

  GuiHost host;
  MatFrame model{host};
  MatrixDocument* document = nullptr;
  QTemporaryDir dir;
  QString path;
  int optionsShown = 0;
  int successBoxes = 0;
};

TEST_F(TeXExport, WritesTheChosenFormAndAsksBeforeOverwriting) {
  ChooseFile();
  ChooseOptions(251, 262);  // parentheses, centred
  ExpectSuccessBox();
  model.TeXMatrixCommand(*document);
  EXPECT_EQ(successBoxes, 1);
  EXPECT_EQ(FileBytes(), "\\left(\\matrix{\r\n1.00&2.00\\cr\r\n3.00&4.00\\cr\r\n}\\right)\r\n");

  // The file exists now: "sim" to the overwrite question; the options start from the presets.
  ChooseFile();
  WhenModalIs([](QWidget& w) { return IsTemplate(w, "YNCMBOX"); },
              [](QWidget& w) {
                EXPECT_EQ(FromQt(w.windowTitle()), "cuidado!");
                EXPECT_EQ(ControlText(&w, 231), "sobreescrever o arquivo existente?");
                Click(w, 88);
              });
  ChooseOptions(253, 263);  // vertical bars, right
  ExpectSuccessBox();
  model.TeXMatrixCommand(*document);
  EXPECT_EQ(optionsShown, 2);
  EXPECT_EQ(successBoxes, 2);
  EXPECT_EQ(FileBytes(),
            "\\left\\vert\\matrix{\r\n\\hfill 1.00&\\hfill 2.00\\cr\r\n"
            "\\hfill 3.00&\\hfill 4.00\\cr\r\n}\\right\\vert\r\n");
}

TEST_F(TeXExport, CancelAndRefusalEndSilently) {
  // "não" to the overwrite question, then "fechar" in the options: the file stays as it was.
  QFile existing(path);
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("old");
  existing.close();
  ChooseFile();
  WhenModalIs([](QWidget& w) { return IsTemplate(w, "YNCMBOX"); },
              [](QWidget& w) { Click(w, 89); });
  model.TeXMatrixCommand(*document);
  ChooseFile();
  WhenModalIs([](QWidget& w) { return IsTemplate(w, "YNCMBOX"); },
              [](QWidget& w) { Click(w, 88); });
  ChooseOptions(250, 261, 2);
  model.TeXMatrixCommand(*document);
  EXPECT_EQ(FileBytes(), "old");

  // A file that cannot be created: no box at all.
  path = dir.filePath("missing/folder/m.tex");
  ChooseFile();
  ChooseOptions(250, 261);
  model.TeXMatrixCommand(*document);
  EXPECT_EQ(optionsShown, 2);
  EXPECT_EQ(successBoxes, 0);
  EXPECT_EQ(FileBytes(), "(no file)");
}

}  // namespace
}  // namespace tabulo
