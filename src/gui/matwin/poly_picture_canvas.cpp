#include "gui/matwin/poly_picture_canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/frame/geometry_text.h"
#include "app/frame/report_picture_text.h"
#include "app/message_table.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

constexpr int kLabelDecimals = 3;
// Beyond this many roots only the multiple ones are labelled, so the labels stay readable.
constexpr size_t kLabelledRoots = 12;
constexpr int kCircleSteps = 180;
constexpr double kMargin = 36;  // room for the bounds' numbers around each panel
constexpr double kTitleRoom = 28;
const QColor kCurve(40, 90, 200), kRoot(200, 40, 40), kAxis(150, 150, 150), kFrame(210, 210, 210);

// Maps [from, to] onto [a, b] of the screen.
double Along(Real x, Real from, Real to, double a, double b) {
  return a + double((x - from) / (to - from)) * (b - a);
}

QString Number(Real x) {
  return ToQt(ShortNumber(x, kLabelDecimals));
}

// The bounds of a panel: below its left and right ends, beside its top and bottom.
void DrawBounds(QPainter& p, const QRectF& r, Real left, Real right, Real low, Real high) {
  p.setPen(Qt::black);
  const QFontMetricsF fm(p.font());
  p.drawText(QPointF(r.left(), r.bottom() + fm.ascent() + 2), Number(left));
  QString rightText = Number(right);
  p.drawText(QPointF(r.right() - fm.horizontalAdvance(rightText), r.bottom() + fm.ascent() + 2),
             rightText);
  QString highText = Number(high), lowText = Number(low);
  p.drawText(QPointF(r.left() - fm.horizontalAdvance(highText) - 3, r.top() + fm.ascent()),
             highText);
  p.drawText(QPointF(r.left() - fm.horizontalAdvance(lowText) - 3, r.bottom()), lowText);
}

// The part of the segment a-b inside r, by Liang and Barsky's clipping; false when none. The
// pictures cut their curves themselves, since an SVG file does not keep the painter's clip.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const QPointF d = b - a;
  // Keeps the t with p t <= q.
  auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!edge(-d.x(), a.x() - r.left()) || !edge(d.x(), r.right() - a.x()) ||
      !edge(-d.y(), a.y() - r.top()) || !edge(d.y(), r.bottom() - a.y()))
    return false;
  const QPointF from = a;
  a = from + t0 * d;
  b = from + t1 * d;
  return true;
}

// The polyline through `points`, cut to r.
QPainterPath ClippedPolyline(const std::vector<QPointF>& points, const QRectF& r) {
  QPainterPath path;
  bool drawing = false;
  for (size_t k = 1; k < points.size(); ++k) {
    QPointF a = points[k - 1], b = points[k];
    if (!ClipSegment(a, b, r)) {
      drawing = false;
      continue;
    }
    // A segment that starts inside goes on from the last one's end.
    if (!drawing) path.moveTo(a);
    path.lineTo(b);
    drawing = r.contains(points[k]);
  }
  return path;
}

void DrawDot(QPainter& p, const QPointF& at) {
  p.setPen(Qt::NoPen);
  p.setBrush(kRoot);
  p.drawEllipse(at, 4, 4);
  p.setBrush(Qt::NoBrush);
}

}  // namespace

TPolyPictureCanvas::TPolyPictureCanvas(const PolyPicture& picture, QWidget* parent)
    : TPictureCanvas(parent), g_(picture) {
  setMinimumSize(640, 340);
  setObjectName("polyPictureCanvas");
}

void TPolyPictureCanvas::Panels(const QSize& size, QRectF& graph, QRectF& plane) {
  const double height = std::max(1.0, size.height() - kTitleRoom - kMargin);
  const double side = std::min(height, std::max(1.0, size.width() / 2.0 - 1.5 * kMargin));
  plane = QRectF(size.width() - kMargin / 2 - side, kTitleRoom, side, side);
  graph = QRectF(kMargin * 1.5, kTitleRoom, std::max(1.0, plane.left() - 3 * kMargin), height);
}

void TPolyPictureCanvas::Draw(QPainter& p, const QSize& size) {
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  QRectF graph, plane;
  Panels(size, graph, plane);
  DrawGraph(p, graph);
  DrawPlane(p, plane);
}

void TPolyPictureCanvas::DrawGraph(QPainter& p, const QRectF& r) const {
  auto at = [&](Real x, Real v) {
    return QPointF(Along(x, g_.left, g_.right, r.left(), r.right()),
                   Along(v, g_.low, g_.high, r.bottom(), r.top()));
  };
  p.setPen(Qt::black);
  p.drawText(QPointF(r.left(), r.top() - 8), ToQt(MessageTable(msg::kPictureGraphTitle)));
  p.setPen(QPen(kFrame, 1));
  p.drawRect(r);
  // The real axis, and the value axis when zero is in the stretch.
  p.setPen(QPen(kAxis, 1));
  p.drawLine(at(g_.left, 0), at(g_.right, 0));
  if (g_.left < 0 && g_.right > 0) p.drawLine(at(0, g_.low), at(0, g_.high));
  std::vector<QPointF> curve;
  const Real span = g_.high - g_.low;
  for (size_t k = 0; k < g_.xs.size(); ++k) {
    // Values far outside are drawn at a bounded height: the cut is the same, the numbers small.
    curve.push_back(
        at(g_.xs[k], std::clamp(g_.values[k], g_.low - 10 * span, g_.high + 10 * span)));
  }
  p.setPen(QPen(kCurve, 2));
  p.drawPath(ClippedPolyline(curve, r));
  // The real roots on the axis, labelled alternately below and above it.
  const QFontMetricsF fm(p.font());
  for (size_t k = 0; k < g_.realRoots.size(); ++k) {
    QPointF dot = at(g_.realRoots[k], 0);
    DrawDot(p, dot);
    if (g_.realRoots.size() > kLabelledRoots && g_.realMultiplicities[k] < 2) continue;
    QString label = ToQt(RootText({g_.realRoots[k], 0}, g_.realMultiplicities[k], kLabelDecimals));
    double x = std::clamp(dot.x() - fm.horizontalAdvance(label) / 2, r.left(),
                          std::max(r.left(), r.right() - fm.horizontalAdvance(label)));
    double y = k % 2 ? dot.y() - 8 : dot.y() + fm.ascent() + 6;
    p.setPen(kRoot);
    p.drawText(QPointF(x, y), label);
  }
  DrawBounds(p, r, g_.left, g_.right, g_.low, g_.high);
}

void TPolyPictureCanvas::DrawPlane(QPainter& p, const QRectF& r) const {
  auto at = [&](Real re, Real im) {
    return QPointF(Along(re, g_.reLow, g_.reHigh, r.left(), r.right()),
                   Along(im, g_.imLow, g_.imHigh, r.bottom(), r.top()));
  };
  p.setPen(Qt::black);
  p.drawText(QPointF(r.left(), r.top() - 8), ToQt(MessageTable(msg::kPicturePlaneTitle)));
  p.setPen(QPen(kFrame, 1));
  p.drawRect(r);
  p.setPen(QPen(kAxis, 1));
  p.drawLine(at(g_.reLow, 0), at(g_.reHigh, 0));
  if (g_.reLow < 0 && g_.reHigh > 0) p.drawLine(at(0, g_.imLow), at(0, g_.imHigh));
  // The unit circle, where the roots of rotations lie.
  std::vector<QPointF> circle;
  for (int k = 0; k <= kCircleSteps; ++k) {
    Real angle = 2 * std::acos(Real(-1)) * k / kCircleSteps;
    circle.push_back(at(std::cos(angle), std::sin(angle)));
  }
  p.setPen(QPen(kAxis, 1, Qt::DashLine));
  p.drawPath(ClippedPolyline(circle, r));
  const QFontMetricsF fm(p.font());
  for (size_t k = 0; k < g_.poly.roots.size(); ++k) {
    const TCplx& z = g_.poly.roots[k];
    QPointF dot = at(z.re, z.im);
    DrawDot(p, dot);
    if (g_.poly.roots.size() > kLabelledRoots && g_.poly.multiplicities[k] < 2) continue;
    QString label = ToQt(RootText(z, g_.poly.multiplicities[k], kLabelDecimals));
    double x = std::min(dot.x() + 7, r.right() - fm.horizontalAdvance(label));
    p.setPen(kRoot);
    p.drawText(QPointF(std::max(x, r.left()), dot.y() - 6), label);
  }
  DrawBounds(p, r, g_.reLow, g_.reHigh, g_.imLow, g_.imHigh);
}

}  // namespace tabulo
