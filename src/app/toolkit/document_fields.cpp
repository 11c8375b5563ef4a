/*
 * Gives a window its own document fields with default settings, and hands out references to them.
 */
#include "app/toolkit/document_fields.h"

#include "core/documents/window_defaults.h"

namespace tabulo {

DocumentFields::DocumentFields(int32_t pixelsPerInch)
    : settings(DefaultSettingsBlock(pixelsPerInch)) {}

// The order must follow the members of DocumentFieldRefs: swapped bools would still compile. The
// references must not outlive `fields`.
DocumentFieldRefs RefsTo(DocumentFields& fields) {
  return {fields.settings,        fields.print,   fields.placement,     fields.dialog,
          fields.dialog.fileName, fields.changed, fields.nameConfirmed, fields.hidden};
}

}  // namespace tabulo
