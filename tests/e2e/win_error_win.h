// Failures of the test driver's own Windows calls, reported as exceptions that
// name the call and the system's error code (gtest shows them as failures).
#pragma once

#include <string>

namespace e2e {

// Throws std::runtime_error "what failed (Windows error N)" with GetLastError().
[[noreturn]] void throwLastError(const std::string& what);

}  // namespace e2e
