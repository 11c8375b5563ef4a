#pragma once
#include <string>

#include "core/documents/window_header.h"
#include "core/status.h"

// The margins dialog apart from its widgets: the print values every document window carries,
// what the dialog's fields show for them, and reading the fields back.
namespace tabulo {

// The dialog's fields: edits 211 to 214 in centimetres, radio buttons 251/252, check boxes
// 271/272, and which of the optional controls the margins kind shows.
struct MarginsFields {
  std::string edit211, edit212, edit213, edit214;
  bool radio251 = false, radio252 = false;
  bool check271 = false, check272 = false;
  bool showRadios = false;  // also edit 212 and label 232
  bool showCheck271 = false;
  bool showCheck272 = false;  // also edit 211 and label 231
};

// The fields for `settings` in the form of margins kind `kind` (text windows: 0).
MarginsFields MarginsSetUp(const PrintSettings& settings, int kind);

// Reads the fields (centimetres, at most 18 characters each) into `settings`: kOk, or
// kOutOfRange when a margin is below 0.25 inch or the fourth value below ZeroTol, and then
// `settings` is untouched.
Status MarginsAccept(const MarginsFields& fields, PrintSettings& settings);

}  // namespace tabulo
