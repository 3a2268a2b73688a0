// The installation procedure, the action of the Confirm button.
#pragma once

#include <string_view>

#include "runtime/value.h"

namespace installer {

// PRIVATE variables of POTVRDI: the folders as typed and the language code.
inline constexpr std::string_view kInstallFolder = "CFOLDERZAINSTALACIJA";
inline constexpr std::string_view kDatabaseFolder = "CFOLDERZAINSTALACIJABAZA";
inline constexpr std::string_view kLanguageCode = "CJAZIK";

// The files copied from the current directory, in this order, when present.
inline constexpr std::string_view kProductFiles[] = {"rv.exe", "upatstvoAK.pdf", "upatstvoAK.bat",
                                                     "upatstvoUp.pdf", "upatstvoUp.bat"};
inline constexpr std::string_view kProgramFile = "rv.exe";

// Installs from frmMain's folders, language and shortcut choice, with
// `settingsFile` (text: FAJLZ) as the settings file's name, and ends the
// process on every road (it does not return): the success box, then the release of frmMain; an
// existing installation or a folder that cannot be created (also a database
// folder text with a double quote or a byte below 32, which a batch line
// cannot carry) in a message box, then RELEASEALLWINDOWS; any other failure
// through the runtime error handler.
void POTVRDI(const rt::Value& settingsFile);

}  // namespace installer
