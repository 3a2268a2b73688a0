// The fixed cipher key of the settings encoding and the string cipher: one
// build setting (CMake cache variable KORVELO_CIPHER_KEY), read only here.
#pragma once

#include <string_view>

namespace settings {

// The key's bytes; the same for every caller during the whole run.
std::string_view cipherKey();

}  // namespace settings
