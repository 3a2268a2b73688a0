// Texts written into the kit's HTML error log: every character that HTML
// reads as markup is replaced by its entity, so no text can add markup, and
// what a browser would not show as it is comes out as a visible escape.
#pragma once

#include <string>
#include <string_view>

namespace kit {

// "&", "<", ">", '"' and "'" become entities. Each byte of a control
// character (C0, DEL and C1) and each byte that does not belong to a
// well-formed UTF-8 character becomes "<kbd>\xHH</kbd>" (two upper-case hex
// digits). Every other byte stays, so the result is valid UTF-8 and the text
// can be read back from it exactly.
std::string escapeHtml(std::string_view text);

}  // namespace kit
