// A kit program that makes the standard library fail in the way its first
// argument names, with the library's throw helpers that setup.exe links:
//   library_failure_probe at | length | function | terminate
#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "installer/cmdline.h"
#include "kit/session.h"
#include "runtime/wintext.h"

namespace {

// Out of the optimiser's sight, so the failing calls stay calls.
volatile std::size_t index = 7;

[[noreturn]] void throwRuntimeError() { throw std::runtime_error("left a function that may not throw"); }

// An exception here cannot be caught: it ends in std::terminate.
void callThatMayNotThrow() noexcept { throwRuntimeError(); }

void fail(const std::string& how) {
  if (how == "at") {
    const std::vector<int> list(3);
    (void)list.at(index);
  } else if (how == "length") {
    std::string text;
    text.reserve(text.max_size() + index);
  } else if (how == "function") {
    const std::function<void()> empty;
    empty();
  } else if (how == "terminate") {
    callThatMayNotThrow();
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  kit::runProgram([] {
    const std::vector<std::string> arguments = installer::commandLineArguments(rt::fromWide(GetCommandLineW()));
    fail(arguments.empty() ? "" : arguments.front());
  });
}
