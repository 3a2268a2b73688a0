// Where the programs under test are: the build passes their paths in
// environment variables or arguments, as host paths when they run under Wine.
#pragma once

#include <string>

namespace e2e {

// The Windows path of path: a host path ("/...") under Wine becomes the drive
// path Wine maps it to, any other path stays. Throws std::runtime_error when
// Wine maps no drive to it, or when a host path is given outside Wine.
[[nodiscard]] std::wstring windowsPath(const std::wstring& path);
// The Windows path of the program named by environment variable `variable`.
// Throws std::runtime_error when the variable is unset or the path unknown.
[[nodiscard]] std::wstring programFromEnvironment(const wchar_t* variable);

}  // namespace e2e
