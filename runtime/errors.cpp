#include "runtime/errors.h"

#include <utility>

namespace rt {

namespace {

ErrorHandler& installedHandler() {
  static ErrorHandler handler;
  return handler;
}

// Without a handler there is nobody to answer: the error unwinds.
Answer ask(const RuntimeError& error) {
  const ErrorHandler& handler = installedHandler();
  if (!handler) throw Unwind(error);
  return handler(error);
}

}  // namespace

std::string_view genCodeDescription(GenCode code) {
  switch (code) {
    case GenCode::Argument: return "Argument error";
    case GenCode::Bound: return "Bound error";
    case GenCode::NoVariable: return "Variable does not exist";
    case GenCode::Create: return "Create error";
    case GenCode::Open: return "Open error";
    case GenCode::Read: return "Read error";
    case GenCode::Write: return "Write error";
    case GenCode::NoObject: return "Object error";
  }
  return "Error";
}

Answer raise(const RuntimeError& error) {
  const Answer answer = ask(error);
  const bool offered = (answer == Answer::Retry && error.canRetry) ||
                       (answer == Answer::Default && error.canDefault);
  if (!offered) throw Unwind(error);
  return answer;
}

RuntimeError fileError(GenCode genCode, int subCode, std::string_view fileName, int osCode) {
  RuntimeError error;
  error.genCode = genCode;
  error.description = std::string(genCodeDescription(genCode));
  error.subCode = subCode;
  error.fileName = std::string(fileName);
  error.osCode = osCode;
  error.canRetry = true;
  error.canDefault = true;
  return error;
}

void raiseFatal(RuntimeError error) {
  error.canRetry = false;
  error.canDefault = false;
  (void)ask(error);
  throw Unwind(std::move(error));
}

void raiseArgumentError(std::string_view operation, std::vector<Value> args, int subCode) {
  RuntimeError e;
  e.genCode = GenCode::Argument;
  e.description = std::string(genCodeDescription(e.genCode));
  e.subCode = subCode;
  e.operation = std::string(operation);
  e.args = std::move(args);
  raiseFatal(std::move(e));
}

void raiseBoundError(std::vector<Value> args) {
  RuntimeError e;
  e.genCode = GenCode::Bound;
  e.description = std::string(genCodeDescription(e.genCode));
  e.subCode = 1132;
  e.operation = "array access";
  e.args = std::move(args);
  raiseFatal(std::move(e));
}

std::optional<RuntimeError> protectedCall(ErrorHandler handler, const std::function<void()>& body) {
  struct Restore {
    ErrorHandler previous;
    ~Restore() { installedHandler() = std::move(previous); }
  } restore{std::exchange(installedHandler(), std::move(handler))};
  try {
    body();
  } catch (Unwind& unwind) {
    return std::move(unwind.error);
  }
  return std::nullopt;
}

}  // namespace rt
