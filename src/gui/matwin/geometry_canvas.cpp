/*
 * Draws what a 2x2 or 3x3 matrix does to the unit square or cube and to a letter F inside it.
 * SetPathPoint computes the matrix for a point t of the path from 0 to 1; Draw sends shapes
 * through Map with that matrix, then through Project and a common scale to the screen. Dragging
 * turns the 3D view through SetView. Each setter only stores state and calls update, so the
 * drawing itself depends on path_, t_, the view angles and the geometry.
 */
#include "gui/matwin/geometry_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/frame/geometry_text.h"
#include "app/message_table.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

using Point = std::array<Real, 3>;

// The letter F inside the unit square: asymmetric, so mirror images and turns show.
const std::vector<std::vector<Point>> kLetterF = {
    {{{0.25, 0.15, 0}}, {{0.25, 0.85, 0}}, {{0.75, 0.85, 0}}},
    {{{0.25, 0.5, 0}}, {{0.6, 0.5, 0}}},
};

// Colours of the mapped shape by the determinant's sign: positive, negative, and zero within a
// tolerance.
const QColor kKept(40, 90, 200), kReversed(220, 110, 20), kFlat(120, 120, 120);
const QColor kInvariant(20, 150, 60), kBefore(170, 170, 170);

// Pairs of Corner indices. The square's edges are listed around its outline; the cube's join
// corners that differ in one bit. Taking only clear bits yields each of the 12 edges once: corner
// 5 (binary 101) adds just {5, 7}.
std::vector<std::array<int, 2>> Edges(int n) {
  if (n == 2) return {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
  std::vector<std::array<int, 2>> edges;
  for (int a = 0; a < 8; ++a)
    for (int bit = 1; bit < 8; bit <<= 1)
      if (!(a & bit)) edges.push_back({a, a | bit});
  return edges;
}

// Bits 0, 1 and 2 of the index are x, y and z, so corner 6 is (0, 1, 1).
Point Corner(int index) {
  return {Real(index & 1), Real((index >> 1) & 1), Real((index >> 2) & 1)};
}

// Expects the entries row by row, and treats an n other than 2 as 3.
Real Det(const std::vector<Real>& a, int n) {
  if (n == 2) return a[0] * a[3] - a[1] * a[2];
  return a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6]) +
         a[2] * (a[3] * a[7] - a[4] * a[6]);
}

}  // namespace

TGeometryCanvas::TGeometryCanvas(const MatrixGeometry& geometry, QWidget* parent)
    : TPictureCanvas(parent), g_(geometry) {
  setMinimumSize(360, 360);
  setObjectName("geometryCanvas");
  // Fills path_ before the first paint; the picture starts at the end of the path.
  SetPathPoint(1);
}

void TGeometryCanvas::SetPathPoint(Real t) {
  t_ = std::clamp(t, Real(0), Real(1));
  path_ = PathMatrix(g_, t_);
  update();
}

void TGeometryCanvas::SetView(double yaw, double pitch) {
  yaw_ = yaw;
  // Stops just short of a quarter turn (about 1.571 radians), so the view never tips past straight
  // above or below.
  pitch_ = std::clamp(pitch, -1.5, 1.5);
  update();
}

// Multiplies by the row-major path_. For n = 2 the third coordinate stays 0.
TGeometryCanvas::Point TGeometryCanvas::Map(const Point& p) const {
  Point out{0, 0, 0};
  for (int i = 0; i < g_.n; ++i)
    for (int j = 0; j < g_.n; ++j) out[size_t(i)] += path_[size_t(i * g_.n + j)] * p[size_t(j)];
  return out;
}

// A parallel projection: depth is dropped, so size does not change with distance.
QPointF TGeometryCanvas::Project(const Point& p) const {
  if (g_.n == 2) return {double(p[0]), double(p[1])};
  // Turn about the vertical z-axis, then tip toward the viewer; x to the right, z up.
  double x = double(p[0]), y = double(p[1]), z = double(p[2]);
  double x1 = x * std::cos(yaw_) - y * std::sin(yaw_);
  double y1 = x * std::sin(yaw_) + y * std::cos(yaw_);
  double up = z * std::cos(pitch_) - y1 * std::sin(pitch_);
  return {x1, up};
}

// Half the width of the world shown, measured after projection. It takes the corners and their
// images under g_.columns, not path_, so the scale holds still while t moves; in 3D it does change
// with the view angles.
double TGeometryCanvas::Extent() const {
  double extent = 1.5;
  auto reach = [&](const Point& p) {
    QPointF q = Project(p);
    extent = std::max({extent, std::fabs(q.x()), std::fabs(q.y())});
  };
  for (int c = 0; c < (1 << g_.n); ++c) {
    Point p = Corner(c);
    reach(p);
    Point image{0, 0, 0};
    for (int i = 0; i < g_.n; ++i)
      for (int j = 0; j < g_.n; ++j)
        image[size_t(i)] += g_.columns[size_t(j)][size_t(i)] * p[size_t(j)];
    reach(image);
  }
  return extent * 1.15;
}

void TGeometryCanvas::Draw(QPainter& p, const QSize& size) {
  const int width = size.width(), height = size.height();
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  // With no corner reaching beyond 1.5, Extent is 1.725, and a canvas 360 pixels wide and high
  // gets about 104 pixels per unit.
  double scale = std::min(width, height) / (2 * Extent());
  QPointF centre(width / 2.0, height / 2.0);
  auto screen = [&](const Point& w) {
    QPointF q = Project(w);
    // Screen y grows downward, hence the minus.
    return QPointF(centre.x() + q.x() * scale, centre.y() - q.y() * scale);
  };
  // Axes.
  p.setPen(QPen(QColor(210, 210, 210), 1));
  for (int axis = 0; axis < g_.n; ++axis) {
    Point a{0, 0, 0}, b{0, 0, 0};
    a[size_t(axis)] = -Extent();
    b[size_t(axis)] = Extent();
    p.drawLine(screen(a), screen(b));
  }
  // Invariant lines stay put: drawn along their directions, labelled with the eigenvalue.
  p.setPen(QPen(kInvariant, 1.5, Qt::DashLine));
  for (const InvariantLine& l : g_.lines) {
    // Dividing by the largest component gives the lines a length independent of how the direction
    // was scaled: (2, 4) becomes (0.5, 1) before it is stretched to 0.9 of the extent.
    Real norm = 0;
    for (Real x : l.direction) norm = std::max(norm, std::fabs(x));
    Point d{0, 0, 0};
    for (size_t k = 0; k < l.direction.size(); ++k) d[k] = l.direction[k] / norm * Extent() * 0.9;
    Point minus{-d[0], -d[1], -d[2]};
    p.drawLine(screen(minus), screen(d));
    // The label sits by the line's end, kept inside the canvas.
    QString label = QString::fromUtf8("\xce\xbb = ") + ToQt(ShortNumber(l.eigenvalue, 5));
    QPointF at = screen(d) + QPointF(4, -4);
    int room = p.fontMetrics().horizontalAdvance(label);
    at.setX(std::clamp(at.x(), 2.0, double(width - room - 2)));
    // The lower bound of 34 keeps labels below the text line drawn at y = 18.
    at.setY(std::clamp(at.y(), 34.0, double(height - 4)));
    p.drawText(at, label);
  }
  Real det = Det(path_, g_.n);
  // The tolerance grows with the determinant at t = 1 but not below 1e-12: a final determinant of
  // 1000 gives 1e-9. Rounding along the path then does not pick a colour by a stray sign.
  Real tiny = 1e-12L * std::max(Real(1), std::fabs(Det(PathMatrix(g_, 1), g_.n)));
  QColor after = std::fabs(det) <= tiny ? kFlat : det > 0 ? kKept : kReversed;
  auto drawShape = [&](bool mapped, const QPen& pen) {
    p.setPen(pen);
    for (auto e : Edges(g_.n)) {
      Point a = Corner(e[0]), b = Corner(e[1]);
      p.drawLine(screen(mapped ? Map(a) : a), screen(mapped ? Map(b) : b));
    }
    for (const auto& stroke : kLetterF)
      for (size_t k = 1; k < stroke.size(); ++k)
        p.drawLine(screen(mapped ? Map(stroke[k - 1]) : stroke[k - 1]),
                   screen(mapped ? Map(stroke[k]) : stroke[k]));
  };
  drawShape(false, QPen(kBefore, 1, Qt::DotLine));
  if (g_.n == 2) {
    QPainterPath square;
    square.moveTo(screen(Map(Corner(0))));
    // Goes around the outline; the order 1, 2, 3 would cross the square over itself.
    for (int c : {1, 3, 2}) square.lineTo(screen(Map(Corner(c))));
    square.closeSubpath();
    QColor fill = after;
    fill.setAlpha(50);
    // Filled before the mapped outline, so the outline and the F lie on top of the tint.
    p.fillPath(square, fill);
  }
  drawShape(true, QPen(after, 2));
  // The images of the basis vectors: the columns of the current matrix.
  for (int j = 0; j < g_.n; ++j) {
    Point e{0, 0, 0};
    e[size_t(j)] = 1;
    QPointF tip = screen(Map(e));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(screen({0, 0, 0}), tip);
    p.drawText(tip + QPointF(4, 12), QString("Ae%1").arg(j + 1));
  }
  p.setPen(Qt::black);
  int measure = g_.n == 2 ? msg::kGeometryArea : msg::kGeometryVolume;
  // The determinant is shown with its sign, so a reversing map gives a negative measure.
  p.drawText(QPointF(8, 18), QString("t = %1   ").arg(double(t_), 0, 'f', 2) +
                                 ToQt(MessageTable(measure) + ShortNumber(det, 5)));
}

void TGeometryCanvas::mousePressEvent(QMouseEvent* e) {
  dragFrom_ = e->position().toPoint();
}

void TGeometryCanvas::mouseMoveEvent(QMouseEvent* e) {
  // Only the 3D view can be turned; Project ignores the angles when n is 2.
  if (g_.n != 3 || !(e->buttons() & Qt::LeftButton)) return;
  QPoint now = e->position().toPoint();
  QPoint d = now - dragFrom_;
  // Moves the start along with the pointer, so each event adds only its own step. At 0.01 radian
  // per pixel, 100 pixels turn the view by 1 radian.
  dragFrom_ = now;
  SetView(yaw_ + d.x() * 0.01, pitch_ + d.y() * 0.01);
}

}  // namespace tabulo
