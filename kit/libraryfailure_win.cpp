// The standard library's throw helpers, replaced in setup.exe. A failure the
// library reports (a text or list grown past its limit, an index outside a
// list, a call of an empty function) is reported at once as the internal error
// that the exception would have given where it was caught, in the kit's error
// report (log, stop box), and the process ends with exit code 0. Taking the
// helpers' place keeps the library's exception classes and their own strings
// out of the program.
#include <bits/functexcept.h>

#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "kit/errorhandler_win.h"
#include "runtime/errors.h"
#include "runtime/memvars.h"

namespace {

[[noreturn]] void libraryFailure(std::string_view exception, std::string_view message) {
  kit::reportAndExit(rt::internalError(exception, message, rt::runningRoutines()));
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

// The messages are those of the exceptions' what().
void __throw_bad_alloc() { libraryFailure("std::bad_alloc", "std::bad_alloc"); }

void __throw_bad_array_new_length() { libraryFailure("std::bad_array_new_length", "std::bad_array_new_length"); }

void __throw_bad_function_call() { libraryFailure("std::bad_function_call", "bad_function_call"); }

void __throw_logic_error(const char* what) { libraryFailure("std::logic_error", what); }

void __throw_length_error(const char* what) { libraryFailure("std::length_error", what); }

void __throw_out_of_range_fmt(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string what = formatted(format, args);
  va_end(args);
  libraryFailure("std::out_of_range", what);
}

}  // namespace std

namespace __gnu_cxx {

// What the library calls when an exception cannot be caught (one that leaves a
// function that may not throw): the kit's error report, as for every other
// failure, never a silent abort. Taking the default handler's place also keeps
// its name demangler, some 45 KB, out of the program.
void __verbose_terminate_handler() {
  const std::exception_ptr exception = std::current_exception();
  kit::reportAndExit(exception ? rt::errorOfException(exception, rt::runningRoutines())
                               : rt::internalError("std::terminate", "the program was ended", rt::runningRoutines()));
}

}  // namespace __gnu_cxx
