#include "gui/toolkit/printing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "app/toolkit/page_layout.h"
#include "gui/toolkit/font_convert.h"
#include "gui/toolkit/qt_text.h"

namespace tabulo {

QPrinter& CurrentPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

int PrintTextout(QPrinter& printer, const std::string& title, const std::string& text,
                 const LogFontRecord& font, int points, Real leftMargin, Real topMargin) {
  printer.setDocName(ToQt(title));
  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  PrinterMetrics metrics;
  metrics.dpiX = printer.logicalDpiX();
  metrics.dpiY = printer.logicalDpiY();
  QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
  QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
  metrics.offsetX = page.left() - paper.left();
  metrics.offsetY = page.top() - paper.top();
  metrics.widthMm = Real(printer.paperRect(QPrinter::Millimeter).width());

  QFont printFont = FontFromRecord(font, 0);
  printFont.setPixelSize(std::max(1, std::abs(PrintFontHeight(points, metrics.dpiY))));
  QFontMetrics fm(printFont, &printer);
  const int lineHeight = std::max(1, fm.height());
  PageFrame frame = LayoutPage(metrics, leftMargin, topMargin, lineHeight);
  painter.setFont(printFont);

  int pages = 0;
  size_t pos = 0;
  while (TextRemains(text, pos)) {
    if (pages > 0 && !printer.newPage()) break;
    int y = frame.y;
    for (const std::string& line : TakePageLines(text, pos, frame.linesPerPage)) {
      painter.drawText(frame.x, y + fm.ascent(), ToQt(line));
      y += lineHeight;
    }
    ++pages;
  }
  painter.end();
  return pages;
}

}  // namespace tabulo
