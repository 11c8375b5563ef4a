#pragma once
#include <QString>
#include <QWidget>

// The frame's title is the only other sign of the mode, and a narrow frame or a window manager's
// title font cuts it ("tabulo… plexa]"). The banner repeats the mode's name in the frame's
// client area, in the largest bold type up to 16 points that fits, so that it shows whole at any
// frame size and reads from the back of a classroom.
namespace tabulo {

class ModeBanner : public QWidget {
 public:
  explicit ModeBanner(QWidget* parent);

  void SetMode(const QString& name);
  const QString& mode() const { return mode_; }
  // The type the name is drawn in at the banner's present size.
  QFont FittedFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString mode_;
};

}  // namespace tabulo
