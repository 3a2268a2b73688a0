// Runtime errors: one struct with the fields the system reports, one function
// that raises them, one installed handler that answers.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace rt {

// General codes of the runtime's errors, with their descriptions.
enum class GenCode : int {
  Internal = 0,          // "Internal error": a C++ exception reached a boundary
  Argument = 1,          // "Argument error"
  Bound = 2,             // "Bound error"
  NoVariable = 14,       // "Variable does not exist"
  Create = 20,           // "Create error"
  Open = 21,             // "Open error"
  Read = 22,             // "Read error"
  Write = 24,            // "Write error"
  NoObject = 30,         // "Object error" (COM automation)
};

std::string_view genCodeDescription(GenCode code);

struct RuntimeError {
  std::string subsystem = "BASE";
  GenCode genCode = GenCode::Argument;
  std::string description;   // the general code's text, or a more precise one
  int subCode = 0;
  std::string operation;     // the routine or operator that failed
  std::string fileName;      // the file concerned, when there is one
  int osCode = 0;            // the operating system's error code, 0 when none
  bool canRetry = false;
  bool canDefault = false;
  std::vector<Value> args;   // the arguments of the failed call
  std::vector<std::string> routines;  // running when it was raised, outermost first
};

// An error of subsystem BASE with the general code's description; the caller
// fills in the other fields that apply.
RuntimeError makeError(GenCode genCode, int subCode = 0, std::string_view operation = {});

// The internal error that reports a C++ exception which reached one of the
// boundaries that run the program's code: its description names the
// exception's kind and message; `routines` are those it unwound.
RuntimeError errorOfException(const std::exception_ptr& exception, std::vector<std::string> routines);

// The internal error of a standard exception of the kind (as
// "std::out_of_range") with its message; `routines` are those it ends.
RuntimeError internalError(std::string_view kind, std::string_view message, std::vector<std::string> routines);

enum class Answer { Retry, Default };

// A handler answers Retry or Default (only what the error offers), or ends the
// process. It may also throw Unwind, which is how tests stop at an error.
using ErrorHandler = std::function<Answer(const RuntimeError&)>;

// Thrown to abandon the running routines after an error that was not answered.
struct Unwind : std::exception {
  explicit Unwind(RuntimeError e) : error(std::move(e)) {}
  const char* what() const noexcept override { return "runtime error"; }
  RuntimeError error;
};

// Each raise hands the handler the error with `routines` set to the routines
// running at that moment.

// Raises an error that offers retry and/or default and returns the handler's
// answer. An answer the error does not offer unwinds instead.
[[nodiscard]] Answer raise(const RuntimeError& error);

// Raises an error that offers no answer: the handler ends the process or
// unwinds; if it returns, Unwind is thrown.
[[noreturn]] void raiseFatal(RuntimeError error);

// The argument error (general code 1) of `operation` with the call's arguments.
[[noreturn]] void raiseArgumentError(std::string_view operation, std::vector<Value> args,
                                     int subCode = 0);

// An error of subsystem BASE about a file (create, open, write), offering
// retry and default: the raising site tries again or gives up.
RuntimeError fileError(GenCode genCode, int subCode, std::string_view fileName, int osCode);

// The bound error (general code 2) of an array access outside the list.
[[noreturn]] void raiseBoundError(std::vector<Value> args);

// The one protected entry into the runtime: installs `handler` for the
// duration of `body` and restores the previous handler on the way out. An error
// that unwinds `body` (routine scopes release their variables on the way) is
// caught here and returned; nullopt when `body` ran to its end. Any other
// exception out of `body` becomes errorOfException's internal error, which the
// handler is asked about like a fatal error and which is then returned.
std::optional<RuntimeError> protectedCall(ErrorHandler handler, const std::function<void()>& body);

}  // namespace rt
