#pragma once
#include <QFont>

#include "core/documents/settings_block.h"

// Font descriptions of the files (LOGFONTA records) and Qt fonts. A slot keeps its record; a
// QFont is made from it for drawing, and a record is made back only when the user picks a new
// font, so a record read from a file is written back unchanged.
namespace tabulo {

// Points the Windows face names of the resources and files at their metric-compatible
// Liberation faces where fontconfig would pick something else; runs once.
void InstallFontSubstitutes();

// The Qt font of a record at `points` (the slot's point size; the record's height when 0).
QFont FontFromRecord(const LogFontRecord& record, int points);

// The record of a Qt font for a screen of `pixelsPerInch`. Fields Qt does not express
// (character set, precisions, quality, the family bits) are taken from `base`.
LogFontRecord RecordFromFont(const QFont& font, int pixelsPerInch, const LogFontRecord& base);

// The font as fontconfig matched it: the family, style and size actually drawn, for the font
// dialog to open on (it knows no substituted names such as "Courier New").
QFont DrawnFont(const QFont& font);

// The point size of a Qt font as a slot stores it (whole points, at least 1).
int SlotPoints(const QFont& font);

}  // namespace tabulo
