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
};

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

// Raises an error that offers retry and/or default and returns the handler's
// answer. An answer the error does not offer unwinds instead.
[[nodiscard]] Answer raise(const RuntimeError& error);

// Raises an error that offers no answer: the handler ends the process or
// unwinds; if it returns, Unwind is thrown.
[[noreturn]] void raiseFatal(RuntimeError error);

// The argument error (general code 1) of `operation` with the call's arguments.
[[noreturn]] void raiseArgumentError(std::string_view operation, std::vector<Value> args,
                                     int subCode = 0);

// An error of subsystem BASE about the file `fileName`, offering retry and default.
RuntimeError fileError(GenCode genCode, int subCode, std::string_view fileName, int osCode);

// The bound error (general code 2) of an array access outside the list.
[[noreturn]] void raiseBoundError(std::vector<Value> args);

// The one protected entry into the runtime: installs `handler` for the
// duration of `body` and restores the previous handler on the way out. An error
// that unwinds `body` (routine scopes release their variables on the way) is
// caught here and returned; nullopt when `body` ran to its end.
std::optional<RuntimeError> protectedCall(ErrorHandler handler, const std::function<void()>& body);

}  // namespace rt
