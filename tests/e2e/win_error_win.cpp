/*
 * Turns the calling thread's last Windows error into a std::runtime_error that names the failed
 * call.
 */
#include "win_error_win.h"

#include <windows.h>

#include <stdexcept>

namespace e2e {

void throwLastError(const std::string& what) {
  // Read first, before building the message could make other calls that change it.
  const DWORD code = GetLastError();
  throw std::runtime_error(what + " failed (Windows error " + std::to_string(code) + ")");
}

}  // namespace e2e
