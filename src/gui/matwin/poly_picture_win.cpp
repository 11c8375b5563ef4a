/*
 * Assembles a top-level window that stacks the drawn picture, the same polynomial as read-only
 * text, and the commands that act on the picture. The constructor does all the work, and the
 * canvas has to exist before the commands, which take a reference to it.
 */
#include "gui/matwin/poly_picture_win.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "app/toolkit/text_document.h"
#include "gui/matwin/picture_commands.h"
#include "gui/matwin/poly_picture_canvas.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {

TPolyPictureWin::TPolyPictureWin(MatFrame& model, const PolyPicture& picture,
                                 const std::string& text, char letter, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setWindowTitle(ToQt(MessageTable(msg::kPictureCaption) + " " + std::string(1, letter)));
  // Closing destroys the window together with its children, so no pointer or reference from
  // canvas() or commands() may be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  canvas_ = new TPolyPictureCanvas(picture, this);
  auto* words = new QPlainTextEdit(ToQt(ToControlLines(text)), this);
  words->setReadOnly(true);
  words->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  words->setMaximumHeight(140);
  commands_ = new TPictureCommands(model, *canvas_, "polinomio.png", this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(canvas_, 1);
  layout->addWidget(words);
  layout->addWidget(commands_);
  resize(860, 600);
}

}  // namespace tabulo
