// The file-name check of the shared routines: which names a document may
// have to be opened through a batch line.
#pragma once

#include <string_view>

namespace helpers {

// The memory variable in which VALIDFAJLNAME leaves the character it looked at last.
inline constexpr std::string_view kCheckedCharacterVariable = "CHRZNAK";

// `VALIDFAJLNAME`(name): true when every character of the name (under the
// active code page) is ASCII from 32 to 122 and none of : / * " < > |. It
// walks the characters in order, assigning each to the visible CHRZNAK (or to
// one of its own, gone when it returns, when none is visible), and stops at
// the first that fails: CHRZNAK then holds it whole. "" gives true and leaves
// CHRZNAK as it was. Cannot fail.
bool VALIDFAJLNAME(std::string_view name);

}  // namespace helpers
