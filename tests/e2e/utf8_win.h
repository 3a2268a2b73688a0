// UTF-16 texts of Windows as UTF-8, for messages and traces of the tests.
#pragma once

#include <string>
#include <string_view>

namespace e2e {

// text in UTF-8; an unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string utf8(std::wstring_view text);

}  // namespace e2e
