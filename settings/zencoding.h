// The encoding of the settings variables: each byte shifted by the key number
// modulo 3, then enciphered with the block cipher under the fixed cipher key;
// and the routines that encode or decode the settings variables in place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace settings {

// The encoded text, of exactly the text's length. Key numbers are 0 or more
// (the key-number table holds 1 to 16). Cannot fail.
std::string MYZCRYPT(std::string_view text, int keyNumber);

// The plain text of an encoded one, under the key number it was encoded with.
// Cannot fail; a wrong key number gives other bytes.
std::string MYZUNCRYPT(std::string_view encoded, int keyNumber);

// Encodes in place every settings variable 1 to 16 that is visible and holds
// text, each with its key number from ZKEY; with a number, that settings
// variable alone (passed over when it holds no text). Returns true.
// Fails with runtime errors: a given number whose variable is not visible,
// "Variable does not exist"; ZKEY missing or too short when an entry is needed.
bool CRYPTZVAR(std::optional<int> number = std::nullopt);

// Decodes in place every settings variable 1 to 16 that is visible and holds
// text. Returns true. Fails like CRYPTZVAR on ZKEY.
bool DECRYPTZVAR();

}  // namespace settings
