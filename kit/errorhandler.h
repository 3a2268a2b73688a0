// The kit's handler of runtime errors, its portable part: the quiet answer and
// the log "ErrorLog.Htm" of the current directory. The handler itself, with its
// stop box titled "Program Error", is in errorhandler_win.h.
#pragma once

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

// Appends a report to the log file at `path` (UTF-8), creating it with the
// log header when it is new or empty. False when the file cannot be opened or
// written; nothing is reported then.
[[nodiscard]] bool appendToErrorLog(std::string_view path, std::string_view reportHtml);

}  // namespace kit
