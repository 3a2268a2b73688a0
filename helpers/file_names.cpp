/*
 * Checks a file name character by character under the active code page. Each character is assigned
 * to CHRZNAK before it is tested, so after a failure that variable holds the character that
 * failed.
 */
#include "helpers/file_names.h"

#include <string>

#include "runtime/codepage.h"
#include "runtime/memvars.h"

namespace helpers {

namespace {

// Only the first byte decides: any character outside ASCII starts above 122.
bool passes(std::string_view character) {
  const auto code = static_cast<unsigned char>(character.front());
  if (std::string_view(":/*\"<>|").find(static_cast<char>(code)) != std::string_view::npos) return false;
  return code >= 32 && code <= 122;
}

}  // namespace

bool VALIDFAJLNAME(std::string_view name) {
  rt::Scope routine{"VALIDFAJLNAME"};
  for (std::size_t offset = 0; offset < name.size();) {
    // characterLength gives the byte count of the character at the offset, so a multibyte
    // character is assigned and skipped whole.
    const std::string_view character = name.substr(offset, rt::characterLength(name, offset));
    rt::assign(kCheckedCharacterVariable, rt::Value::text(std::string(character)));
    if (!passes(character)) return false;
    offset += character.size();
  }
  return true;
}

}  // namespace helpers
