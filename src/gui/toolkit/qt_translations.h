#pragma once

// The standard dialogs and buttons Qt draws itself (open, save, font, print, message-box
// buttons) speak Portuguese like the rest of the program, whatever the desktop's language.
namespace tabulo {

// Installs Qt's own Brazilian Portuguese translations into the running application, once.
// False when they are not installed on this machine; the standard texts then stay in English.
bool InstallStandardTranslations();

}  // namespace tabulo
