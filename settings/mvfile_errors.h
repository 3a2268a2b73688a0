// The file errors of the memory-variable file routines, as the runtime reports them.
#pragma once

#include <string>
#include <string_view>

#include "runtime/errors.h"

namespace settings::mvfile {

// An error of subsystem BASE about a file, offering retry and default.
inline rt::RuntimeError fileError(rt::GenCode genCode, int subCode, std::string_view fileName, int osCode) {
  rt::RuntimeError error = rt::makeError(genCode, subCode);
  error.fileName = std::string(fileName);
  error.osCode = osCode;
  error.canRetry = true;
  error.canDefault = true;
  return error;
}

}  // namespace settings::mvfile
