// Texts written into the kit's HTML error log: every character that HTML
// reads as markup is replaced by its entity, so no text can add markup.
#pragma once

#include <string>
#include <string_view>

namespace kit {

// "&", "<", ">", '"' and "'" become entities; every other byte stays as it is.
std::string escapeHtml(std::string_view text);

}  // namespace kit
