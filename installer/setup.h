// The installer's entry routine and its window's browse action.
#pragma once

#include <string_view>

#include "runtime/value.h"

namespace installer {

// The installer's window.
inline constexpr std::string_view kMainWindow = "frmMain";

// The installer's state: PRIVATE variables that MAIN creates and the window's
// actions read.
inline constexpr std::string_view kCountryCode = "CDRZAVA";
inline constexpr std::string_view kVersionVariable = "CVER";
inline constexpr std::string_view kComboValue = "ICBVALUE";
inline constexpr std::string_view kLanguagePairs = "AJAZICI2";
inline constexpr std::string_view kLanguageNames = "AJAZICI1";
inline constexpr std::string_view kMakeShortcut = "LKREIRASHORTCUT";
inline constexpr std::string_view kFolderDefault = "STRFOLDER";
inline constexpr std::string_view kDatabaseFolderDefault = "STRFOLDERBAZA";

// The entry: creates the installer's state as PRIVATE memory variables, fills
// the country's texts and languages, chooses the default folders, defines the
// window frmMain and activates it. `countryCode` is text, or absent for "KS".
// It never returns: every way out of the window ends the process. A country
// code outside the catalogue ends in the runtime error for CVALUETXBFOLDER.
[[noreturn]] void MAIN(const rt::Value& countryCode);

// The action of the two "..." buttons: the folder dialog's choice, trimmed,
// goes into the text box of frmMain named `controlName` ("" on Cancel).
void FOLDERZACOPY(std::string_view controlName);

}  // namespace installer
