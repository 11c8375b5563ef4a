#pragma once
#include <cstdint>
#include <string>

#include "app/host.h"
#include "core/documents/settings_block.h"
#include "core/documents/window_header.h"

// What a document window shows and edits that belongs to its document, apart from the window's
// own set-up (WindowState): fonts, text colours, colour roles and palette, print values,
// placement, the file name with the open and save dialogs' state, the changed, confirmed and
// hidden marks, and the number format. A window over a document of the model finds these in
// that document; any other window (text, colour, message and frame windows) owns one
// DocumentFields.
namespace tabulo {

// The number format of a window without a matrix document.
struct NumberFormat {
  int16_t decimals = 5;
  int16_t fieldWidth = 7;
  int16_t minimumFieldWidth = 3;
  bool scientific = false;
  Real roundingUnit = 1e-5L;
};

struct DocumentFields {
  WindowSettingsBlock settings;  // fonts, text colours, role indices, palette
  PrintSettings print;
  WindowPlacement placement;
  FileDialogState dialog;  // dialog.fileName is the file name
  bool changed = false;
  bool nameConfirmed = false;
  bool hidden = false;
  NumberFormat format;

  // The ten font slots and the palette for a screen of `pixelsPerInch`.
  explicit DocumentFields(int32_t pixelsPerInch = 96);
};

// Where a window reaches those fields, in a DocumentFields or scattered over a document of the
// model. The number format is not among them: a matrix document keeps its own, which the
// matrix window's format commands reach.
struct DocumentFieldRefs {
  WindowSettingsBlock& settings;
  PrintSettings& print;
  WindowPlacement& placement;
  FileDialogState& dialog;
  std::string& fileName;
  bool& changed;
  bool& nameConfirmed;
  bool& hidden;
};

DocumentFieldRefs RefsTo(DocumentFields& fields);

}  // namespace tabulo
