// The installer's texts and language lists, country by country.
#pragma once

#include <string_view>

#include "runtime/value.h"

namespace installer {

// The catalogue's text variables, one per caption, tooltip or message.
inline constexpr std::string_view kPorInstalacijaVekjePostoi = "PORINSTALACIJAVEKJEPOSTOI";
inline constexpr std::string_view kPorNemozeDaKreiraFolder = "PORNEMOZEDAKREIRAFOLDER";
inline constexpr std::string_view kTitSetup = "CTITSETUP";
inline constexpr std::string_view kTitUspesnaInstalacija = "CTITUSPESNAINSTALACIJA";
inline constexpr std::string_view kValueLblJazik = "CVALUELBLJAZIK";
inline constexpr std::string_view kValueLblFolder = "CVALUELBLFOLDER";
inline constexpr std::string_view kValueLblFolderBaza = "CVALUELBLFOLDERBAZA";
inline constexpr std::string_view kValueTxbFolder = "CVALUETXBFOLDER";
inline constexpr std::string_view kTooltipFolder = "CTOOLTIPFOLDER";
inline constexpr std::string_view kTooltipFolderBaza = "CTOOLTIPFOLDERBAZA";
inline constexpr std::string_view kTooltipKreiraShortcut = "CTOOLTIPKREIRASHORTCUT";
inline constexpr std::string_view kTooltipJazik = "CTOOLTIPJAZIK";
inline constexpr std::string_view kCaptionKreiraShortcut = "CCAPTIONKREIRASHORTCUT";
inline constexpr std::string_view kCaptionShortcut = "CCAPTIONSHORTCUT";
inline constexpr std::string_view kCaptionPotvrdi = "CCAPTIONPOTVRDI";
inline constexpr std::string_view kCaptionOtkazi = "CCAPTIONOTKAZI";

// For the country whose code equals `countryCode` exactly (same bytes, same
// length: "MK", "KS", "RS", "BA", "CG", "HR"), assigns its 16 text variables
// (PORINSTALACIJAVEKJEPOSTOI ... CCAPTIONOTKAZI; CTITSETUP with `version`
// appended) with rt::assign, and appends its (display name, language code)
// pairs to `languages` as two-element lists. Any other code does nothing.
void fillCountry(std::string_view countryCode, std::string_view version, rt::List& languages);

// The body of the success box of the installation for the country whose code
// equals `countryCode` exactly, in its language; "" for any other code.
std::string_view successText(std::string_view countryCode);

}  // namespace installer
