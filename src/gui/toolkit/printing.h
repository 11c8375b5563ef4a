#pragma once
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <memory>
#include <string>

#include "core/documents/settings_block.h"
#include "core/numbers/cplx.h"

class QWidget;

// Text printing (TTextout): the page layout of the model's page arithmetic drawn on a Qt
// printer, and the program's one printer choice.
namespace tabulo {

// What the printer set-up chose, shared by all windows. Every job and every set-up works on a
// fresh QPrinter made from it: a printer left active by a failed job cannot be changed, so none
// is kept from one job to the next.
struct PrinterChoice {
  QPrinter::OutputFormat format = QPrinter::NativeFormat;
  QString printerName;  // empty: the system's default printer
  QString outputFile;   // a PDF file, or a native printer's print-to-file name
  QPageLayout layout;   // invalid: the new printer's own default
  int copies = 1;
  QPrinter::ColorMode colour = QPrinter::GrayScale;
  QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};

PrinterChoice& CurrentPrinterChoice();
// A new printer set up as `choice` says.
std::unique_ptr<QPrinter> NewPrinter(const PrinterChoice& choice);
// The choice a printer holds (after the set-up dialog).
PrinterChoice ChoiceOf(const QPrinter& printer);
// True when a job of `choice` has somewhere to go: a PDF file, or an installed printer.
bool PrinterReachable(const PrinterChoice& choice);

// The printer set-up dialog over `parent` on a fresh printer of the current choice; on ok the
// choice becomes what the dialog set. True on ok.
bool RunPrinterSetUp(QWidget* parent);

// Prints `text` (ends at its end or at a zero byte) under the document name `title`, in the
// font of `font` at `points`, with the margins in inches (at least 0.25). Returns the number
// of pages printed (0 for an empty text), or -1 when the printer could not start or take a
// page.
int PrintTextout(QPrinter& printer, const std::string& title, const std::string& text,
                 const LogFontRecord& font, int points, Real leftMargin, Real topMargin);

}  // namespace tabulo
