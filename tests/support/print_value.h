// Lets GoogleTest print runtime values readably in failure messages.
#pragma once

#include <ostream>

#include "runtime/value.h"

namespace rt {

inline void PrintTo(const Value& value, std::ostream* os) { *os << describe(value); }

}  // namespace rt
