/*
 * Draws the mode's name centred in white over whatever lies behind the widget. SetMode stores the
 * text and schedules a repaint, and each paint asks FittedFont for the size again, so a resize
 * needs no handling of its own.
 */
#include "gui/frame/mode_banner.h"

#include <QFontMetrics>
#include <QPainter>

namespace tabulo {
namespace {

constexpr int kLargestPoints = 16;
constexpr int kSmallestPoints = 5;
constexpr int kMargin = 4;

}  // namespace

ModeBanner::ModeBanner(QWidget* parent) : QWidget(parent) {
  setObjectName("modeBanner");
  setAttribute(Qt::WA_TransparentForMouseEvents);  // drops and clicks go to the frame
}

void ModeBanner::SetMode(const QString& name) {
  mode_ = name;
  update();
}

QFont ModeBanner::FittedFont() const {
  QFont f = font();
  f.setBold(true);
  // Tries 16 points down to 6. When none fits, the loop ends with 6 still set, so a longer name is
  // drawn at that size.
  for (int points = kLargestPoints; points > kSmallestPoints; --points) {
    f.setPointSize(points);
    QFontMetrics fm(f);
    if (fm.horizontalAdvance(mode_) <= width() - 2 * kMargin && fm.height() <= height()) break;
  }
  return f;
}

void ModeBanner::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(FittedFont());
  p.setPen(Qt::white);
  p.drawText(rect(), Qt::AlignCenter, mode_);
}

}  // namespace tabulo
