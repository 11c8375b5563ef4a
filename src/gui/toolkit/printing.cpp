/*
 * Keeps the program's one printer choice, makes fresh printers from it and prints texts on them
 * page by page. The set-up dialog works on such a printer, and the choice is read back from it
 * only on ok, so a cancelled dialog changes nothing. PrintTextout works in device pixels: it
 * measures the paper, sizes the font from the vertical resolution, and has LayoutPage give the
 * origin and the lines per page before it draws.
 */
#include "gui/toolkit/printing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/toolkit/page_layout.h"
#include "gui/toolkit/font_convert.h"
#include "gui/toolkit/qt_text.h"

namespace tabulo {

PrinterChoice& CurrentPrinterChoice() {
  static PrinterChoice choice;
  return choice;
}

std::unique_ptr<QPrinter> NewPrinter(const PrinterChoice& choice) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (choice.format == QPrinter::PdfFormat) {
    printer->setOutputFormat(QPrinter::PdfFormat);
  } else if (!choice.printerName.isEmpty()) {
    printer->setPrinterName(choice.printerName);
  }
  // Qt ties the output format to this name: one ending in ".pdf" selects PDF even when a native
  // printer was set above.
  printer->setOutputFileName(choice.outputFile);
  if (choice.layout.isValid()) printer->setPageLayout(choice.layout);
  printer->setCopyCount(choice.copies);
  printer->setColorMode(choice.colour);
  printer->setDuplex(choice.duplex);
  return printer;
}

PrinterChoice ChoiceOf(const QPrinter& printer) {
  PrinterChoice c;
  c.format = printer.outputFormat();
  c.printerName = c.format == QPrinter::PdfFormat ? QString() : printer.printerName();
  c.outputFile = printer.outputFileName();
  c.layout = printer.pageLayout();
  c.copies = printer.copyCount();
  c.colour = printer.colorMode();
  c.duplex = printer.duplex();
  return c;
}

bool PrinterReachable(const PrinterChoice& choice) {
  // PDF and print-to-file jobs need no installed printer, so the system's list is asked for only
  // when neither applies.
  return choice.format == QPrinter::PdfFormat || !choice.outputFile.isEmpty() ||
         !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool RunPrinterSetUp(QWidget* parent) {
  std::unique_ptr<QPrinter> printer = NewPrinter(CurrentPrinterChoice());
  QPrintDialog dialog(printer.get(), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  CurrentPrinterChoice() = ChoiceOf(*printer);
  return true;
}

int PrintTextout(QPrinter& printer, const std::string& title, const std::string& text,
                 const LogFontRecord& font, int points, Real leftMargin, Real topMargin) {
  printer.setDocName(ToQt(title));
  QPainter painter;
  if (!painter.begin(&printer)) return -1;
  PrinterMetrics metrics;
  metrics.dpiX = printer.logicalDpiX();
  metrics.dpiY = printer.logicalDpiY();
  QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
  QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
  // Both rectangles are measured from the paper's corner, so the differences are the left and top
  // strips outside the page area.
  metrics.offsetX = page.left() - paper.left();
  metrics.offsetY = page.top() - paper.top();
  metrics.widthMm = Real(printer.paperRect(QPrinter::Millimeter).width());

  QFont printFont = FontFromRecord(font, 0);
  // The sign is dropped and zero raised to 1, because Qt refuses a pixel size of zero or less.
  printFont.setPixelSize(std::max(1, std::abs(PrintFontHeight(points, metrics.dpiY))));
  // Measured for the printer; screen metrics would give the wrong line height.
  QFontMetrics fm(printFont, &printer);
  const int lineHeight = std::max(1, fm.height());
  PageFrame frame = LayoutPage(metrics, leftMargin, topMargin, lineHeight);
  painter.setFont(printFont);

  int pages = 0;
  size_t pos = 0;
  while (TextRemains(text, pos)) {
    // The first page exists as soon as the painter begins, so three pages take two newPage calls
    // and no blank sheet follows the last.
    if (pages > 0 && !printer.newPage()) {
      painter.end();
      return -1;
    }
    int y = frame.y;
    for (const std::string& line : TakePageLines(text, pos, frame.linesPerPage)) {
      // drawText takes the baseline, not the top of the line: a line at y 200 with an ascent of 80
      // is drawn at 280.
      painter.drawText(frame.x, y + fm.ascent(), ToQt(line));
      y += lineHeight;
    }
    ++pages;
  }
  // A spooler or a file that refuses the job shows up only when the painter ends.
  if (!painter.end() || printer.printerState() == QPrinter::Error) return -1;
  return pages;
}

}  // namespace tabulo
