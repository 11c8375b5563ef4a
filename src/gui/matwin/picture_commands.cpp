/*
 * Puts a save and a print button beside a picture and carries out their commands on the canvas it
 * was given. Both commands ask the user first, stop silently on a refusal, and report a failure of
 * the output itself. The canvas and model are held by reference and must outlive the buttons.
 */
#include "gui/matwin/picture_commands.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>

#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "gui/toolkit/picture_canvas.h"
#include "gui/toolkit/printing.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {}

TPictureCommands::TPictureCommands(MatFrame& model, TPictureCanvas& canvas,
                                   const std::string& fileName, QWidget* parent)
    : QWidget(parent), model_(model), canvas_(canvas) {
  // Kept as a member, so each save passes the same dialog state; fileName is only its first value.
  dialog_ = {MessageTable(msg::kPictureSaveFilter), "png", fileName};
  auto* save = new QPushButton(ToQt(MessageTable(msg::kGeometrySavePicture)), this);
  save->setObjectName("savePicture");
  connect(save, &QPushButton::clicked, this, &TPictureCommands::SaveCommand);
  auto* print = new QPushButton(ToQt(MessageTable(msg::kPicturePrint)), this);
  print->setObjectName("printPicture");
  connect(print, &QPushButton::clicked, this, &TPictureCommands::PrintCommand);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  row->addWidget(save);
  row->addWidget(print);
}

void TPictureCommands::SaveCommand() {
  Host& host = model_.host();
  std::string path;
  if (!host.ChooseSaveFile(dialog_, path)) return;
  QString file = PathToQt(path);
  // The question comes before any writing, and declining leaves the existing file untouched.
  if (QFileInfo::exists(file) && !host.ConfirmOverwrite()) return;
  if (!SavePicture(canvas_, file, window()->windowTitle())) model_.ShowError(kCannotSave);
}

void TPictureCommands::PrintCommand() {
  if (!RunPrinterSetUp(window())) return;
  // The printer is made after the set-up, so that it takes the choice in force once the user has
  // confirmed.
  std::unique_ptr<QPrinter> printer = NewPrinter(CurrentPrinterChoice());
  if (!PrintPicture(canvas_, *printer, window()->windowTitle()))
    model_.host().AskUser(std::string(), MessageTable(msg::kPrintFailed), AskKind::kOk);
}

}  // namespace tabulo
