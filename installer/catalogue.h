// The installer's texts and language lists, country by country.
#pragma once

#include <string_view>

#include "runtime/value.h"

namespace installer {

// For the country whose code equals `countryCode` exactly (same bytes, same
// length: "MK", "KS", "RS", "BA", "CG", "HR"), assigns its 16 text variables
// (PORINSTALACIJAVEKJEPOSTOI ... CCAPTIONOTKAZI; CTITSETUP with `version`
// appended) with rt::assign, and appends its (display name, language code)
// pairs to `languages` as two-element lists. Any other code does nothing.
void fillCountry(std::string_view countryCode, std::string_view version, rt::List& languages);

}  // namespace installer
