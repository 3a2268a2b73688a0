// The kit's handler of runtime errors, installed at start: it reports an error
// in the log "ErrorLog.Htm" of the current directory and in a stop box titled
// "Program Error", then ends the process with exit code 0.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "runtime/errors.h"

namespace kit {

// The subsystem of the errors that the kit raises itself.
inline constexpr std::string_view kKitSubsystem = "KIT";
inline constexpr std::string_view kErrorLogName = "ErrorLog.Htm";
inline constexpr std::string_view kErrorBoxTitle = "Program Error";
inline constexpr int kSharingViolation = 32;  // the system's ERROR_SHARING_VIOLATION

// The answer given without a report: Default for an open error with the
// sharing violation that offers default, so that the operation fails quietly
// and the program goes on. nullopt for every other error.
std::optional<rt::Answer> quietAnswer(const rt::RuntimeError& error);

// Windows build only from here on.

// The handler: the quiet answer where there is one, else reportAndExit.
rt::Answer handleRuntimeError(const rt::RuntimeError& error);

// Appends the report of the error to the log, shows it in the stop box and
// ends the process with exit code 0. When the log cannot be written the box
// says so and the process ends all the same.
[[noreturn]] void reportAndExit(const rt::RuntimeError& error);

// Appends a report to the log file at `path` (UTF-8), creating it with the
// log header when it is new or empty. False when the file cannot be opened or
// written; nothing is reported then.
[[nodiscard]] bool appendToErrorLog(std::string_view path, std::string_view reportHtml);

// Runs the handler of a window event. An error that unwinds it must not cross
// Windows' dispatch of the event: it is reported here and ends the process.
void runGuarded(const std::function<void()>& action);

}  // namespace kit
