/*
 * Lays out the geometry picture above a slider, the selectable description and the save and print
 * buttons. Moving the slider sends its value to the canvas as a path point; the text stays the
 * same throughout. The child widgets belong to the window, which deletes itself on closing.
 */
#include "gui/matwin/geometry_win.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "gui/matwin/geometry_canvas.h"
#include "gui/matwin/picture_commands.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {
constexpr int kSliderSteps = 100;
}

TGeometryWin::TGeometryWin(MatFrame& model, const MatrixGeometry& geometry, const std::string& text,
                           char letter, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setWindowTitle(ToQt(MessageTable(msg::kGeometryCaption) + " " + std::string(1, letter)));
  setAttribute(Qt::WA_DeleteOnClose);
  canvas_ = new TGeometryCanvas(geometry, this);
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setRange(0, kSliderSteps);
  // The range must come first: a new slider ends at 99 and would clamp 100. This start value needs
  // no signal, because the canvas already begins at path point 1.
  slider_->setValue(kSliderSteps);
  slider_->setObjectName("pathSlider");
  // Slider value 25 becomes path point 0.25.
  connect(slider_, &QSlider::valueChanged, this,
          [this](int v) { canvas_->SetPathPoint(Real(v) / kSliderSteps); });
  text_ = new QLabel(ToQt(text), this);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  commands_ = new TPictureCommands(model, *canvas_, "geometria.png", this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("I", this));
  row->addWidget(slider_, 1);
  row->addWidget(new QLabel(QString(QChar(letter)), this));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(canvas_, 1);
  layout->addLayout(row);
  layout->addWidget(text_);
  layout->addWidget(commands_);
}

}  // namespace tabulo
