// The standard library's throw helpers, replaced in setup.exe. A failure the
// library reports (a text or list grown past its limit, an index outside a
// list, a call of an empty function) is a fault of the program: it gets the
// report of the kit's error handler (log, stop box) and the process ends with
// exit code 0, like every runtime error. Taking the helpers' place also keeps
// the library's exception classes and their own strings out of the program.
#include <bits/functexcept.h>

#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

#include "kit/errorhandler.h"
#include "runtime/errors.h"

namespace {

[[noreturn]] void libraryFailure(rt::GenCode genCode, std::string_view exception, std::string description) {
  rt::RuntimeError e;
  e.genCode = genCode;
  e.description = std::move(description);
  e.operation = std::string(exception);
  kit::reportAndExit(e);
}

// The library's messages use %s, %zu and %% only.
std::string formatted(const char* format, va_list args) {
  std::string out;
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      out += *p;
    } else if (p[1] == 's') {
      out += va_arg(args, const char*);
      ++p;
    } else if (p[1] == 'z' && p[2] == 'u') {
      char digits[24];
      const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, va_arg(args, std::size_t));
      out.append(digits, end.ptr);
      p += 2;
    } else if (p[1] == '%') {
      out += '%';
      ++p;
    } else {
      out += '%';
    }
  }
  return out;
}

}  // namespace

namespace std {

void __throw_bad_alloc() { libraryFailure(rt::GenCode::Argument, "std::bad_alloc", "Out of memory"); }

void __throw_bad_array_new_length() {
  libraryFailure(rt::GenCode::Argument, "std::bad_array_new_length", "Array length out of range");
}

void __throw_bad_function_call() {
  libraryFailure(rt::GenCode::Argument, "std::bad_function_call", "Call of an empty function");
}

void __throw_logic_error(const char* what) { libraryFailure(rt::GenCode::Argument, "std::logic_error", what); }

void __throw_length_error(const char* what) { libraryFailure(rt::GenCode::Argument, "std::length_error", what); }

void __throw_out_of_range_fmt(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string what = formatted(format, args);
  va_end(args);
  libraryFailure(rt::GenCode::Bound, "std::out_of_range", std::move(what));
}

}  // namespace std
