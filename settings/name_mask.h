// Name masks of the memory-variable file: "*" any run, "?" one byte, ASCII
// letters without regard to case.
#pragma once

#include <string_view>

namespace settings {

// Whether the whole name matches the whole mask. The empty mask matches only
// the empty name. Cannot fail.
bool matchNameMask(std::string_view name, std::string_view mask);

}  // namespace settings
