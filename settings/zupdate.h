// Updating the settings file: read it back, change the given settings, write
// it again, encoded.
#pragma once

#include <string_view>

#include "runtime/value.h"

namespace settings {

// The memory variable that names the settings file ("rv.mem").
inline constexpr std::string_view kSettingsFileVariable = "FAJLZ";

// `AZURIRAJZVAR`(numbers, values): restores the settings file named by the
// visible FAJLZ, decodes the settings variables, assigns values[k] to
// settings variable numbers[k] (both lists, paired by position; values beyond
// the numbers are ignored), encodes them again and saves them under "zVar*".
// Settings variables created here go when it returns; visible ones keep the
// encoded texts.
// Fails with runtime errors, always before the file is written: a values list
// shorter than the numbers, the bound error; a numbers entry that is not a
// number, or an argument that is not a list where an entry is needed, the
// argument error; and the errors of MVRESTORE, MVSAVE and CRYPTZVAR.
void AZURIRAJZVAR(const rt::Value& numbers, const rt::Value& values);

}  // namespace settings
