// The kit's handler of runtime errors, installed at start: it reports an error
// in the log "ErrorLog.Htm" and in a stop box titled "Program Error", then ends
// the process with exit code 0. Windows build only.
#pragma once

#include <functional>

#include "kit/errorhandler.h"

namespace kit {

// The handler: the quiet answer where there is one, else reportAndExit.
rt::Answer handleRuntimeError(const rt::RuntimeError& error);

// Appends the report of the error to the log, shows it in the stop box and
// ends the process with exit code 0. When the log cannot be written the box
// says so and the process ends all the same.
[[noreturn]] void reportAndExit(const rt::RuntimeError& error);

// Runs the handler of a window event. Nothing that unwinds it may cross
// Windows' dispatch of the event: a runtime error or any other exception is
// reported here and ends the process.
void runGuarded(const std::function<void()>& action);

}  // namespace kit
