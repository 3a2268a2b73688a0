/*
 * Holds one process-wide error handler and routes every raised error through it. Each raise stamps
 * the error with the running routines and asks the handler. It then either returns an answer the
 * error offers or throws Unwind. protectedCall installs a handler for the duration of a body.
 * Whatever escapes the body, Unwind or any other exception, comes back as a RuntimeError, with
 * foreign exceptions first described as internal errors by kindOf and errorOfException.
 */
#include "runtime/errors.h"

#include <new>
#include <stdexcept>
#include <system_error>
#include <typeinfo>
#include <utility>

#include "runtime/memvars.h"

namespace rt {

namespace {

// Empty until protectedCall installs one; every raise shares it.
ErrorHandler& installedHandler() {
  static ErrorHandler handler;
  return handler;
}

// Notes the running routines in the error and asks the handler. Without a
// handler there is nobody to answer: the error unwinds.
Answer ask(RuntimeError& error) {
  error.routines = runningRoutines();
  const ErrorHandler& handler = installedHandler();
  // With no handler installed, the error is thrown with its routines already recorded.
  if (!handler) throw Unwind(std::move(error));
  return handler(error);
}

// The most precise standard kind the exception is of, most derived first.
std::string kindOf(const std::exception& e) {
  // Derived classes are tested before their bases because dynamic_cast also matches a base.
  // bad_array_new_length comes before bad_alloc, out_of_range before logic_error and system_error
  // before runtime_error, so a std::out_of_range reports as "std::out_of_range".
  if (const auto* system = dynamic_cast<const std::system_error*>(&e))
    return "std::system_error (" + std::string(system->code().category().name()) + " " +
           std::to_string(system->code().value()) + ")";
  if (dynamic_cast<const std::bad_array_new_length*>(&e)) return "std::bad_array_new_length";
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "std::bad_alloc";
  if (dynamic_cast<const std::length_error*>(&e)) return "std::length_error";
  if (dynamic_cast<const std::out_of_range*>(&e)) return "std::out_of_range";
  if (dynamic_cast<const std::invalid_argument*>(&e)) return "std::invalid_argument";
  if (dynamic_cast<const std::logic_error*>(&e)) return "std::logic_error";
  if (dynamic_cast<const std::range_error*>(&e)) return "std::range_error";
  if (dynamic_cast<const std::overflow_error*>(&e)) return "std::overflow_error";
  if (dynamic_cast<const std::underflow_error*>(&e)) return "std::underflow_error";
  if (dynamic_cast<const std::runtime_error*>(&e)) return "std::runtime_error";
  if (dynamic_cast<const std::bad_cast*>(&e)) return "std::bad_cast";
  if (dynamic_cast<const std::bad_function_call*>(&e)) return "std::bad_function_call";
  return "std::exception";
}

}  // namespace

std::string_view genCodeDescription(GenCode code) {
  switch (code) {
    case GenCode::Internal: return "Internal error";
    case GenCode::Argument: return "Argument error";
    case GenCode::Bound: return "Bound error";
    case GenCode::NoVariable: return "Variable does not exist";
    case GenCode::Create: return "Create error";
    case GenCode::Open: return "Open error";
    case GenCode::Read: return "Read error";
    case GenCode::Write: return "Write error";
    case GenCode::NoObject: return "Object error";
  }
  // Reached only for a value outside the named enumerators, such as one cast from another int.
  return "Error";
}

RuntimeError makeError(GenCode genCode, int subCode, std::string_view operation) {
  // Fields not set here keep the struct's defaults: subsystem "BASE", no answer offered.
  RuntimeError e;
  e.genCode = genCode;
  e.description = std::string(genCodeDescription(genCode));
  e.subCode = subCode;
  e.operation = std::string(operation);
  return e;
}

RuntimeError errorOfException(const std::exception_ptr& exception, std::vector<std::string> routines) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& caught) {
    // A std::out_of_range with message "vector" gives "Unexpected C++ exception std::out_of_range:
    // vector".
    return internalError(kindOf(caught), caught.what(), std::move(routines));
  } catch (...) {
    RuntimeError e = makeError(GenCode::Internal);
    e.description = "Unexpected C++ exception of a kind outside the standard library";
    e.routines = std::move(routines);
    return e;
  }
}

RuntimeError internalError(std::string_view kind, std::string_view message, std::vector<std::string> routines) {
  RuntimeError e = makeError(GenCode::Internal);
  e.description = "Unexpected C++ exception " + std::string(kind) + ": " + std::string(message);
  e.routines = std::move(routines);
  return e;
}

RuntimeError fileError(GenCode genCode, int subCode, std::string_view fileName, int osCode) {
  RuntimeError error = makeError(genCode, subCode);
  error.fileName = std::string(fileName);
  error.osCode = osCode;
  error.canRetry = true;
  error.canDefault = true;
  return error;
}

Answer raise(const RuntimeError& error) {
  // A copy, so the routines can be filled in without changing the caller's error.
  RuntimeError raised = error;
  const Answer answer = ask(raised);
  // The answer is checked against the error's flags, so a handler answering Retry to an error
  // without canRetry unwinds.
  const bool offered = (answer == Answer::Retry && raised.canRetry) ||
                       (answer == Answer::Default && raised.canDefault);
  if (!offered) throw Unwind(std::move(raised));
  return answer;
}

void raiseFatal(RuntimeError error) {
  // With both flags cleared no answer can be accepted, so whatever the handler returns is ignored
  // and Unwind follows.
  error.canRetry = false;
  error.canDefault = false;
  (void)ask(error);
  throw Unwind(std::move(error));
}

void raiseArgumentError(std::string_view operation, std::vector<Value> args, int subCode) {
  RuntimeError e = makeError(GenCode::Argument, subCode, operation);
  e.args = std::move(args);
  raiseFatal(std::move(e));
}

void raiseBoundError(std::vector<Value> args) {
  RuntimeError e = makeError(GenCode::Bound, 1132, "array access");
  e.args = std::move(args);
  raiseFatal(std::move(e));
}

std::optional<RuntimeError> protectedCall(ErrorHandler handler, const std::function<void()>& body) {
  // Restore's destructor puts the previous handler back on every exit, normal or by exception, so
  // nested protected calls restore in order.
  struct Restore {
    ErrorHandler previous;
    ~Restore() { installedHandler() = std::move(previous); }
  } restore{std::exchange(installedHandler(), std::move(handler))};
  try {
    body();
  } catch (Unwind& unwind) {
    (void)takeUnwoundRoutines();
    return std::move(unwind.error);
  } catch (...) {
    // A foreign exception carries no routines, so the unwound ones are attached.
    RuntimeError error = errorOfException(std::current_exception(), takeUnwoundRoutines());
    const ErrorHandler& installed = installedHandler();
    if (installed) {
      try {
        (void)installed(error);
      } catch (Unwind& unwind) {
        // A handler that unwinds replaces the error to be returned with its own.
        return std::move(unwind.error);
      }
    }
    return error;
  }
  return std::nullopt;
}

}  // namespace rt
