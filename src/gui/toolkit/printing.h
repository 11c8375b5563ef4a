#pragma once
#include <string>

#include "core/documents/settings_block.h"
#include "core/numbers/cplx.h"

class QPrinter;

// Text printing (TTextout): the page layout of the model's page arithmetic drawn on a Qt
// printer.
namespace tabulo {

// The program's one printer, shared by all windows; the printer set-up dialog changes it.
QPrinter& CurrentPrinter();

// Prints `text` (ends at its end or at a zero byte) under the document name `title`, in the
// font of `font` at `points`, with the margins in inches (at least 0.25). Returns the number
// of pages printed; 0 when the printer could not start.
int PrintTextout(QPrinter& printer, const std::string& title, const std::string& text,
                 const LogFontRecord& font, int points, Real leftMargin, Real topMargin);

}  // namespace tabulo
