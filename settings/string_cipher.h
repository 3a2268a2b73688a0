// The product's reversible string cipher: each byte of the result comes from
// the character at the same position, the fixed cipher key's byte there, the
// shift and whether the position is odd or even. No chaining between positions.
#pragma once

#include <string>

#include "runtime/value.h"

namespace settings {

// `MYCRYPT`(text, n): a text of the same byte length. Position i (from 1)
// takes the first byte c of the text's i-th character under the active code
// page (0 when the text has fewer characters) and the key's i-th byte k (0
// past the key); an odd position gives c + k - 65 + n, an even one
// c + k - 64 + 2n, truncated toward zero and reduced modulo 256.
// An empty text (or empty list) gives "" whatever the shift. Otherwise a text
// that is not text, or a shift that is not a finite number, raises the runtime
// argument error of MYCRYPT.
std::string MYCRYPT(const rt::Value& text, const rt::Value& shift);

// `MYUNCRYPT`(text, n): the same walk, subtracting what MYCRYPT adds. It gives
// MYCRYPT's text back for a whole shift when every byte of the text and of its
// enciphered form is a character by itself. Fails like MYCRYPT.
std::string MYUNCRYPT(const rt::Value& text, const rt::Value& shift);

}  // namespace settings
