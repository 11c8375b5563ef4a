#include "gui/matwin/picture_commands.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>

#include "app/frame/geometry_messages.h"
#include "app/frame/mat_frame.h"
#include "app/frame/report_picture_messages.h"
#include "app/message_table.h"
#include "gui/toolkit/picture_canvas.h"
#include "gui/toolkit/printing.h"
#include "gui/toolkit/qt_text.h"

namespace tabulo {
namespace {
constexpr int kPrintFailedText = 2300;  // "não foi possível imprimir"
}

TPictureCommands::TPictureCommands(MatFrame& model, TPictureCanvas& canvas,
                                   const std::string& fileName, QWidget* parent)
    : QWidget(parent), model_(model), canvas_(canvas) {
  dialog_ = {MessageTable(picture_msg::kSaveFilter), "png", fileName};
  auto* save = new QPushButton(ToQt(MessageTable(geometry_msg::kSavePicture)), this);
  save->setObjectName("savePicture");
  connect(save, &QPushButton::clicked, this, &TPictureCommands::SaveCommand);
  auto* print = new QPushButton(ToQt(MessageTable(picture_msg::kPrint)), this);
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
  if (QFileInfo::exists(file) && !host.ConfirmOverwrite()) return;
  if (!SavePicture(canvas_, file, window()->windowTitle())) model_.ShowError(kCannotSave);
}

void TPictureCommands::PrintCommand() {
  if (!RunPrinterSetUp(window())) return;
  std::unique_ptr<QPrinter> printer = NewPrinter(CurrentPrinterChoice());
  if (!PrintPicture(canvas_, *printer, window()->windowTitle()))
    model_.host().AskUser(std::string(), MessageTable(kPrintFailedText), AskKind::kOk);
}

}  // namespace tabulo
