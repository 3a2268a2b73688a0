// Where the programs under test are: the build passes their paths in
// environment variables, as host paths when the tests run under Wine.
#pragma once

#include <string>

namespace e2e {

// The Windows path of the program named by environment variable `variable`;
// a host path ("/...") under Wine becomes the drive path Wine maps it to.
// Throws std::runtime_error when the variable is unset or the path unknown.
[[nodiscard]] std::wstring programFromEnvironment(const wchar_t* variable);

}  // namespace e2e
